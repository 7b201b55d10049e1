// The guide character on its own: its stunts, strolls, tips, greeting bubble and section walks.

#include "StageSelectFixture.h"
#include "stage_select/CharacterBtn.h"
#include "stage_select/StageCharacter.h"
#include "ui/TouchSprite.h"

#include <cmath>
#include <functional>
#include <random>

namespace stageselecttest {
namespace {

const floe::Vec2 kAreaMin(180, 915);
const floe::Vec2 kAreaMax(460, 928);
// The midpoint of the two corners: (180 + 460) / 2 = 320 and (915 + 928) / 2 = 921.5.
const floe::Vec2 kCentre(320, 921.5f);

// The first seed whose generator satisfies `wanted` (which may draw from it freely).
uint32_t seedWhere(const std::function<bool(std::mt19937&)>& wanted) {
    // There is no upper limit, so a condition that no seed can meet would loop without end.
    for (uint32_t seed = 1;; ++seed) {
        // Each seed gets a new generator, so the condition sees the same draws the character gets
        // once RandomUtil::mt is seeded with the result.
        std::mt19937 g(seed);
        if (wanted(g))
            return seed;
    }
}

// The stroll target the character draws after r != 0.
floe::Vec2 strollTarget(std::mt19937& g, floe::Vec2 areaMin = kAreaMin, floe::Vec2 areaMax = kAreaMax) {
    // The draws must come in the character's order, x before y. With the default area x runs from
    // 180 to 459 and y from 915 to 927, so the upper corner itself is not reached.
    const auto x = g() % unsigned(areaMax.x - areaMin.x);
    const auto y = g() % unsigned(areaMax.y - areaMin.y);
    return floe::Vec2(std::trunc(areaMin.x + x), std::trunc(areaMin.y + y));
}

float distance(floe::Vec2 a, floe::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The tests make the random choices predictable: seedWhere() finds a seed that leads to the wanted
// draws, idleUntilDecision() brings the character to the brink of a decision, and steps() then
// plays it out one frame at a time.
class StageCharacterTest : public StageSelectTest {
protected:
    void SetUp() override {
        StageSelectTest::SetUp();
        scene = floe::Scene::create();
        director().runWithScene(scene);
        frames(1);
    }

    StageCharacter* makeCharacter(const std::string& greeting = "") {
        auto* made = new StageCharacter();
        // Area, greeting and event are set before init(), which already uses them: it places the
        // character and decides whether it starts idle or on its way to talk.
        made->_areaMin = kAreaMin;
        made->_areaMax = kAreaMax;
        made->_firstMsg = greeting;
        made->_talkStartedEvent = [this] { ++talksStarted; };
        EXPECT_TRUE(made->init());
        made->autorelease();
        // The scene takes hold of the character here, which keeps it alive after the autorelease
        // pool gives up its own reference.
        scene->addChild(made);
        character = made;
        return made;
    }

    // Fixed steps as the scene runs them: the frame's actions, then the behaviour.
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            // The frame comes first, so update() sees where that frame's actions have got to, such
            // as a stunt that has just ended.
            frames(1);
            character->update();
        }
    }

    // Idle with the decision due on the next step, drawn from a generator seeded with `seed`.
    void idleUntilDecision(uint32_t seed) {
        character->changeState(StageCharacter::IDLE);
        // Stops one step short of the end of the wait, so the caller's next step makes the
        // decision.
        steps(character->getWaitCount() - 1);
        ASSERT_EQ(character->getState(), StageCharacter::IDLE);
        // Seeding comes last, because any draw made on the way here would shift the sequence the
        // seed was chosen for.
        RandomUtil::mt.seed(seed);
    }

    int visibleType() const { return character->getBtn()->getVisibleType(); }
    // One visible part is enough to count as shown, so a false result means that frame, text and
    // close label are all hidden.
    bool bubbleShown() const {
        return character->getTalkFrame()->isVisible() || character->getTalkLabel()->isVisible() ||
               character->getCloseLabel()->isVisible();
    }

