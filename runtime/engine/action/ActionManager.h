#pragma once
// Runs the actions of every node. Retains each action and its target while the action runs.
// Actions added or removed while the manager steps take effect safely (the current step finishes).

#include <cstddef>
#include <vector>

namespace floe {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target`; a paused target's actions wait until resumeTarget.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // Removes the first running action of the target with that tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    // Steps every running action of every unpaused target by dt; removes the ones that are done.
    void update(float dt);

private:
    struct Impl;
    Impl* mImpl;
};

} // namespace floe
