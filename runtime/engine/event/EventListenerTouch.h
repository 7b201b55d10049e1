#pragma once
// A single-touch listener. Bound to a node through the event dispatcher, it lives as long as the
// node (or until the node is cleaned up) and hears touches only while that node is running and it
// and all its ancestors are visible.
//
// onTouchBegan returns true to claim the touch: the claimer then gets its moved / ended / cancelled.
// A swallowing claimer keeps later (further back) listeners from hearing the began at all.

#include "engine/base/Ref.h"

#include <functional>

namespace floe {

class Event;
class Node;
class Touch;

class EventListenerTouchOneByOne : public Ref {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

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