    floe::Scene* scene = nullptr;
    StageCharacter* character = nullptr;
    int talksStarted = 0;
};

TEST_F(StageCharacterTest, StandsInTheMiddleOfItsAreaShowingTheStandingPicture) {
    makeCharacter();
    EXPECT_EQ(character->getBtn()->getPosition(), kCentre);
    EXPECT_EQ(visibleType(), CharacterBtn::NORMAL_IMAGE);
    EXPECT_EQ(character->getState(), StageCharacter::IDLE);
    EXPECT_FALSE(bubbleShown());
}

TEST_F(StageCharacterTest, TapPlaysOneStuntThenRestoresPictureAndPose) {
    struct Case {
        const char* name;
        int choice; // the draw mod 4
        float seconds;
    };
    // Each duration belongs to the draw beside it, and the test checks the stunt just before and
    // just after that time.
    const Case cases[] = {{"tremble", 0, 0.5f}, {"roll", 1, 0.8f}, {"jump", 2, 1.0f}, {"big jump", 3, 1.4f}};
    makeCharacter();
    CharacterBtn* btn = character->getBtn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the first draw matters here, since the stunt is picked by that value mod 4.
        RandomUtil::mt.seed(seedWhere([&](std::mt19937& g) { return int(g() % 4) == c.choice; }));
        tap(btn);
        frames(1);
        EXPECT_TRUE(btn->isActing());
        EXPECT_EQ(btn->getVisibleType(), CharacterBtn::STILL);
        // The behaviour is frozen meanwhile.
        const int frozenWait = character->getWaitCount();
        // For the 0.5 s tremble this is 30 - 3 = 27 steps, 28 with the frame above, so it must
        // still run. The four steps that follow go past the end.
        steps(int(c.seconds * 60) - 3);
        EXPECT_TRUE(btn->isActing());
        // The wait must not have counted down, or a stunt would use up the pause before the next
        // decision.
        EXPECT_EQ(character->getWaitCount(), frozenWait);
        steps(4);
        EXPECT_FALSE(btn->isActing());
        EXPECT_EQ(btn->getVisibleType(), CharacterBtn::NORMAL_IMAGE);
        floe::Sprite* still = btn->getVisibleSprite();
        ASSERT_NE(still, nullptr);
        // Only the visible sprite can be reached, so each picture is shown in turn to prove that
        // no stunt left one shifted, turned or squashed.
        for (int type = 0; type < CharacterBtn::kImageCount; ++type) {
            btn->changeImage(CharacterBtn::eIMAGE_TYPE(type));
            floe::Sprite* sprite = btn->getVisibleSprite();
            EXPECT_NEAR(sprite->getPositionX(), 0, 1e-3);
            EXPECT_NEAR(sprite->getPositionY(), 0, 1e-3);
            // A full turn counts as upright, so a roll that ends at 360 degrees passes like one
            // that ends at 0.
            EXPECT_NEAR(std::fmod(sprite->getRotation(), 360.0f), 0, 1e-3);
            EXPECT_NEAR(sprite->getScaleY(), 1, 1e-4);
            EXPECT_EQ(sprite->getAnchorPoint(), floe::Vec2(0.5f, 0.5f));
        }
        // Puts the standing picture back after the loop, so the next case starts as the first did.
        btn->changeImage(CharacterBtn::NORMAL_IMAGE);
    }
}

