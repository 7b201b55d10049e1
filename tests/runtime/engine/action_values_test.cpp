// What the actions do to the node along the way and where they leave it.

#include "action_test_support.h"

#include <cmath>

namespace floe::test {
namespace {

// Halfway values are compared with a tolerance, end points exactly: a move has to land on the
// given point and not on a sum of rounded steps.
TEST_F(ActionFixture, MovesEndExactlyOnTheirEndPoint) {
    node->setPosition(10.3f, 20.7f);
    run(Sequence::create(MoveTo::create(0.3f, Vec2(123.45f, -67.89f)),
                         MoveBy::create(0.2f, Vec2(0.1f, 0.2f))));
    frames(9);
    EXPECT_NEAR(node->getPositionX(), (10.3f + 123.45f) / 2, 1e-3f);
    frames(9);
    EXPECT_EQ(node->getPosition(), Vec2(123.45f, -67.89f));
    frames(12);
    // The expected value is the same float addition the second move makes from the first one's end
    // point, which is why an exact comparison can hold.
    EXPECT_EQ(node->getPosition(), Vec2(123.45f + 0.1f, -67.89f + 0.2f));
}

TEST_F(ActionFixture, JumpToArcsAndLandsExactlyOnTheEndPoint) {
    node->setPosition(10.3f, 20.7f);
    const Vec2 end(123.45f, -67.89f);
    run(JumpTo::create(0.3f, end, 60, 1));
    frames(9); // halfway: the top of the arc above the middle of the line
    EXPECT_NEAR(node->getPositionX(), (10.3f + end.x) / 2, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), (20.7f + end.y) / 2 + 60, 1e-3f);
    frames(9);
    EXPECT_FALSE(running());
    EXPECT_EQ(node->getPosition(), end);
}

TEST_F(ActionFixture, JumpByInPlaceHopsEachJumpAndComesBack) {
    node->setPosition(50, 50);
    // A hop peaks after 7.5 frames, between two steps, so the highest sampled value stays just
    // below 75. On a parabolic arc it is 4 * 75 * 7/15 * 8/15 = 74.67, within the tolerance of
    // 0.5.
    run(JumpBy::create(1.0f, Vec2(), 75, 4)); // four hops of 0.25 s = 15 frames
    float highest = 0;
    for (int i = 1; i <= 60; ++i) {
        frame();
        highest = std::max(highest, node->getPositionY() - 50);
        if (i % 15 == 0) {
            EXPECT_NEAR(node->getPositionY(), 50.0f, 1e-3f) << "landing of hop " << i / 15;
        }
    }
    EXPECT_NEAR(highest, 75.0f, 0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(50, 50));
}

TEST_F(ActionFixture, MovesAndJumpsInASpawnAddUp) {
    // A hop in place together with a sideways wobble: both must show.
    const Vec2 p(100, 100);
    node->setPosition(p);
    // Both actions change the position in the same frame, so neither may simply overwrite it with
    // its own path. After 9 frames the jump is at its top (+60) and the wobble at its far end
    // (-15), which gives (85, 160).
    run(Spawn::create(JumpTo::create(0.3f, p, 60, 1), Sequence::create(MoveBy::create(0.15f, Vec2(-15, 0)),
                                                                       MoveBy::create(0.15f, Vec2(15, 0)))));
    frames(9);
    EXPECT_NEAR(node->getPositionX(), 85.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 160.0f, 1e-3f);
    frames(9);
    EXPECT_NEAR(node->getPositionX(), 100.0f, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 100.0f, 1e-3f);
}

TEST_F(ActionFixture, ScaleToAndScaleBy) {
    node->setScale(0.95f);
    run(Sequence::create(ScaleTo::create(0.1f, 0.8f), ScaleTo::create(0.3f, 1.0f, 0.4f),
                         ScaleBy::create(0.2f, 2.0f, 3.0f)));
    frames(6);
    EXPECT_EQ(node->getScaleX(), 0.8f);
    // The second scale starts from the 0.8 the first one left on both axes: x is (0.8 + 1.0) / 2 =
    // 0.9 and y is (0.8 + 0.4) / 2 = 0.6.
    frames(9); // halfway through the second
    EXPECT_NEAR(node->getScaleX(), 0.9f, 1e-4f);
    EXPECT_NEAR(node->getScaleY(), 0.6f, 1e-4f);
    frames(9); // the next one has started, with the few microseconds left of this frame
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.4f);
    frames(12);
    // ScaleBy multiplies what it finds: 1.0 * 2 and 0.4 * 3.
    EXPECT_FLOAT_EQ(node->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1.2f);
}

