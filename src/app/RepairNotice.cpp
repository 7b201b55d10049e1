#include "app/RepairNotice.h"

#include "app/AssetErrorScreen.h"
#include "app/TextWrap.h"
#include "engine/core/AssetError.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "localize/LocalizeManager.h"
#include "localize/SystemTexts.h"
#include "ui/Util.h"

#include <algorithm>
#include <cstdio>

namespace {
// The frame of the game's dialogs (ui/Dialog): the same picture, stretched in the same band (the
// full width, 145 to 505 pixels from the top), never lower than the picture itself.
constexpr const char* kFramePicture = "image/common/dialog/dialog.png";
constexpr float kBandTop = 145;
constexpr float kBandHeight = 360;
// The texts keep inside the frame's inner lines, below the icicles hanging from its top edge.
constexpr float kTextWidth = 500;
constexpr float kTextTop = 95;
constexpr float kTextBottom = 45;
constexpr float kGap = 20;
// The dialogs' text colours; smaller sizes than their 36 and 24 points, as this notice says more:
// at 28 points the longest Japanese phrase still fits a line.
constexpr int kFontSize = 28;
constexpr int kEnglishFontSize = 24;
const floe::Color4B kText(0, 0, 0, 255);
const floe::Color4B kEnglish(51, 51, 51, 255);
const floe::Color4B kShade(0, 0, 0, 50);
// The title's "tap to start" label stands centred at y 270 in 50-point text, reaching up to about
// 300: the frame ends this high at the lowest, and this far below the top of the screen at the
// highest (scaled down when it is taller than the room between).
constexpr float kFloor = 340;
constexpr float kTopMargin = 30;

// A label in the dialogs' style: the language's font as the dialogs draw it, centred lines broken
// for the language to fit the frame.
floe::Label* makeText(const std::string& text, int size, const floe::Color4B& colour,
                      LocalizeManager::eTYPE language) {
    const std::string font = LocalizeManager::getFont(language);
    floe::Label* label = LocalizeManager::getInstance().makeLabel("", size, font);
    label->setString(TextWrap::wrap(text, language, font, label->getFontSize(), kTextWidth));
    label->setHorizontalAlignment(floe::TextHAlignment::CENTER);
    label->setAnchorPoint(floe::Vec2(0.5f, 1.0f));
    label->setTextColor(colour);
    return label;
}
} // namespace

RepairNotice* RepairNotice::create(bool progressKept, const std::string& asidePath,
                                   const std::vector<std::string>& lostTables) {
    auto* notice = new RepairNotice();
    try {
        if (!notice->initWith(progressKept, asidePath, lostTables)) {
            delete notice;
            return nullptr;
        }
    } catch (const floe::AssetError& error) {
        // The frame or a font of the install is broken: that is what the player must hear about.
        delete notice;
        AssetErrorScreen::show(error);
        return nullptr;
    }
    notice->autorelease();
    return notice;
}

bool RepairNotice::initWith(bool progressKept, const std::string& asidePath,
                            const std::vector<std::string>& lostTables) {
    if (!floe::Layer::init())
        return false;
    const auto language = SystemTexts::shownLanguage();
    const SystemTexts::Text lost =
        progressKept ? SystemTexts::partlyLost(lostTables, language) : SystemTexts::Text{"", ""};
    const std::string local = SystemTexts::repaired(progressKept, language).local +
                              (lost.local.empty() ? "" : "\r\n" + lost.local) + "\r\n\r\n" +
                              SystemTexts::keptAsideLabel(language).local + "\r\n" + asidePath + "\r\n\r\n" +
                              SystemTexts::tapToClose(language).local;
    const std::string english = SystemTexts::repaired(progressKept, language).english + " " +
                                (lost.english.empty() ? "" : lost.english + " ") +
                                SystemTexts::keptAsideLabel(language).english + " " + asidePath;
    // In English the notice's own text is the English one: it is said once.
    const bool englishShown = language == LocalizeManager::ENGLISH;
    _message = englishShown ? local : local + "\r\n" + english;
    std::fprintf(stderr, "corvalisse: %s\n", english.c_str());

    _shade = floe::LayerColor::create(kShade, 1, 1);
    addChild(_shade);
    _body = floe::Node::create();
    addChild(_body);
    _frame = floe::Scale9Sprite::create(kFramePicture, floe::Rect());
    if (!_frame)
        return false;
    const floe::Size picture = _frame->getOriginalSize();
    _frame->setCapInsets(floe::Rect(0, kBandTop, picture.width, kBandHeight));
    _body->addChild(_frame);
    _local = makeText(local, kFontSize, kText, language);
    _english = makeText(englishShown ? "" : english, kEnglishFontSize, kEnglish, language);
    _body->addChild(_local);
    _body->addChild(_english);

    // The texts in the middle of the room inside the frame, which grows for them.
    const float localHeight = _local->getContentSize().height;
    const float gap = englishShown ? 0 : kGap;
    const float textHeight = localHeight + gap + _english->getContentSize().height;
    const float height = std::max(picture.height, kTextTop + textHeight + kTextBottom);
    _frame->setContentSize(floe::Size(picture.width, height));
    _frame->setPosition(0, 0);
    const float roomTop = height / 2 - kTextTop, roomBottom = kTextBottom - height / 2;
    const float top = (roomTop + roomBottom) / 2 + textHeight / 2;
    _local->setPosition(0, top);
    _english->setPosition(0, top - localHeight - gap);
    layout();
    return true;
}

void RepairNotice::layout() {
    const floe::Size visible = Util::getDisplayVisibleSize();
    const floe::Vec2 centre = Util::getDisplayCenterPos();
    setContentSize(visible);
    _shade->setContentSize(visible);
    _shade->setPosition(centre.x - visible.width / 2, centre.y - visible.height / 2);
    const float height = _frame->getContentSize().height;
    const float lowest = kFloor, highest = visible.height - kTopMargin;
    _body->setScale(std::min(1.0f, (highest - lowest) / height));
    _body->setPosition(centre.x, (lowest + highest) / 2);
}

void RepairNotice::onVisibleSizeChanged() {
    layout();
}

floe::Node* RepairNotice::getFrame() const {
    return _frame;
}

floe::Rect RepairNotice::getFrameBox() const {
    const floe::Size size = _frame->getContentSize() * _body->getScale();
    return floe::Rect(_body->getPositionX() - size.width / 2, _body->getPositionY() - size.height / 2,
                      size.width, size.height);
}