TEST_F(StageCharacterTest, StrollGoesToADrawnTargetFarEnoughAway) {
    makeCharacter();
    floe::Vec2 expected;
    idleUntilDecision(seedWhere([&](std::mt19937& g) {
        // The first draw decides what to do: 0 mod 10 leads to a tip, anything else to a stroll,
        // whose target is drawn next.
        if (g() % 10 == 0)
            return false;
        // Written for every seed tried; since the search ends at the first match, the value left
        // over belongs to the chosen seed.
        expected = strollTarget(g);
        // Away from whole numbers, so the count of steps is plain.
        const float d = distance(expected, kCentre);
        // Besides the minimum of 100 points, the fraction is kept between 0.1 and 0.9, so rounding
        // errors cannot change the number of steps.
        return d >= 100 && d - std::floor(d) > 0.1f && d - std::floor(d) < 0.9f;
    }));
    steps(1);
    ASSERT_EQ(character->getState(), StageCharacter::STROLL);
    EXPECT_EQ(character->getTarget(), expected);
    EXPECT_EQ(visibleType(), expected.x < kCentre.x ? CharacterBtn::FACE_LEFT : CharacterBtn::FACE_RIGHT);

    // One point per step, landing exactly on the target.
    const int walk = int(std::ceil(distance(expected, kCentre)));
    // A distance of 120.4 would take 121 steps, the last one shorter. One step before that the
    // character must still be walking.
    steps(walk - 1);
    EXPECT_EQ(character->getState(), StageCharacter::STROLL);
    steps(1);
    EXPECT_EQ(character->getState(), StageCharacter::IDLE);
    // Exact equality is intended: the last step sets the target itself and does not overshoot or
    // stop beside it.
    EXPECT_EQ(character->getBtn()->getPosition(), expected);
    EXPECT_EQ(visibleType(), CharacterBtn::NORMAL_IMAGE);
}

TEST_F(StageCharacterTest, TargetCloserThan100IsNotWalkedToAndTheNextStepDrawsAgain) {
    makeCharacter();
    floe::Vec2 second;
    idleUntilDecision(seedWhere([&](std::mt19937& g) {
        // The target is drawn only if the first draw was not 0, in the same order as the character
        // does it. This first pair has to give a target that is too close.
        if (g() % 10 == 0 || distance(strollTarget(g), kCentre) >= 100)
            return false;
        // The second pair must again choose a stroll, this time with a target far enough away.
        if (g() % 10 == 0)
            return false;
        second = strollTarget(g);
        return distance(second, kCentre) >= 100;
    }));
    steps(1);
    // The rejected target costs one step but no new wait: the character stays put and decides
    // again on the very next step.
    EXPECT_EQ(character->getState(), StageCharacter::IDLE);
    EXPECT_EQ(character->getBtn()->getPosition(), kCentre);
    steps(1);
    EXPECT_EQ(character->getState(), StageCharacter::STROLL);
    EXPECT_EQ(character->getTarget(), second);
}

