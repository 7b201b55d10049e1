/*
 * Builds a full-screen error display from a cause, a detail text and a growing list of file paths.
 * The language and font are chosen once in init, and the setters then change the stored state and
 * call refresh, which throws away the labels and lays them out again from that state. A change of
 * window size takes the same path, so the state is the single source for what is drawn. The text
 * builders only read it, which lets getMessage give the same wording without the line wrapping.
 */
#include "app/StartupErrorLayer.h"

#include "app/TextWrap.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TextRenderer.h"
#include "ui/Util.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr float kFontSize = 30;
constexpr float kEnglishFontSize = 22;
constexpr float kMargin = 40; // on each side, inside the visible area
constexpr float kGap = 30;    // between the two texts
const floe::Color4B kBackground(120, 20, 20, 255);
const floe::Color4B kEnglishColour(255, 220, 200, 255);

// With no renderer there is nothing to test against, so the font counts as working and the screen
// keeps the player's language.
bool fontWorks(const std::string& font) {
    floe::TextRenderer* renderer = floe::TextRenderer::current();
    return !renderer || renderer->canLoadFont(font);
}
} // namespace

StartupErrorLayer* StartupErrorLayer::create() {
    auto* layer = new StartupErrorLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

floe::Scene* StartupErrorLayer::createScene() {
    floe::Scene* scene = floe::Scene::create();
    if (StartupErrorLayer* layer = create())
        scene->addChild(layer);
    return scene;
}

// The scene goes on screen even when the layer could not be created, so a caller has to allow for
// a null result.
StartupErrorLayer* StartupErrorLayer::show() {
    floe::Scene* scene = floe::Scene::create();
    StartupErrorLayer* layer = create();
    if (layer)
        scene->addChild(layer);
    floe::Director& director = floe::Director::getInstance();
    if (director.getRunningScene())
        director.replaceScene(scene);
    else
        director.runWithScene(scene);
    return layer;
}

// The order matters: refresh resizes the background without a null check and needs the language,
// the font and the English-only flag already settled.
bool StartupErrorLayer::init() {
    if (!floe::Layer::init())
        return false;
    // The 1 by 1 size is only a start; refresh stretches it to the visible area.
    _background = floe::LayerColor::create(kBackground, 1, 1);
    addChild(_background);

    _language = SystemTexts::shownLanguage();
    const std::string own = LocalizeManager::getFont(_language);
    const LocalizeManager::eTYPE other =
        _language == LocalizeManager::JAPANESE ? LocalizeManager::CHINESE_HK : LocalizeManager::JAPANESE;
    // Both fonts cover the Latin letters: with the language's font broken, the other one still
    // says in English what is wrong.
    _font = fontWorks(own) ? own : LocalizeManager::getFont(other);
    // In English the screen's own text is the English one: it is said once.
    _englishOnly = _font != own || _language == LocalizeManager::ENGLISH;
    refresh();
    return true;
}

void StartupErrorLayer::addBrokenFile(const std::string& assetPath) {
    if (std::find(_brokenFiles.begin(), _brokenFiles.end(), assetPath) != _brokenFiles.end())
        return;
    _brokenFiles.push_back(assetPath);
    refresh();
}

// Cause and detail replace the earlier ones, while files add up over several calls. An empty file
// name adds nothing to the list.
void StartupErrorLayer::setProblem(SystemTexts::eCAUSE cause, const std::string& file,
                                   const std::string& detail) {
    _cause = cause;
    _detail = detail;
    // The list is filled here rather than through addBrokenFile, which would redraw once more and
    // return early for a known file; the new cause must be drawn in either case.
    if (!file.empty() && std::find(_brokenFiles.begin(), _brokenFiles.end(), file) == _brokenFiles.end())
        _brokenFiles.push_back(file);
    std::fprintf(stderr, "corvalisse: cannot go on: %s%s%s: %s\n",
                 SystemTexts::cause(cause, _language).english.c_str(), file.empty() ? "" : " ", file.c_str(),
                 detail.c_str());
    refresh();
}

std::string StartupErrorLayer::localText() const {
    if (_englishOnly)
        return englishText();
    std::string text = SystemTexts::cannotStart(_language).local + "\r\n\r\n" +
                       SystemTexts::cause(_cause, _language).local + "\r\n";
    if (!_brokenFiles.empty()) {
        text += "\r\n" + SystemTexts::fileLabel(_language).local + "\r\n";
        for (const auto& path : _brokenFiles)
            text += path + "\r\n";
    }
    return text;
}

std::string StartupErrorLayer::englishText() const {
    std::string text =
        SystemTexts::cannotStart(_language).english + " " + SystemTexts::cause(_cause, _language).english;
    // The files are listed here only when this is the sole text; otherwise localText already names
    // them.
    if (_englishOnly && !_brokenFiles.empty()) {
        text += "\r\n\r\n" + SystemTexts::fileLabel(_language).english + "\r\n";
        for (const auto& path : _brokenFiles)
            text += path + "\r\n";
    }
    if (!_detail.empty())
        text += "\r\n" + _detail;
    return text;
}

std::string StartupErrorLayer::getMessage() const {
    std::string text = localText();
    if (!_englishOnly)
        text += "\r\n" + englishText();
    return text;
}

void StartupErrorLayer::onVisibleSizeChanged() {
    refresh();
}

void StartupErrorLayer::refresh() {
    // Everything from the current size, so a window of a new shape gets what a new screen would.
    const floe::Size visible = Util::getDisplayVisibleSize();
    setContentSize(visible);
    _background->setContentSize(visible);
    const float width = visible.width - 2 * kMargin;
    // The pointers are cleared because a label may not be made again below, and the layout tests
    // them for null.
    if (_label) {
        _label->removeFromParent();
        _label = nullptr;
    }
    if (_englishLabel) {
        _englishLabel->removeFromParent();
        _englishLabel = nullptr;
    }
    _label = floe::Label::createWithTTF(TextWrap::wrap(localText(), _language, _font, kFontSize, width),
                                        _font, kFontSize, floe::Size(width, 0), floe::TextHAlignment::CENTER);
    if (!_englishOnly)
        _englishLabel = floe::Label::createWithTTF(
            TextWrap::wrap(englishText(), _language, _font, kEnglishFontSize, width), _font, kEnglishFontSize,
            floe::Size(width, 0), floe::TextHAlignment::CENTER);
    // Both texts together, centred on the screen; whatever does not fit is cut at the bottom,
    // never drawn past the sides.
    const float mainHeight = _label ? _label->getContentSize().height : 0;
    const float englishHeight = _englishLabel ? _englishLabel->getContentSize().height : 0;
    const float total = mainHeight + (_englishLabel ? kGap + englishHeight : 0);
    // Label tops are measured from the bottom of the screen. With a height of 960 and a total of
    // 500, top is min(920, 480 + 250) = 730. With a total of 1000 it would be 980, so the margin
    // holds it at 920 and the text runs 80 below the lower edge.
    const float top = std::min(visible.height - kMargin, visible.height / 2 + total / 2);
    if (_label) {
        _label->setAnchorPoint(floe::Vec2(0.5f, 1.0f));
        _label->setPosition(visible.width / 2, top);
        addChild(_label, 1);
    }
    if (_englishLabel) {
        _englishLabel->setAnchorPoint(floe::Vec2(0.5f, 1.0f));
        _englishLabel->setTextColor(kEnglishColour);
        _englishLabel->setPosition(visible.width / 2, top - mainHeight - kGap);
        addChild(_englishLabel, 1);
    }
}
