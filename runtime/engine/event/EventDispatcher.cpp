/*
 * Offers a new touch to the listeners of visible, running nodes, front to back, and remembers
 * those that claim it. Moves and the end of the touch then go to these claimers alone, without
 * looking at the tree again. Callbacks may change the registrations at any moment, so dispatching
 * walks over copies that hold references, and a null mNode marks a listener as removed. A change
 * of mTouch tells a running loop that its touch is over.
 */
#include "engine/event/EventDispatcher.h"

#include "engine/event/Event.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cstdio>

namespace floe {

namespace {

// Numbers the visible nodes of the tree in drawing order (the order visit() draws them).
void numberInDrawingOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // Returning here leaves the whole subtree out of the map, so listeners below a hidden node are
    // not found later.
    if (!node->isVisible())
        return;
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    // Relies on the children being sorted by z-order, as the loop stops at the first one that is
    // not negative. With children at -1 and 0, the first gets number 0, the node 1 and the second
    // 2.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawingOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i)
        numberInDrawingOrder(children[i], order, next);
}

} // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener,
                                                             Node* node) {
    if (!listener || !node) {
        std::fprintf(stderr, "EventDispatcher: a listener needs a listener object and a node; ignored\n");
        return;
    }
    if (listener->mNode) {
        std::fprintf(stderr, "EventDispatcher: the listener is already registered; ignored\n");
        return;
    }
    listener->mNode = node;
    mListeners.emplace_back(listener);
    ++mListenerCount[node];
}

void EventDispatcher::removeEventListener(EventListenerTouchOneByOne* listener) {
    if (!listener || !listener->mNode)
        return;
    auto it = std::find_if(mListeners.begin(), mListeners.end(),
                           [&](const ListenerRef& l) { return l.get() == listener; });
    if (it == mListeners.end())
        return;
    // Must run while mNode is still set, as it is the key. Dropping the entry at zero keeps the
    // map to nodes that have listeners.
    if (auto count = mListenerCount.find(listener->mNode);
        count != mListenerCount.end() && --count->second == 0)
        mListenerCount.erase(count);
    // A dispatch under way may hold this listener in its copy; the null node makes it skip the
    // call.
    listener->mNode = nullptr;
    std::erase_if(mClaimers, [&](const ListenerRef& l) { return l.get() == listener; });
    mListeners.erase(it); // may release the listener: nothing touches it after this
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    auto count = mListenerCount.find(node);
    if (count == mListenerCount.end())
        return;
    mListenerCount.erase(count);
    std::vector<ListenerRef> removed;
    for (ListenerRef& l : mListeners) {
        if (l->mNode == node) {
            l->mNode = nullptr;
            // Moving out leaves an empty reference in the list, which the erase below sweeps up.
            removed.push_back(std::move(l));
        }
    }
    std::erase_if(mListeners, [](const ListenerRef& l) { return !l; });
    std::erase_if(mClaimers, [](const ListenerRef& l) { return !l->mNode; });
    // `removed` releases the listeners last, once the lists are consistent again.
}

void EventDispatcher::removeAllEventListeners() {
    for (ListenerRef& l : mListeners)
        l->mNode = nullptr;
    std::vector<ListenerRef> removed;
    removed.swap(mListeners);
    mListenerCount.clear();
    mClaimers.clear();
    // The touch is dropped without a cancelled callback, since no listener is left to hear it.
    mTouch.reset();
}

std::vector<EventDispatcher::ListenerRef> EventDispatcher::listenersInPriorityOrder(Node* root) const {
    std::vector<ListenerRef> result;
    if (!root || mListeners.empty())
        return result;
    std::unordered_map<const Node*, int> order;
    int next = 0;
    numberInDrawingOrder(root, order, next);
    for (const ListenerRef& l : mListeners) {
        auto it = order.find(l->mNode);
        // Nodes missing from the map are hidden or outside this tree. A node that is not running
        // is left out as well.
        if (it != order.end() && l->mNode->isRunning())
            result.push_back(l);
    }
    // Front-most first; several listeners of one node keep their registration order.
    std::stable_sort(result.begin(), result.end(), [&](const ListenerRef& a, const ListenerRef& b) {
        // A higher number was drawn later and so lies further to the front.
        return order[a->mNode] > order[b->mNode];
    });
    return result;
}

void EventDispatcher::dispatchTouchBegan(Node* root, const Vec2& location) {
    if (mTouch)
        cancelActiveTouch();
    Touch* touch = new Touch(0, location);
    mTouch = touch;
    // Gives up the reference from new, leaving the touch to mTouch.
    touch->release();
    // Keeps the touch alive through the loop even if a callback ends it, and serves to notice that
    // mTouch has changed.
    RefPtr<Touch> keepTouch = mTouch;

    for (const ListenerRef& l : listenersInPriorityOrder(root)) {
        if (!l->mNode || !l->mEnabled || !l->onTouchBegan)
            continue; // removed or disabled by an earlier callback
        Event event(Event::Code::BEGAN, l->mNode);
        auto began = l->onTouchBegan; // a copy: the callback may replace itself
        if (!began(keepTouch.get(), &event))
            continue;
        // Checked before claiming, so a listener is not added to the claimers of a touch that is
        // already over or of a newer one.
        if (mTouch != keepTouch)
            break; // the callback cancelled this touch (or began another)
        // The callback may have removed its own listener. It then gets no further calls, but its
        // swallowing below still counts.
        if (l->mNode)
            mClaimers.push_back(l);
        if (l->mSwallowTouches)
            break;
    }
}

void EventDispatcher::dispatchTouchMoved(const Vec2& location) {
    if (!mTouch)
        return;
    RefPtr<Touch> touch = mTouch;
    touch->moveTo(location);
    std::vector<ListenerRef> claimers = mClaimers;
    for (const ListenerRef& l : claimers) {
        // An earlier claimer may have cancelled the touch or begun another, so the rest must not
        // hear this move.
        if (mTouch != touch)
            return;
        if (!l->mNode || !l->mEnabled || !l->onTouchMoved)
            continue;
        Event event(Event::Code::MOVED, l->mNode);
        auto moved = l->onTouchMoved;
        moved(touch.get(), &event);
    }
}

void EventDispatcher::dispatchTouchEnded(const Vec2& location) {
    finishTouch(false, location);
}

void EventDispatcher::dispatchTouchCancelled(const Vec2& location) {
    finishTouch(true, location);
}

void EventDispatcher::cancelActiveTouch() {
    // Uses the last known location, so the cancelled callbacks see a delta of zero.
    if (mTouch)
        finishTouch(true, mTouch->getLocation());
}

void EventDispatcher::finishTouch(bool cancelled, const Vec2& location) {
    if (!mTouch)
        return;
    // Forget the touch first: a callback that begins a new touch must not see this one.
    RefPtr<Touch> touch = std::move(mTouch);
    // Emptied before the callbacks, so that claimers of a touch begun inside one collect in a
    // fresh list.
    std::vector<ListenerRef> claimers;
    claimers.swap(mClaimers);
    touch->moveTo(location);
    for (const ListenerRef& l : claimers) {
        if (!l->mNode || !l->mEnabled)
            continue;
        // Copied because the callback may replace itself while it runs. A claimer disabled since
        // the began has been skipped above and hears no end.
        auto callback = cancelled ? l->onTouchCancelled : l->onTouchEnded;
        if (!callback)
            continue;
        Event event(cancelled ? Event::Code::CANCELLED : Event::Code::ENDED, l->mNode);
        callback(touch.get(), &event);
    }
}

} // namespace floe