TEST_F(StageCharacterTest, TipBubbleOpensAtTheTalkSpotAndClosesItselfAfterFiveSeconds) {
    // The position in this list is the value of the draw mod 6, so the order has to match the
    // character's own list of tips.
    const char* order[] = {"tips_game_again", "tips_game_end",         "tips_game_tutorial",
                           "tips_game_hint",  "tips_game_hint_ticket", "tips_other_1"};
    makeCharacter();
    int tip = -1;
    idleUntilDecision(seedWhere([&](std::mt19937& g) {
        if (g() % 10 != 0)
            return false;
        // The second draw picks the tip; no target is drawn, because tips are told at a fixed
        // spot.
        tip = int(g() % 6);
        return true;
    }));
    steps(1);
    ASSERT_EQ(character->getState(), StageCharacter::GO_TALK);
    // The text is already in place when the walk begins, long before the bubble shows it.
    EXPECT_EQ(character->getTalkLabel()->getString(), MsgManager::getInstance().getMsg(order[tip]));
    EXPECT_EQ(character->getTarget(), kAreaMin);

    // The spot counts as reached once the truncated positions meet; the bubble then grows.
    const int walk = int(distance(kAreaMin, kCentre));
    // The way is 140 points across and 6.5 up, about 140.15 in all, so walk is 140 and no bubble
    // may show after 138 of its steps.
    steps(walk - 2);
    EXPECT_FALSE(bubbleShown());
    // Two steps finish the walk and the rest let the bubble grow, after which the state changes to
    // TALK.
    steps(2 + StageCharacter::kBubbleGrowSteps);
    ASSERT_EQ(character->getState(), StageCharacter::TALK);
    // Arrival is judged on truncated positions, so the character may stand a fraction of a point
    // off the spot.
    EXPECT_LT(distance(character->getBtn()->getPosition(), kAreaMin), 1.0f);
    EXPECT_EQ(talksStarted, 1);
    EXPECT_TRUE(character->getTalkFrame()->isVisible());
    EXPECT_TRUE(character->getTalkLabel()->isVisible());
    EXPECT_FLOAT_EQ(character->getTalkFrame()->getScale(), 1);
    EXPECT_EQ(character->getTalkFrame()->getPosition(), floe::Vec2(kAreaMin.x + 200, kAreaMin.y + 8));
    steps(1);
    EXPECT_EQ(visibleType(), CharacterBtn::FACE_RIGHT); // it talks facing right

    // With the step above this makes kTipTalkSteps - 1 steps of talking. The next one reaches the
    // limit and closes the bubble.
    steps(StageCharacter::kTipTalkSteps - 2);
    EXPECT_EQ(character->getState(), StageCharacter::TALK);
    steps(1);
    EXPECT_EQ(character->getState(), StageCharacter::IDLE);
    EXPECT_FALSE(bubbleShown());
}

TEST_F(StageCharacterTest, GreetingHopsThenOpensABubbleThatWaitsForATap) {
    // With a greeting the character starts at the talk spot in GO_TALK, so there is no walk before
    // the bubble.
    makeCharacter("hello");
    EXPECT_EQ(character->getState(), StageCharacter::GO_TALK);
    EXPECT_EQ(character->getBtn()->getPosition(), kAreaMin);

    character->startTalkAction();
    steps(1);
    EXPECT_TRUE(character->getBtn()->isActing());
    EXPECT_EQ(visibleType(), CharacterBtn::STILL);
    // 53 steps have now passed, just short of the 54 frames that three hops of 0.3 s take, so the
    // talk cannot have started.
    steps(52); // three hops of 0.3 s, frozen meanwhile
    EXPECT_EQ(talksStarted, 0);
    // Two steps carry it past the end of the hops, and the bubble then needs its full growing time
    // before the talk counts as started.
    steps(2 + StageCharacter::kBubbleGrowSteps);
    ASSERT_EQ(character->getState(), StageCharacter::TALK);
    EXPECT_EQ(talksStarted, 1);
    EXPECT_EQ(character->getTalkLabel()->getString(), "hello");

    // No auto-close; tapping the character right on it does nothing while it talks: no stunt, and
    // the bubble, beside it rather than over it, stays open.
    steps(StageCharacter::kTipTalkSteps + 60);
    EXPECT_EQ(character->getState(), StageCharacter::TALK);
    tap(character->getBtn());
    steps(1);
    EXPECT_FALSE(character->getBtn()->isActing());
    EXPECT_EQ(visibleType(), CharacterBtn::FACE_RIGHT);
    EXPECT_EQ(character->getState(), StageCharacter::TALK);
    EXPECT_TRUE(character->getTalkFrame()->isVisible());

    // Unlike the tap on the character, a tap on the bubble itself ends the talk.
    tap(character->getTalkFrame());
    steps(1);
    EXPECT_EQ(character->getState(), StageCharacter::IDLE);
    EXPECT_FALSE(bubbleShown());
}

