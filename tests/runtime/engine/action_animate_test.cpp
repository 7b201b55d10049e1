// Frame animations: which frame a sprite shows in which frame step.

#include "action_test_support.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"

#include <vector>

namespace floe::test {
namespace {

class AnimateTest : public ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        texture = Texture2D::createUnmanaged(64, 16, "animate-test");
        texture->release(); // the RefPtr keeps the one reference
        for (int i = 0; i < 4; ++i)
            pictures.emplace_back(SpriteFrame::createWithTexture(texture.get(), Rect(16.0f * i, 0, 16, 16)));
        original = SpriteFrame::createWithTexture(texture.get(), Rect(0, 0, 8, 8));
        sprite = Sprite::createWithSpriteFrame(original.get());
    }
    void TearDown() override {
        manager.removeAllActions();
        sprite.reset();
        ActionFixture::TearDown();
    }
    Animation* animation(int count, float delay, unsigned loops = 1) {
        std::vector<SpriteFrame*> list;
        for (int i = 0; i < count; ++i)
            list.push_back(pictures[static_cast<size_t>(i)].get());
        return Animation::create(list, delay, loops);
    }
    // The index of the shown frame, -1 for the original one.
    int shown() const {
        for (size_t i = 0; i < pictures.size(); ++i)
            if (sprite->getSpriteFrame() == pictures[i].get())
                return static_cast<int>(i);
        return sprite->getSpriteFrame() == original.get() ? -1 : -2;
    }
    std::vector<int> shownOverFrames(int n) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            frame();
            out.push_back(shown());
        }
        return out;
    }

    RefPtr<Texture2D> texture;
    std::vector<RefPtr<SpriteFrame>> pictures;
    RefPtr<SpriteFrame> original;
    RefPtr<Sprite> sprite;
};

TEST_F(AnimateTest, IdleLoopSwitchesEveryPointSixSecondsForEver) {
    run(RepeatForever::create(Animate::create(animation(2, 0.6f))), sprite.get());
    frame();
    EXPECT_EQ(shown(), 0); // the first frame from the first step on
    frames(34);
    EXPECT_EQ(shown(), 0); // frame 35: 0.583 s
    frame();
    EXPECT_EQ(shown(), 1); // frame 36: 0.6 s
    frames(35);
    EXPECT_EQ(shown(), 1); // frame 71
    frame();
    EXPECT_EQ(shown(), 0); // frame 72: 1.2 s, the second round
    frames(36);
    EXPECT_EQ(shown(), 1);
}

TEST_F(AnimateTest, LoopsAndShortFramesFollowTheClock) {
    // Three pictures of 0.025 s, twice (0.15 s): unit k from k * 0.025 s on, sampled every 1/60 s.
    run(Animate::create(animation(3, 0.025f, 2)), sprite.get());
    EXPECT_EQ(shownOverFrames(9), (std::vector<int>{0, 1, 2, 2, 0, 1, 1, 2, 2}));
    EXPECT_FALSE(running(sprite.get()));
}

TEST_F(AnimateTest, RestoresTheOriginalFrameOnlyWhenAsked) {
    Animation* restoring = animation(2, 0.1f);
    restoring->setRestoreOriginalFrame(true);
    run(Animate::create(restoring), sprite.get());
    frames(3);
    EXPECT_EQ(shown(), 0);
    manager.removeAllActionsFromTarget(sprite.get()); // stopped early
    EXPECT_EQ(shown(), -1);

    run(Animate::create(restoring), sprite.get());
    frames(12); // to the end
    EXPECT_EQ(shown(), -1);

    run(Animate::create(animation(2, 0.1f)), sprite.get());
    frames(12);
    EXPECT_EQ(shown(), 1); // keeps the last frame
}

TEST_F(AnimateTest, RefusesBadAnimationsAndIgnoresNonSprites) {
    EXPECT_EQ(Animation::create({}, 0.1f), nullptr);
    EXPECT_EQ(Animation::create({pictures[0].get(), nullptr}, 0.1f), nullptr);
    EXPECT_EQ(Animation::create({pictures[0].get()}, 0.0f), nullptr);
    EXPECT_EQ(Animation::create({pictures[0].get()}, 0.1f, 0), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);

    run(Animate::create(animation(2, 0.1f)), node.get()); // a plain node: nothing to show, still timed
    EXPECT_EQ(runUntilDone(), 12);
}

} // namespace
} // namespace floe::test
