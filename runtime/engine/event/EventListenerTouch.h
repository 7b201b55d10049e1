#pragma once
// A single-touch listener. Bound to a node through the event dispatcher, it lives as long as the
// node (or until the node is cleaned up) and hears touches only while that node is running and it
// and all its ancestors are visible.
//
// onTouchBegan returns true to claim the touch: the claimer then gets its moved / ended / cancelled.
// A swallowing claimer keeps later (further back) listeners from hearing the began at all.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/event/KeyCode.h"

#include <functional>
#include <optional>
#include <vector>

namespace floe {

class Event;
class Node;
class Touch;

// What a button tells the focus of the keys (FocusNavigator.h) beyond where it is.
struct FocusHint {
    // Reached by moving the focus; false: only by its shortcuts.
    bool inFocusOrder = true;
    // The button with the highest rank takes the focus when a screen opens; ties go to the first
    // in reading order.
    int rank = 0;
    // Keys that press it wherever the focus is, while a tap could reach it.
    std::vector<KeyCode> shortcuts;
};

class EventListenerTouchOneByOne : public Ref {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    // For players without a pointer, who press buttons through the focus (FocusNavigator.h).
    // Whether a touch beginning at a world point would be claimed now, asked without touching
    // anything; a swallowing listener without one hides nothing from the focus.
    std::function<bool(const Vec2&)> wouldClaim;
    // A button's area in world coordinates while a key may press it (the press lands in its
    // middle), nothing while it may not (disabled, hidden). Listeners without one are no buttons.
    std::function<std::optional<Rect>()> buttonArea;
    FocusHint focusHint;
    // The arrow keys flick this listener's area (a board) instead of moving the focus, while nothing
    // swallowing stands over the point the host's flick starts from.
    bool takesArrowFlicks = false;

    void setSwallowTouches(bool swallow) { mSwallowTouches = swallow; }
    bool isSwallowTouches() const { return mSwallowTouches; }
    // A disabled listener hears nothing but stays registered.
    void setEnabled(bool enabled) { mEnabled = enabled; }
    bool isEnabled() const { return mEnabled; }

    // The node it is bound to; nullptr once removed from the dispatcher.
    Node* getAssociatedNode() const { return mNode; }
    bool isRegistered() const { return mNode != nullptr; }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() = default;

    bool mSwallowTouches = false;
    bool mEnabled = true;
    Node* mNode = nullptr; // not retained: the node removes its listeners when it goes
};

} // namespace floe