TEST_F(StageCharacterTest, BubbleTappedWhileGrowingDoesNotStayBehind) {
    makeCharacter("hello");
    character->startTalkAction();
    // 55 steps cover the hops, and half the growing time leaves the bubble visible but not yet
    // open, with the state still GO_TALK.
    steps(55 + StageCharacter::kBubbleGrowSteps / 2);
    ASSERT_EQ(character->getState(), StageCharacter::GO_TALK);
    ASSERT_TRUE(character->getTalkFrame()->isVisible());
    tap(character->getTalkFrame());
    // Checked without another behaviour step, so the tap itself has to end the state and hide
    // every part of the bubble.
    EXPECT_EQ(character->getState(), StageCharacter::IDLE);
    EXPECT_FALSE(bubbleShown());
}

TEST_F(StageCharacterTest, SectionWalksTakeNinetyStepsEachWay) {
    struct Case {
        bool right;
        float offX;
        int outFace;
        float inFromX;
        int inFace;
    };
    // The two ends, 740 and -100, lie 420 points either side of the centre at 320. Leaving to the
    // right is followed by entering from the left, so the character faces the same way in both
    // walks.
    const Case cases[] = {{true, 740, CharacterBtn::FACE_RIGHT, -100, CharacterBtn::FACE_RIGHT},
                          {false, -100, CharacterBtn::FACE_LEFT, 740, CharacterBtn::FACE_LEFT}};
    makeCharacter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        int outDone = 0;
        // The callback keeps a reference to the counter, which therefore has to live until the
        // walk is over.
        character->moveOut(c.right, [&] { ++outDone; });
        EXPECT_EQ(visibleType(), c.outFace);
        steps(StageCharacter::kSectionWalkSteps - 1);
        // One step early nothing may be reported yet; the next step both reaches the end point and
        // runs the callback.
        EXPECT_EQ(outDone, 0);
        steps(1);
        EXPECT_EQ(outDone, 1);
        EXPECT_EQ(character->getBtn()->getPosition(), floe::Vec2(c.offX, 921.5f));

        // Back in from the opposite side.
        int inDone = 0;
        // The argument names the side the character comes from, hence the negation: after leaving
        // to the right it enters from the left at -100, facing right.
        character->moveIn(!c.right, [&] { ++inDone; });
        EXPECT_EQ(character->getBtn()->getPositionX(), c.inFromX);
        EXPECT_EQ(visibleType(), c.inFace);
        steps(StageCharacter::kSectionWalkSteps);
        EXPECT_EQ(inDone, 1);
        EXPECT_EQ(character->getBtn()->getPosition(), kCentre);
        EXPECT_EQ(character->getState(), StageCharacter::IDLE);
        // A few idle steps more show that neither callback runs a second time.
        steps(5);
        EXPECT_EQ(outDone, 1);
        EXPECT_EQ(inDone, 1);
    }
}

TEST_F(StageCharacterTest, WalkOffCutsARunningStuntShort) {
    makeCharacter();
    // The jump is chosen because its 60 frames leave plenty of time to interrupt it after ten
    // steps.
    RandomUtil::mt.seed(seedWhere([](std::mt19937& g) { return g() % 4 == 2; })); // the 1 s jump
    tap(character->getBtn());
    steps(10);
    ASSERT_TRUE(character->getBtn()->isActing());
    character->moveOut(true, [] {});
    steps(1);
    // One step into the walk the stunt must be gone, since a running stunt freezes the behaviour
    // and would hold the walk up.
    EXPECT_FALSE(character->getBtn()->isActing());
    EXPECT_EQ(visibleType(), CharacterBtn::FACE_RIGHT);
    // The walk plus another 60 steps lasts well beyond the moment the jump would have ended by
    // itself.
    steps(StageCharacter::kSectionWalkSteps + 60);
    // The stunt's ending no longer swaps the picture back.
    EXPECT_EQ(character->getBtn()->getPositionX(), 740);
    // Once the walk has ended the standing picture is shown, even though the character is off the
    // screen.
    EXPECT_EQ(visibleType(), CharacterBtn::NORMAL_IMAGE);
}

} // namespace
} // namespace stageselecttest
