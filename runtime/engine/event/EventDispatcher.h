#pragma once
// Delivers the single touch to listeners in scene-graph priority: the node drawn front-most (last
// in drawing order) hears the began first. Listeners added or removed from inside a callback are
// safe: an added one hears from the next touch on, a removed one is not called again.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"

#include <unordered_map>
#include <vector>

namespace floe {

class Node;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Retains the listener until it is removed or its node is cleaned up or destroyed. A listener
    // can be bound once; a second registration is refused with a message.
    void addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener, Node* node);
    void removeEventListener(EventListenerTouchOneByOne* listener);
    void removeEventListenersForTarget(Node* node);
    void removeAllEventListeners();
    size_t getListenerCount() const { return mListeners.size(); }

    // One touch at a time; `root` is the scene being shown. A began while a touch is still down
    // cancels the earlier one first.
    void dispatchTouchBegan(Node* root, const Vec2& location);
    void dispatchTouchMoved(const Vec2& location);
    void dispatchTouchEnded(const Vec2& location);
    void dispatchTouchCancelled(const Vec2& location);
    // Tells the claimers of the touch in progress that it is cancelled, and forgets it.
    void cancelActiveTouch();
    bool hasActiveTouch() const { return mTouch.get() != nullptr; }

    using ListenerRef = RefPtr<EventListenerTouchOneByOne>;
    // The listeners a began at `root` would be offered to, front-most first: those of running
    // nodes that are shown with all their ancestors.
    std::vector<ListenerRef> listenersInPriorityOrder(Node* root) const;

private:
    void finishTouch(bool cancelled, const Vec2& location);

    std::vector<ListenerRef> mListeners;                 // in order of registration
    std::unordered_map<const Node*, int> mListenerCount; // quick answer for nodes without listeners
    RefPtr<Touch> mTouch;
    std::vector<ListenerRef> mClaimers;
};

} // namespace floe
