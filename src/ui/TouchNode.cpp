/*
 * Turns touches on a widget into presses, drags and clicks. init registers a listener that leads
 * to onTouchBegan, onTouchMoved and onTouchEnded, and _touching links the three: a touch that was
 * refused at the start or cancelled since does nothing when it ends. A completed touch goes on to
 * click(), which either runs the click callable at once or plays a bounce that ends in
 * finishClick(), with a mask over the running scene meanwhile. The press and the bounce both work
 * from _baseScale and share one action tag.
 */
#include "ui/TouchNode.h"

#include "audio/AudioManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/scene/Scene.h"
#include "ui/Mask.h"

#include <cmath>

namespace {
// The mask of a click bounce stands in front of everything else in the scene.
constexpr int kClickMaskZOrder = 99999;
constexpr float kPushScaleChange = 0.15f;
constexpr float kPushDuration = 0.1f;
constexpr float kBounceUpDuration = 0.15f;
constexpr float kBounceBackDuration = 0.1f;
} // namespace

TouchNode::~TouchNode() = default;

void TouchNode::addBeganEvent(TouchEvent event) {
    _beganEvent = std::move(event);
}

void TouchNode::addMoveEvent(TouchEvent event) {
    _moveEvent = std::move(event);
}

void TouchNode::addEndedEvent(TouchEvent event) {
    _endedEvent = std::move(event);
}

void TouchNode::addClickEvent(ClickEvent event) {
    _clickEvent = std::move(event);
}

void TouchNode::setEnable(bool enable) {
    _disabled = !enable;
}

bool TouchNode::init(bool swallow) {
    makeEvent(swallow);
    return true;
}

