#include "localize/LocalizeManager.h"

#include "data/UserDefaultManager.h"
#include "engine/core/AssetError.h"
#include "ui/StringUtil.h"

namespace {
const char* const kJapaneseFont = "fonts/KFhimaji.otf";
const char* const kChineseFont = "fonts/GenJyuuGothic-Bold.ttf";
// English is drawn in the bold font: its Latin letters are an even sans that reads well at the
// label sizes, where the Japanese brush face's Latin is thin and uneven. The font subsets keep every
// character of the message scripts, so the English texts are all in it.
const char* const kEnglishFont = kChineseFont;

bool isLanguage(int value) {
    return value == LocalizeManager::JAPANESE || value == LocalizeManager::CHINESE_HK ||
           value == LocalizeManager::ENGLISH;
}
} // namespace

std::string LocalizeManager::FONT;

LocalizeManager& LocalizeManager::getInstance() {
    static LocalizeManager instance;
    return instance;
}

void LocalizeManager::initialize() {
    mType = JAPANESE;
    FONT = kJapaneseFont;
    const int stored = UserDefaultManager::getInstance().getInt(UserDefaultManager::LOCALIZE_TYPE);
    // A value no release stores (an edited or damaged file) reads as never stored: every lookup of
    // the language's font, texts and pictures needs one of the languages.
    if (!isLanguage(stored)) {
        setLocalizeType(CHINESE_HK);
        return;
    }
    mType = static_cast<eTYPE>(stored);
    FONT = getFont(mType);
}

void LocalizeManager::setLocalizeType(eTYPE type) {
    UserDefaultManager::getInstance().setInt(UserDefaultManager::LOCALIZE_TYPE, type);
    changeType(type);
}

void LocalizeManager::changeType(eTYPE type) {
    mType = type;
    if (isLanguage(type))
        FONT = getFont(type);
}

std::string LocalizeManager::getFont(eTYPE type) {
    switch (type) {
    case JAPANESE:
        return kJapaneseFont;
    case CHINESE_HK:
        return kChineseFont;
    case ENGLISH:
        return kEnglishFont;
    default:
        throw -1;
    }
}

LocalizeManager::eTYPE LocalizeManager::getLocalizeType(const std::string& fontPath) {
    // The paths are compared as exact text; another spelling of the same file gives UNDECIDED.
    if (fontPath == kJapaneseFont)
        return JAPANESE;
    if (fontPath == kChineseFont)
        return CHINESE_HK;
    return UNDECIDED;
}

std::string LocalizeManager::getLocalizedPostfix() const {
    return getLocalizedPostfix(mType, false);
}

std::string LocalizeManager::getLocalizedPostfix(eTYPE type, bool) {
    switch (type) {
    case JAPANESE:
        return "jp";
    case CHINESE_HK:
        return "zh_hk";
    case ENGLISH:
        return "en";
    default:
        throw -1;
    }
}

std::string LocalizeManager::getMsgTablePostfix() const {
    switch (mType) {
    case JAPANESE:
        return "";
    case CHINESE_HK:
        return "_chinese_traditional";
    case ENGLISH:
        return "_english";
    default:
        throw -1;
    }
}

std::string LocalizeManager::makeImageFileName(const std::string& name, eTYPE type) const {
    const eTYPE language = type == UNDECIDED ? mType : type;
    switch (language) {
    case JAPANESE:
        return name;
    case CHINESE_HK:
    case ENGLISH: {
        std::string localized = name;
        std::string suffix = "_";
        suffix.append(getLocalizedPostfix(language, false)).append(".png");
        StringUtil::replace(localized, ".png", suffix);
        return localized;
    }
    default:
        throw -1;
    }
}

LocalizeManager::LocalizeLabel*
LocalizeManager::LocalizeLabel::create(const std::string& text, const std::string& fontPath, int size) {
    auto* label = new LocalizeLabel();
    // Must be set before the label is placed, because setPosition() decides on the lift from it.
    label->fontPath = fontPath;
    if (!label->initWithTTF(text, fontPath, static_cast<float>(size))) {
        // The label has not been autoreleased yet, so it is still owned here and can be deleted
        // directly.
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

// The lift is added on each call, so passing back a position read from the label raises it by
// another 7.
void LocalizeManager::LocalizeLabel::setPosition(const floe::Vec2& position) {
    floe::Vec2 corrected = position;
    // The bold font's glyphs sit low in their line box; lift them to line up with the Japanese.
    if (fontPath == kChineseFont)
        corrected.y += 7;
    floe::Label::setPosition(corrected);
}

void LocalizeManager::LocalizeLabel::setPositionX(float x) {
    // Calls the base class because the y read back already holds the lift; the override would add
    // 7 a second time.
    floe::Label::setPosition(floe::Vec2(x, getPositionY()));
}

void LocalizeManager::LocalizeLabel::setPositionY(float y) {
    // Here y is a fresh value, so it takes the corrected route: in the Chinese font, 100 ends up
    // as 107.
    setPosition(getPositionX(), y);
}

namespace {
// The fonts ship with the game: one that cannot be opened is a broken install.
LocalizeManager::LocalizeLabel* requireLabel(const std::string& text, const std::string& font, int size) {
    LocalizeManager::LocalizeLabel* label = LocalizeManager::LocalizeLabel::create(text, font, size);
    if (!label)
        throw floe::AssetError(font, "the font is missing or is not a usable font file");
    return label;
}
} // namespace

LocalizeManager::LocalizeLabel* LocalizeManager::makeLabel(const std::string& text, int size,
                                                           const std::string& fontPath) {
    const std::string font = fontPath.empty() ? FONT : fontPath;
    if (font == kChineseFont) {
        // A label asked for at 36 is drawn at 32 with a line height of 36, so sizes must be above
        // 4.
        LocalizeLabel* label = requireLabel(text, font, size - 4);
        label->setLineHeight(static_cast<float>(size));
        // Applies the lift once, so a label that is later moved by setPositionX() alone still
        // stands at the corrected height.
        label->setPosition(0, 0);
        return label;
    }
    if (font == kJapaneseFont)
        return requireLabel(text, font, size);
    // Also reached with an empty path before initialize(), while FONT is still empty.
    return nullptr;
}
