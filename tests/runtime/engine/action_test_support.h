#pragma once
// A node, its own action manager and a frame clock ticking in fixed 1/60 s steps.

#include "engine/action/ActionManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace floe::test {

constexpr float kFrame = 1.0f / 60.0f;

class ActionFixture : public ::testing::Test {
protected:
    void SetUp() override { node = Node::create(); }
    void TearDown() override {
        manager.removeAllActions();
        node.reset();
        AutoreleasePool::getInstance().clear();
    }

    Action* run(Action* action, Node* target = nullptr) {
        manager.addAction(action, target ? target : node.get(), false);
        return action;
    }
    // One frame; returns its number, counted from 1 since the fixture started.
    int frame() {
        manager.update(kFrame);
        return ++frameCount;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // Steps until the node has no action left; the number of the frame that finished it, or -1.
    int runUntilDone(int limit = 1000) {
        while (frameCount < limit) {
            const int n = frame();
            if (manager.getNumberOfRunningActionsInTarget(node.get()) == 0)
                return n;
        }
        return -1;
    }
    bool running(const Node* target = nullptr) const {
        return manager.getNumberOfRunningActionsInTarget(target ? target : node.get()) > 0;
    }

    ActionManager manager;
    RefPtr<Node> node;
    int frameCount = 0;
};

} // namespace floe::test
