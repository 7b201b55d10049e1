/*
 * Builds a layer that tells the player about a repair and where the file set aside is. The text is
 * made twice, in the shown language and in English, and both labels are measured before the panel,
 * because their heights decide its size and place. The same English text goes to stderr.
 */
#include "app/RepairNotice.h"

#include "app/TextWrap.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "localize/LocalizeManager.h"
#include "localize/SystemTexts.h"
#include "ui/Util.h"

#include <cstdio>

namespace {
constexpr float kPanelMargin = 30;
constexpr float kTextMargin = 24;
constexpr float kFontSize = 28;
constexpr float kEnglishFontSize = 20;
constexpr float kGap = 18;
const floe::Color4B kShade(0, 0, 0, 150);
const floe::Color4B kPanel(255, 255, 255, 240);
const floe::Color4B kText(3, 120, 180, 255);
const floe::Color4B kEnglish(90, 90, 90, 255);
} // namespace

RepairNotice* RepairNotice::create(bool progressKept, const std::string& asidePath) {
    auto* notice = new RepairNotice();
    if (!notice->initWith(progressKept, asidePath)) {
        delete notice;
        return nullptr;
    }
    // From here the autorelease pool holds the creating reference, so a caller that wants to keep
    // the notice must retain it or add it to a parent.
    notice->autorelease();
    return notice;
}

bool RepairNotice::initWith(bool progressKept, const std::string& asidePath) {
    if (!floe::Layer::init())
        return false;
    const floe::Size visible = Util::getDisplayVisibleSize();
    const auto language = SystemTexts::shownLanguage();
    const std::string font = LocalizeManager::getFont(language);
    // Both margins come off each side: a visible width of 640 leaves 640 - 2 * (30 + 24) = 532 for
    // text.
    const float textWidth = visible.width - 2 * (kPanelMargin + kTextMargin);

    const std::string local = SystemTexts::repaired(progressKept, language).local + "\r\n\r\n" +
                              SystemTexts::keptAsideLabel(language).local + "\r\n" + asidePath + "\r\n\r\n" +
                              SystemTexts::tapToClose(language).local;
    const std::string english = SystemTexts::repaired(progressKept, language).english + " " +
                                SystemTexts::keptAsideLabel(language).english + " " + asidePath;
    // Joined before wrapping, so the kept message has no line breaks that depend on the screen
    // width.
    _message = local + "\r\n" + english;
    std::fprintf(stderr, "corvalisse: %s\n", english.c_str());

    floe::Label* main =
        floe::Label::createWithTTF(TextWrap::wrap(local, font, kFontSize, textWidth), font, kFontSize,
                                   floe::Size(textWidth, 0), floe::TextHAlignment::CENTER);
    floe::Label* below =
        floe::Label::createWithTTF(TextWrap::wrap(english, font, kEnglishFontSize, textWidth), font,
                                   kEnglishFontSize, floe::Size(textWidth, 0), floe::TextHAlignment::CENTER);
    // A label that could not be made counts as height 0 and is skipped below, so the notice still
    // opens with the other one.
    const float mainHeight = main ? main->getContentSize().height : 0;
    const float belowHeight = below ? below->getContentSize().height : 0;
    const float panelHeight = mainHeight + kGap + belowHeight + 2 * kTextMargin;
    // Centres the panel vertically. With labels 300 and 80 high on a visible height of 1136, the
    // panel is 300 + 18 + 80 + 48 = 446 high and starts at 345.
    const float panelBottom = (visible.height - panelHeight) / 2;

    addChild(floe::LayerColor::create(kShade, visible.width, visible.height));
    floe::LayerColor* panel = floe::LayerColor::create(kPanel, visible.width - 2 * kPanelMargin, panelHeight);
    panel->setPosition(kPanelMargin, panelBottom);
    addChild(panel);
    const float top = panelBottom + panelHeight - kTextMargin;
    if (main) {
        main->setTextColor(kText);
        main->setAnchorPoint(floe::Vec2(0.5f, 1.0f));
        main->setPosition(visible.width / 2, top);
        addChild(main);
    }
    if (below) {
        below->setTextColor(kEnglish);
        below->setAnchorPoint(floe::Vec2(0.5f, 1.0f));
        // Both labels hang from their top edge. In the same example the first starts at 767 and
        // this one at 767 - 300 - 18 = 449, ending at 369, one text margin above the panel's
        // bottom.
        below->setPosition(visible.width / 2, top - mainHeight - kGap);
        addChild(below);
    }
    return true;
}
