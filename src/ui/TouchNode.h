#pragma once
// The common base of every tappable widget: owns the touch listener and turns a touch into a press,
// a cancel or a click. A touch that begins inside the widget presses it; drifting 50 points away
// from where it began cancels the press; lifting the finger clicks, wherever it is lifted. With press
// feedback on, the widget shrinks while pressed, bounces on release and runs its click action once the
// bounce is over, with a full-screen mask keeping every other touch out meanwhile.

#include "engine/event/Event.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>

class Mask;

class TouchNode : public floe::Node {
public:
    using TouchEvent = std::function<void(floe::Touch*, floe::Event*)>;
    using ClickEvent = std::function<void(TouchNode*)>;

    // Tag of the press and click scale animations.
    static constexpr int kPushActionTag = 100;
    // How far (on either axis) a press may drift before it is cancelled.
    static constexpr float kCancelDistance = 50.0f;

    ~TouchNode() override;

    // Each keeps one callable; a second call replaces the first.
    virtual void addBeganEvent(TouchEvent event);
    // A move callable takes over the touch's moves: the press is then never cancelled by drifting.
    virtual void addMoveEvent(TouchEvent event);
    virtual void addEndedEvent(TouchEvent event);
    // Press feedback and the click sound happen only while a click callable is set.
    virtual void addClickEvent(ClickEvent event);
    virtual void setEnable(bool enable);

    using floe::Node::init;
    // Installs the touch listener; `swallow` keeps widgets behind this one from seeing its touches.
    virtual bool init(bool swallow);

    void makeEvent(bool swallow);
    void push();
    void click();
    // Drops the press without clicking (and without the _cancel hook); during the click bounce it
    // drops the pending click and its mask.
    void cancel();
    // True when this widget and all its ancestors are visible.
    bool isVisibleOnDisplay() const;
    // The rectangle a touch must land in, in the widget's own coordinates (what _isInNode tests).
    virtual floe::Rect getHitRect() const = 0;

    // For players with only keys or a game controller (the engine's FocusNavigator): a widget with a
    // click action is a button the focus can move to and press with the tap a finger would give.
    floe::FocusHint& focusHint();
    // The ring goes round `shownBy` (the label of an invisible touch area, say) instead of the
    // widget's own area, and a key's press lands in its middle, which must lie on the widget; while
    // `shownBy` is hidden no key can press the widget.
    void setFocusArea(floe::Node* shownBy);

    void onExit() override;

    // Plain switches that subclasses and owners set directly.
    bool _touching = false;
    bool _disabled = false;
    bool _pushEffect = false;
    bool _clickSound = true;

protected:
    TouchNode() = default;

    // Whether the touch's location lies on the widget.
    virtual bool _isInNode(floe::Touch* touch) = 0;
    virtual void _push() {}
    virtual void _cancel() {}

    float _baseScale = 0.0f;
    TouchEvent _beganEvent;
    TouchEvent _moveEvent;
    TouchEvent _endedEvent;
    ClickEvent _clickEvent;
    // Lives in the running scene only while the click bounce runs; the scene owns it.
    Mask* _clickMask = nullptr;

private:
    bool onTouchBegan(floe::Touch* touch, floe::Event* event);
    void onTouchMoved(floe::Touch* touch, floe::Event* event);
    void onTouchEnded(floe::Touch* touch, floe::Event* event);
    // The press feedback applies only to widgets with feedback on and something to click.
    bool hasPushFeedback() const { return _pushEffect && _clickEvent; }
    bool wouldClaim(const floe::Vec2& worldPoint);
    std::optional<floe::Rect> buttonArea() const;
    void restoreScale();
    void removeClickMask();
    void finishClick();

    floe::RefPtr<floe::EventListenerTouchOneByOne> _listener;
    floe::RefPtr<floe::Node> _focusShownBy;
};
