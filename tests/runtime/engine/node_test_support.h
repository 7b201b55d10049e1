/*
 * Lets tests drive the shared director frame by frame and then read back what it did. Node helpers
 * append to a string log that the test owns and that must outlive their last callback. The
 * renderer is handed to the director and gathers fills between beginFrame and endFrame, so a test
 * reads the finished frame after the main loop returns. Because the director is a singleton,
 * EngineTest resets it on both sides of a test, and scenes or sizes do not leak into the next one.
 */
#pragma once
// Shared helpers of the engine-core tests: a director back in its start state around every test,
// a node that records when it is drawn, and a renderer that records fills.

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace floe::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance().reset(); }
    void TearDown() override { Director::getInstance().reset(); }
};

// Appends its name to a shared log when drawn.
class NamedNode : public Node {
public:
    static NamedNode* create(std::string name, std::vector<std::string>* log) {
        auto* n = new NamedNode;
        n->setName(std::move(name));
        n->mLog = log;
        // Hands the creator's reference to the autorelease pool. The node lasts beyond the pool's
        // next clearing if something else, such as a parent, holds it.
        n->autorelease();
        return n;
    }
    void draw(Renderer&, const AffineTransform&) override {
        if (mLog)
            mLog->push_back(getName());
    }

private:
    std::vector<std::string>* mLog = nullptr;
};

// Records the life-cycle calls it receives.
class LifeNode : public Node {
public:
    // Unlike in NamedNode, the log must not be null here, because the callbacks append without
    // checking.
    static LifeNode* create(std::string name, std::vector<std::string>* log) {
        auto* n = new LifeNode;
        n->setName(std::move(name));
        n->mLog = log;
        n->autorelease();
        return n;
    }
    void onEnter() override {
        // The base handler runs before the entry is written, here and in the other three
        // callbacks.
        Node::onEnter();
        mLog->push_back(getName() + ".enter");
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        mLog->push_back(getName() + ".finish");
    }
    void onExitTransitionDidStart() override {
        Node::onExitTransitionDidStart();
        mLog->push_back(getName() + ".exitStart");
    }
    void onExit() override {
        Node::onExit();
        mLog->push_back(getName() + ".exit");
    }

private:
    std::vector<std::string>* mLog = nullptr;
};

class RecordingRenderer : public Renderer {
public:
    struct Fill {
        Vec2 corners[4];
        Color4B color;
    };
    int frames = 0;
    std::vector<Fill> fills;
    // A copy of the last finished frame. It is empty when that frame had no fills, which is how a
    // test sees that an overlay has gone.
    std::vector<Fill> lastFrameFills;

    void beginFrame(const Color4B&) override { fills.clear(); }
    // Pictures are ignored, so only plain fills show up in the records.
    void drawTexturedQuad(const TexturedQuad&) override {}
    void fillQuad(const Vec2 (&corners)[4], const Color4B& color) override {
        Fill f;
        for (int i = 0; i < 4; ++i)
            f.corners[i] = corners[i];
        f.color = color;
        fills.push_back(f);
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
    void endFrame() override {
        ++frames;
        lastFrameFills = fills;
    }
};

// Reports both axes even when the first one is off, since EXPECT does not stop the test.
inline void expectNear(const Vec2& actual, const Vec2& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

} // namespace floe::test