struct RotateCase {
    float from, to, halfway;
};

class RotateToWay : public ActionFixture, public ::testing::WithParamInterface<RotateCase> {};

// The halfway angle shows which way the turn went, and the final check that the node ends on the
// angle as given, not on an equivalent one. From 350 to 10 it passes 360 on its way to 370, yet
// must read 10 at the end.
TEST_P(RotateToWay, TakesTheShorterWayAndEndsOnTheAngle) {
    const RotateCase c = GetParam();
    node->setRotation(c.from);
    run(RotateTo::create(0.2f, c.to));
    frames(6);
    EXPECT_NEAR(node->getRotation(), c.halfway, 1e-3f);
    frames(6);
    EXPECT_EQ(node->getRotation(), c.to);
}

// From 10 to 350 it goes back through 0. A half turn, where both ways are equally long, goes in
// the positive direction. From 720, a full-turn multiple, 90 is 45 degrees further at halfway:
// 765.
INSTANTIATE_TEST_SUITE_P(Cases, RotateToWay,
                         ::testing::Values(RotateCase{0, -15, -7.5f}, RotateCase{-15, 0, -7.5f},
                                           RotateCase{350, 10, 360}, RotateCase{10, 350, 0},
                                           RotateCase{0, 180, 90}, RotateCase{720, 90, 765}));

TEST_F(ActionFixture, RotateByTurnsTheFullAmount) {
    // Unlike RotateTo, the -270 is not shortened to +90: 24 frames in the middle lead from 135
    // through 0 to -135.
    run(Sequence::create(RotateBy::create(0.2f, 135), RotateBy::create(0.4f, -270),
                         RotateBy::create(0.2f, 135)));
    frames(12);
    EXPECT_FLOAT_EQ(node->getRotation(), 135.0f);
    frames(12);
    EXPECT_NEAR(node->getRotation(), 0.0f, 1e-3f); // halfway back through -270
    frames(24);
    EXPECT_FLOAT_EQ(node->getRotation(), 0.0f);
}

TEST_F(ActionFixture, FadesGoFromTheCurrentOpacity) {
    node->setOpacity(0);
    run(Sequence::create(FadeIn::create(0.2f), FadeTo::create(0.2f, 100), FadeOut::create(0.2f)));
    frames(6);
    // Halfway is 127.5 while the opacity is a whole number, so one unit either way is accepted.
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    frames(6);
    EXPECT_EQ(node->getOpacity(), 255);
    // FadeTo sets out from the 255 that FadeIn reached, so the start value is taken when a part
    // begins, not when the sequence is built.
    frames(12);
    EXPECT_EQ(node->getOpacity(), 100);
    frames(12);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionFixture, FadingLeavesVisibilityAlone) {
    node->setVisible(false);
    node->setOpacity(0);
    run(FadeIn::create(0.1f));
    frames(6);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionFixture, RepeatedMoveByKeepsGoingAndForeverArrowsStayPut) {
    run(Repeat::create(MoveBy::create(0.1f, Vec2(10, 0)), 3));
    frames(18);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30.0f);

    RefPtr<Node> arrow = Node::create();
    arrow->setPosition(10, 0);
    // The offsets 3 - 6 + 3 cancel out, so a round of 2 s ends where it began.
    run(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(3, 0)),
                                               MoveBy::create(1.0f, Vec2(-6, 0)),
                                               MoveBy::create(0.5f, Vec2(3, 0)))),
        arrow.get());
    frames(30);
    EXPECT_NEAR(arrow->getPositionX(), 13.0f, 1e-3f);
    // 90 frames finish the first round. The tolerance is wider than before because rounding can
    // add up over eleven rounds.
    frames(90 + 10 * 120); // ten more rounds of 2 s
    EXPECT_NEAR(arrow->getPositionX(), 10.0f, 1e-2f);
}

TEST_F(ActionFixture, ClonesRunIndependently) {
    Sequence* original = Sequence::create(MoveBy::create(0.1f, Vec2(5, 0)), ScaleTo::create(0.1f, 2));
    RefPtr<Node> other = Node::create();
    run(original);
    // The clone is taken when the original is already running but before its first step; both then
    // advance in the same frames on different nodes.
    run(original->clone(), other.get());
    frames(12);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.0f);
    EXPECT_FLOAT_EQ(other->getPositionX(), 5.0f);
    EXPECT_EQ(other->getScale(), 2.0f);
    // Cloning after the original has finished must still give the full duration.
    EXPECT_EQ(original->clone()->getDuration(), original->getDuration());
}

} // namespace
} // namespace floe::test
