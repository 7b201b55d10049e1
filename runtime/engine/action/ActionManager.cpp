#include "engine/action/ActionManager.h"

#include "engine/action/Action.h"
#include "engine/action/ActionLog.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <memory>
#include <unordered_map>
#include <utility>

namespace floe {

namespace {

struct Entry {
    RefPtr<Action> action; // null once removed; the slot is compacted away later
    bool fresh = false;    // added during the current update: first stepped in the next one
};

struct Element {
    RefPtr<Node> target;
    std::vector<Entry> actions;
    bool paused = false;
};

} // namespace

// Nothing is erased while update() walks the lists: removals empty their slot and the lists are
// compacted afterwards. Every reference the manager drops goes through the graveyard, which is
// emptied only once the lists are consistent again, because a released action or node may run
// arbitrary destructors (lambdas holding nodes, nodes stopping their actions) that call back in.
struct ActionManager::Impl {
    std::vector<std::unique_ptr<Element>> elements; // in order of first action, for stable stepping
    std::unordered_map<const Node*, Element*> byTarget;
    std::vector<RefPtr<Ref>> graveyard;
    bool updating = false;

    Element* find(const Node* target) const {
        auto it = byTarget.find(target);
        return it == byTarget.end() ? nullptr : it->second;
    }

    void bury(RefPtr<Action>& slot) {
        graveyard.emplace_back(slot.get());
        slot.reset();
    }

    // Stops and drops the action in one slot.
    void removeEntry(Entry& entry) {
        if (!entry.action)
            return;
        RefPtr<Action> action = entry.action;
        bury(entry.action);
        action->stop();
    }

    // Drops emptied slots and, when the target has no action left, the target itself.
    void compact(Element* element) {
        auto& list = element->actions;
        std::erase_if(list, [](const Entry& e) { return !e.action; });
        for (Entry& e : list)
            e.fresh = false;
        if (!list.empty())
            return;
        byTarget.erase(element->target.get());
        graveyard.emplace_back(element->target.get());
        std::erase_if(elements, [element](const std::unique_ptr<Element>& e) { return e.get() == element; });
    }

    void compactAll() {
        for (auto& e : elements)
            std::erase_if(e->actions, [](const Entry& entry) { return !entry.action; });
        for (auto& e : elements)
            for (Entry& entry : e->actions)
                entry.fresh = false;
        std::vector<std::unique_ptr<Element>> kept;
        kept.reserve(elements.size());
        for (auto& e : elements) {
            if (e->actions.empty()) {
                byTarget.erase(e->target.get());
                graveyard.emplace_back(e->target.get());
            } else {
                kept.push_back(std::move(e));
            }
        }
        elements = std::move(kept);
    }

    // After a public operation: tidy the touched target unless update() will, then let go of
    // what was dropped.
    void finish(Element* element) {
        if (!updating && element)
            compact(element);
        drain();
    }

    void drain() {
        if (updating)
            return;
        while (!graveyard.empty()) {
            std::vector<RefPtr<Ref>> dead;
            dead.swap(graveyard);
            dead.clear(); // may re-enter the manager, which is consistent here
        }
    }
};

ActionManager::ActionManager() : mImpl(new Impl) {}

ActionManager::~ActionManager() {
    removeAllActions();
    delete mImpl;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        logActionError("ActionManager::addAction",
                       action ? "no target node" : "no action (a create() failed?)");
        return;
    }
    if (action->getTarget()) {
        logActionError("ActionManager::addAction", "the action is already running; run a clone() instead");
        return;
    }
    Element* element = mImpl->find(target);
    if (!element) {
        auto owned = std::make_unique<Element>();
        element = owned.get();
        element->target = target;
        element->paused = paused;
        mImpl->elements.push_back(std::move(owned));
        mImpl->byTarget.emplace(target, element);
    }
    element->actions.push_back(Entry{RefPtr<Action>(action), mImpl->updating});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action)
        return;
    Element* element = mImpl->find(action->getOriginalTarget());
    if (!element)
        return;
    for (Entry& entry : element->actions) {
        if (entry.action.get() == action) {
            mImpl->removeEntry(entry);
            break;
        }
    }
    mImpl->finish(element);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = mImpl->find(target);
    if (!element)
        return;
    for (Entry& entry : element->actions) {
        if (entry.action && entry.action->getTag() == tag) {
            mImpl->removeEntry(entry);
            break;
        }
    }
    mImpl->finish(element);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = mImpl->find(target);
    if (!element)
        return;
    // By index: stopping an action may add new ones to this target.
    for (size_t i = 0; i < element->actions.size(); ++i)
        mImpl->removeEntry(element->actions[i]);
    mImpl->finish(element);
}

void ActionManager::removeAllActions() {
    for (size_t e = 0; e < mImpl->elements.size(); ++e) {
        Element* element = mImpl->elements[e].get();
        for (size_t i = 0; i < element->actions.size(); ++i)
            mImpl->removeEntry(element->actions[i]);
    }
    if (!mImpl->updating)
        mImpl->compactAll();
    mImpl->drain();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Element* element = mImpl->find(target)) {
        for (const Entry& entry : element->actions)
            if (entry.action && entry.action->getTag() == tag)
                return entry.action.get();
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    size_t count = 0;
    if (const Element* element = mImpl->find(target)) {
        for (const Entry& entry : element->actions)
            if (entry.action)
                ++count;
    }
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = mImpl->find(target))
        element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = mImpl->find(target))
        element->paused = false;
}

void ActionManager::update(float dt) {
    if (mImpl->updating) {
        logActionError("ActionManager::update", "called from inside an action; ignored");
        return;
    }
    mImpl->updating = true;
    // An action that throws ends the pass early; finished and removed actions are still swept.
    struct EndPass {
        Impl& impl;
        ~EndPass() {
            impl.compactAll();
            impl.updating = false;
            impl.drain();
        }
    } endPass{*mImpl};
    // Targets and actions added while stepping sit behind these counts or carry the fresh flag,
    // so they start with the next frame.
    const size_t elementCount = mImpl->elements.size();
    for (size_t e = 0; e < elementCount; ++e) {
        Element* element = mImpl->elements[e].get();
        const RefPtr<Node> keepTarget = element->target;
        for (size_t i = 0; i < element->actions.size(); ++i) {
            if (element->paused)
                break;
            Entry& entry = element->actions[i];
            if (!entry.action || entry.fresh)
                continue;
            const RefPtr<Action> action = entry.action; // survives being removed by its own callback
            action->step(dt);
            Entry& after = element->actions[i]; // the list may have grown while stepping
            if (after.action.get() == action.get() && action->isDone())
                mImpl->removeEntry(after);
        }
    }
}

} // namespace floe