void TouchNode::makeEvent(bool swallow) {
    auto* listener = floe::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [this](floe::Touch* touch, floe::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](floe::Touch* touch, floe::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](floe::Touch* touch, floe::Event* event) { onTouchEnded(touch, event); };
    listener->wouldClaim = [this](const floe::Vec2& point) { return wouldClaim(point); };
    listener->buttonArea = [this] { return buttonArea(); };
    if (_listener)
        listener->focusHint = _listener->focusHint;
    _listener = listener;
    floe::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

floe::FocusHint& TouchNode::focusHint() {
    if (!_listener) // before init: the listener made then takes it over
        _listener = floe::EventListenerTouchOneByOne::create();
    return _listener->focusHint;
}

void TouchNode::setFocusArea(floe::Node* shownBy) {
    _focusShownBy = shownBy;
}

// What onTouchBegan asks, without pressing.
bool TouchNode::wouldClaim(const floe::Vec2& worldPoint) {
    if (_disabled || !isVisibleOnDisplay())
        return false;
    // A temporary touch lets the overridable hit test answer for a bare point, so focus and real
    // touches use the same shape.
    floe::Touch probe(0, worldPoint);
    return _isInNode(&probe);
}

std::optional<floe::Rect> TouchNode::buttonArea() const {
    // Without a click callable there is no button to report, even if the widget handles began,
    // move or ended events.
    if (!_clickEvent || _disabled || !isVisibleOnDisplay())
        return std::nullopt;
    if (_focusShownBy) {
        // The node that shows the button has its own chain of parents, so its visibility is
        // checked separately from this widget's.
        for (const floe::Node* node = _focusShownBy.get(); node; node = node->getParent())
            if (!node->isVisible())
                return std::nullopt;
        const floe::Size size = _focusShownBy->getContentSize();
        return _focusShownBy->getNodeToWorldTransform().applyToRect(
            floe::Rect(0, 0, size.width, size.height));
    }
    return getNodeToWorldTransform().applyToRect(getHitRect());
}

bool TouchNode::onTouchBegan(floe::Touch* touch, floe::Event* event) {
    if (_disabled || !isVisibleOnDisplay() || !_isInNode(touch))
        return false;
    _touching = true;
    push();
    _push();
    if (_beganEvent) {
        auto began = _beganEvent; // the callable may replace itself
        began(touch, event);
    }
    return true;
}

void TouchNode::onTouchMoved(floe::Touch* touch, floe::Event* event) {
    if (!_touching || _disabled)
        return;
    // A move callable replaces the drift check below, so such a widget still clicks however far
    // the finger travels.
    if (_moveEvent) {
        auto moved = _moveEvent;
        moved(touch, event);
        return;
    }
    const floe::Vec2 drift = touch->getLocation() - touch->getStartLocation();
    // Either axis alone is enough to cancel. Clearing _touching makes onTouchEnded return early,
    // so no click follows.
    if (std::fabs(drift.x) >= kCancelDistance || std::fabs(drift.y) >= kCancelDistance) {
        _touching = false;
        restoreScale();
        _cancel();
    }
}

void TouchNode::onTouchEnded(floe::Touch* touch, floe::Event* event) {
    if (!_touching || _disabled)
        return;
    _touching = false;
    // The ended or click callable may remove this widget from the scene; keep it alive until done.
    floe::RefPtr<TouchNode> keepAlive(this);
    if (_endedEvent) {
        auto ended = _endedEvent;
        ended(touch, event);
    }
    click();
}

void TouchNode::push() {
    if (!hasPushFeedback())
        return;
    // The press and the bounce are measured from this value: 1.0 shrinks to 0.85, rises to 1.15
    // and settles at 1.0 again.
    _baseScale = getScale();
    auto* shrink = floe::ScaleTo::create(kPushDuration, _baseScale - kPushScaleChange);
    shrink->setTag(kPushActionTag);
    runAction(shrink);
}

void TouchNode::click() {
    if (!_clickEvent)
        return;
    floe::RefPtr<TouchNode> keepAlive(this);
    if (_pushEffect) {
        if (floe::Scene* scene = floe::Director::getInstance().getRunningScene()) {
            // An earlier mask has to go first, because overwriting the pointer would leave it in
            // the scene with nothing to remove it.
            removeClickMask();
            _clickMask = Mask::create();
            scene->addChild(_clickMask, kClickMaskZOrder);
        }
        // The click callable runs only after both scalings, 0.25 seconds after release, while the
        // sound below plays at once.
        auto* bounce =
            floe::Sequence::create(floe::ScaleTo::create(kBounceUpDuration, _baseScale + kPushScaleChange),
                                   floe::ScaleTo::create(kBounceBackDuration, _baseScale),
                                   floe::CallFunc::create([this] { finishClick(); }));
        bounce->setTag(kPushActionTag);
        runAction(bounce);
    } else {
        auto clicked = _clickEvent; // the callable may replace itself
        clicked(this);
    }
    if (_clickSound)
        AudioManager::getInstance().playSe(AudioManager::SE_BTN);
}

void TouchNode::finishClick() {
    floe::RefPtr<TouchNode> keepAlive(this);
    if (_clickEvent) {
        auto clicked = _clickEvent;
        clicked(this);
    }
    // Lifted last, so the mask stays up while the callable runs. If the callable took the widget
    // out of the scene, onExit has already cleared it and this does nothing.
    removeClickMask();
}

void TouchNode::cancel() {
    _touching = false;
    if (!hasPushFeedback())
        return;
    restoreScale();
    // Stopping a running bounce drops its click, and with it the end that would lift the mask.
    removeClickMask();
}

void TouchNode::restoreScale() {
    if (!hasPushFeedback())
        return;
    // Stopped before the scale is set, since a running action would overwrite it on its next step.
    stopActionByTag(kPushActionTag);
    setScale(_baseScale);
}

void TouchNode::removeClickMask() {
    if (!_clickMask)
        return;
    _clickMask->removeFromParent();
    _clickMask = nullptr;
}

void TouchNode::onExit() {
    // A widget leaving the scene mid-bounce would otherwise leave its mask blocking the whole screen.
    removeClickMask();
    floe::Node::onExit();
}

bool TouchNode::isVisibleOnDisplay() const {
    // A node's own flag says nothing about its parents, so one hidden ancestor is enough to make
    // the widget untouchable.
    for (const floe::Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}
