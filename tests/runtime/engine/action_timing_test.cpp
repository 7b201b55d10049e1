// When actions finish and when callbacks run, in fixed 1/60 s frames. The rule: an action of total
// duration d is done in the first frame whose accumulated time reaches d (within 1e-4 s), with the
// time left over in a frame passed on to what follows.

#include "action_test_support.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace floe::test {
namespace {

// The action comes from a function, so each test builds its own while it runs and not when the
// table is set up.
struct TimingCase {
    std::string name;
    std::function<FiniteTimeAction*()> make;
    int doneInFrame;
};

// GoogleTest finds this by overload and uses it to show the parameter; otherwise it would dump the
// raw bytes of the struct.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

// Chains equal delays through the vector form of create, which takes a number of parts known only
// at run time.
FiniteTimeAction* delays(int count, float each) {
    std::vector<FiniteTimeAction*> parts;
    for (int i = 0; i < count; ++i)
        parts.push_back(DelayTime::create(each));
    return Sequence::create(parts);
}

// The seal's intro hop: two spawns of a jump with a sideways wobble and a tilt, 0.6 s.
FiniteTimeAction* introHop() {
    const Vec2 p(100, 100);
    // One value serves as both the sideways offset and the tilt in degrees, and the second half
    // mirrors the first. The two 0.15 s steps fill the 0.3 s of the jump, so a half lasts 0.3 s
    // and the whole 36 frames.
    auto half = [&](float side) {
        return Spawn::create(
            JumpTo::create(0.3f, p, 60, 1),
            Sequence::create(MoveBy::create(0.15f, Vec2(side, 0)), MoveBy::create(0.15f, Vec2(-side, 0))),
            Sequence::create(RotateTo::create(0.15f, side), RotateTo::create(0.15f, 0)));
    };
    return Sequence::create(half(-15), half(15));
}

class ActionTimingTable : public ActionFixture, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTimingTable, FinishesInTheFrameThatReachesItsDuration) {
    // A null action would fail here with a clear message instead of being handed to the manager.
    FiniteTimeAction* action = GetParam().make();
    ASSERT_NE(action, nullptr);
    run(action);
    // Frames count from 1, and -1 comes back if the action is still there after 1000 frames, so a
    // hang shows up as a failed comparison.
    EXPECT_EQ(runUntilDone(), GetParam().doneInFrame);
}

