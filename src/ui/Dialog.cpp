#include "ui/Dialog.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/Mask.h"
#include "ui/Util.h"

#include <cstdio>

namespace {
constexpr const char* kPanelPicture = "image/common/dialog/dialog.png";
// The stretchable band of the panel picture: the full width, 145 to 505 pixels from the top.
constexpr float kBandTop = 145.0f;
constexpr float kBandHeight = 360.0f;
// Content taller than the band grows the panel by the excess plus this margin.
constexpr float kGrowMargin = 20.0f;
// How far below the body's centre the buttons sit on a panel of standard size.
constexpr int kButtonOffset = 260;
constexpr float kContentRaise = 15.0f;
constexpr float kBodyY = 40.0f;
// Panels taller than this rest scaled down to it.
constexpr float kMaxPanelHeight = 961.0f;
constexpr uint8_t kDimAlpha = 50;

constexpr float kPopDuration = 0.25f;
constexpr float kPopOvershoot = 0.04f;
constexpr float kSettleDuration = 0.2f;
constexpr float kPopStartScale = 0.1f;
constexpr float kShrinkDuration = 0.25f;
constexpr int kHideBlockerZ = 1000;
} // namespace

bool Dialog::init() {
    if (!floe::Node::init())
        return false;
    _dim = floe::LayerColor::create(floe::Color4B(0, 0, 0, kDimAlpha), 1, 1);
    addChild(_dim);
    Util::coverVisibleArea(this, _dim);

    const Area content = getContentAreaNode();
    const Area buttons = getBtnAreaNode();
    if (!content.first || !buttons.first) {
        std::fprintf(stderr, "Dialog: the content or button area could not be made\n");
        return false;
    }

    _body = floe::Node::create();
    _body->setPosition(0, kBodyY);
    addChild(_body);

    auto* panel = floe::Scale9Sprite::create(kPanelPicture, floe::Rect());
    if (!panel)
        return false;
    const floe::Size picture = panel->getOriginalSize();
    panel->setCapInsets(floe::Rect(0, kBandTop, picture.width, kBandHeight));
    _body->addChild(panel);

    int buttonOffset = kButtonOffset;
    const float contentHeight = content.second.height;
    if (contentHeight > kBandHeight) {
        const int extra = static_cast<int>(contentHeight - kBandHeight + kGrowMargin);
        panel->setContentSize(floe::Size(picture.width, picture.height + extra));
        buttonOffset = extra / 2 + kButtonOffset;
    }

    content.first->setPosition(content.first->getPositionX(), content.first->getPositionY() + kContentRaise);
    _body->addChild(content.first);
    buttons.first->setPosition(buttons.first->getPositionX(), buttons.first->getPositionY() - buttonOffset);
    _body->addChild(buttons.first);

    const float panelHeight = panel->getBoundingBox().size.height;
    if (panelHeight > kMaxPanelHeight)
        _scale = kMaxPanelHeight / panelHeight;

    auto* listener = floe::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](floe::Touch*, floe::Event*) { return isVisible(); };
    // What covers the buttons behind it from the keys' focus too.
    listener->wouldClaim = [this](const floe::Vec2&) { return isVisible(); };
    floe::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

void Dialog::show() {
    unblockButtons();
    setVisible(true);
    _body->setScale(kPopStartScale);
    _body->runAction(floe::Sequence::create(floe::ScaleTo::create(kPopDuration, _scale + kPopOvershoot),
                                            floe::ScaleTo::create(kSettleDuration, _scale)));
}

void Dialog::hide(std::function<void()> done) {
    _hideEvent = std::move(done);
    if (!_hideBlocker) {
        // In front of the buttons, so it takes their touches first.
        _hideBlocker = Mask::create();
        _hideBlocker->setPosition(0, 0);
        addChild(_hideBlocker, kHideBlockerZ);
    }
    _body->runAction(floe::Sequence::create(floe::ScaleTo::create(kShrinkDuration, 0.0f),
                                            floe::CallFunc::create([this] { finishHide(); })));
}

void Dialog::finishHide() {
    // The callable may remove (and so release) this dialog, or hand it a new hide callable.
    floe::RefPtr<Dialog> keepAlive(this);
    unblockButtons();
    setVisible(false);
    auto hidden = _hideEvent;
    if (hidden)
        hidden();
}

void Dialog::unblockButtons() {
    if (_hideBlocker) {
        _hideBlocker->removeFromParent();
        _hideBlocker = nullptr;
    }
}

void Dialog::onVisibleSizeChanged() {
    Util::coverVisibleArea(this, _dim);
}