// The expected frame is the total duration times 60, rounded up, and at least 1, since even an
// action without duration is done only once it is stepped. Five parts of 0.01 s make 0.05 s, hence
// frame 3. The names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionTimingTable,
    ::testing::Values(
        TimingCase{"Sequence_015_then_04",
                   [] {
                       return Sequence::create(MoveBy::create(0.15f, Vec2(1, 0)),
                                               MoveBy::create(0.4f, Vec2(0, 1)));
                   },
                   33},
        TimingCase{"SingleMove_03", [] { return MoveTo::create(0.3f, Vec2(5, 5)); }, 18},
        TimingCase{"JumpTo_06", [] { return JumpTo::create(0.6f, Vec2(5, 5), 80, 1); }, 36},
        TimingCase{"Spawn_TakesTheLongest",
                   [] { return Spawn::create(MoveBy::create(0.1f, Vec2(1, 1)), ScaleTo::create(0.3f, 2)); },
                   18},
        TimingCase{"Repeat_3x01", [] { return Repeat::create(DelayTime::create(0.1f), 3); }, 18},
        // Parts shorter than a frame: without carried-over time each would cost a whole frame.
        TimingCase{"Sequence_FiveShortParts", [] { return delays(5, 0.01f); }, 3},
        TimingCase{"Repeat_FiveShortRounds", [] { return Repeat::create(DelayTime::create(0.01f), 5); }, 3},
        TimingCase{"Repeat_OfSequences",
                   [] {
                       return Repeat::create(
                           Sequence::create(DelayTime::create(0.1f), DelayTime::create(0.15f)), 2);
                   },
                   30},
        TimingCase{"Click_025_WithCallback",
                   [] {
                       return Sequence::create(ScaleTo::create(0.15f, 1.1f), ScaleTo::create(0.1f, 1.0f),
                                               CallFunc::create([] {}));
                   },
                   15},
        TimingCase{"SpringPad_125",
                   [] {
                       // 0.15 + 0.4 + 0.15 + 4 * 0.1 = 1.1 s, which is 66 frames; the callback
                       // adds no time.
                       return Sequence::create(
                           ScaleTo::create(0.15f, 1, 2), DelayTime::create(0.4f),
                           ScaleTo::create(0.15f, 1, 0.85f), ScaleTo::create(0.1f, 1, 1.05f),
                           ScaleTo::create(0.1f, 1, 0.95f), ScaleTo::create(0.1f, 1, 1.02f),
                           ScaleTo::create(0.1f, 1, 1), CallFunc::create([] {}));
                   },
                   66},
        TimingCase{"IntroHop_06", [] { return introHop(); }, 36},
        TimingCase{"ZeroDurationMove", [] { return MoveBy::create(0, Vec2(3, 3)); }, 1},
        TimingCase{"OnlyCallbacks",
                   [] { return Sequence::create(CallFunc::create([] {}), CallFunc::create([] {})); }, 1},
        TimingCase{"RepeatZeroTimes", [] { return Repeat::create(DelayTime::create(1), 0); }, 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(ActionFixture, FloatRoundingOfTheFrameTimeCostsNoExtraFrame) {
    // Three float steps of 0.1 s add up to a hair less than 0.3f.
    run(Sequence::create(MoveTo::create(0.3f, Vec2(3, 0)), CallFunc::create([] {})));
    // Steps the manager directly with a coarser time step, so frameCount does not advance here.
    for (int i = 0; i < 3; ++i)
        manager.update(0.1f);
    EXPECT_FALSE(running());
    EXPECT_EQ(node->getPositionX(), 3.0f);
}

TEST_F(ActionFixture, CallbacksRunOnceInTheFrameThatReachesThem) {
    std::vector<int> calls;
    // frame() raises frameCount only after the update returns, so inside a callback the current
    // frame is frameCount + 1. The delays end at 0.15 s (frame 9) and 0.55 s (frame 33), and the
    // last callback follows in that same frame.
    run(Sequence::create(DelayTime::create(0.15f), CallFunc::create([&] { calls.push_back(frameCount + 1); }),
                         DelayTime::create(0.4f), CallFunc::create([&] { calls.push_back(frameCount + 1); }),
                         CallFunc::create([&] { calls.push_back(frameCount + 1); })));
    frames(60);
    EXPECT_EQ(calls, (std::vector<int>{9, 33, 33}));
}

TEST_F(ActionFixture, ScreenSwitchCallbackComesAtThreeQuartersOfASecond) {
    int calledIn = 0, calls = 0;
    run(Sequence::create(DelayTime::create(0.75f), CallFunc::create([&] {
                             calledIn = frameCount + 1;
                             ++calls;
                         })));
    // 0.75 s is frame 45; running twice as long would expose a second call.
    frames(90);
    EXPECT_EQ(calledIn, 45);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionFixture, RepeatForeverCarriesLeftoverTimeIntoTheNextRound) {
    // A round of 0.025 s against frames of 0.0167 s: rounds end at 0.025, 0.05, 0.075, 0.1.
    std::vector<int> perFrame(6, 0);
    // Here frameCount serves as a zero-based index, so the second frame writes to entry 1. Frames
    // end at 0.0167, 0.0333, 0.05, 0.0667, 0.0833 and 0.1 s, which puts the four round ends in
    // entries 1, 2, 4 and 5. If leftover time were dropped, each round would cost two full frames.
    // The vector has six entries, so no more than six frames may be stepped.
    run(RepeatForever::create(
        Sequence::create(DelayTime::create(0.025f), CallFunc::create([&] { ++perFrame[frameCount]; }))));
    frames(6);
    EXPECT_EQ(perFrame, (std::vector<int>{0, 1, 1, 0, 1, 1}));
    EXPECT_TRUE(running());
}

TEST_F(ActionFixture, RepeatForeverOfAnInstantRunsOncePerFrame) {
    int calls = 0;
    // A round takes no time, so it can never use up the time of a frame. One round per frame is
    // the limit that keeps the repeat from looping for ever.
    run(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    frames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionFixture, BlinkingLabelCyclesEveryOnePointSixSeconds) {
    // fade-in 0.4, delay 0.8, fade-out 0.4, for ever.
    node->setOpacity(0);
    // A round is 24 + 48 + 24 = 96 frames, and the checks fall on its part boundaries.
    run(RepeatForever::create(
        Sequence::create(FadeIn::create(0.4f), DelayTime::create(0.8f), FadeOut::create(0.4f))));
    frames(24);
    EXPECT_EQ(node->getOpacity(), 255);
    frames(72); // 1.6 s: the fade-out just ended
    EXPECT_EQ(node->getOpacity(), 0);
    frames(24); // the second fade-in
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionFixture, ActionAddedByACallbackStartsWithTheNextFrame) {
    RefPtr<Node> other = Node::create();
    // The callback adds an action while the manager is in the middle of its update. It runs in
    // frame 6 and the new move must not be stepped in that frame; frame 7 then gives the first
    // sixth of 60 units, and five more frames finish it.
    run(Sequence::create(DelayTime::create(0.1f),
                         CallFunc::create([&] { run(MoveBy::create(0.1f, Vec2(60, 0)), other.get()); })));
    frames(6);
    EXPECT_EQ(other->getPosition(), Vec2(0, 0));
    frame();
    EXPECT_NEAR(other->getPositionX(), 10.0f, 1e-3f);
    frames(5);
    EXPECT_FALSE(running(other.get()));
    EXPECT_FLOAT_EQ(other->getPositionX(), 60.0f);
}

} // namespace
} // namespace floe::test
