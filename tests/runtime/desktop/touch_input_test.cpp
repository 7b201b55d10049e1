// The one touch the director hears from three sources never has two fingers at once: a scripted
// gesture or an arrow-key flick waits while the mouse button is held, and the mouse is ignored
// while a gesture plays.

#include "host/TouchInput.h"
#include "host_test_support.h"

#include <string>

namespace {

using floe::Director;
using floe::Vec2;
using hostcore::TouchInput;

class TouchInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director& director = Director::getInstance();
        director.reset();
        // Frame pixels and design points coincide, so the points below read in both.
        director.setFrameSize(640, 1136);
        director.setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::SHOW_ALL);
        app.applicationDidFinishLaunching();
        director.mainLoop(1.0f / 60.0f); // the scene starts running
    }
    void TearDown() override { Director::getInstance().reset(); }

    // One frame as the host runs it: the input first, then the director's frame.
    void frame() {
        input.advanceFrame();
        Director::getInstance().mainLoop(1.0f / 60.0f);
    }
    std::string heard() const {
        std::string phases;
        for (const host_test::HeardTouch& t : app.touches)
            phases += t.phase;
        return phases;
    }

    host_test::RecordingApplication app;
    TouchInput input;
};

TEST_F(TouchInputTest, AGestureWaitsWhileTheMouseIsHeldAndPlaysOnceItIsReleased) {
    input.mouseDown(Vec2(100, 900));
    input.queueGesture(hostcore::makeTap(Vec2(300, 500)));
    input.queueGesture(hostcore::makeFlick(hostcore::FlickDirection::LEFT));
    for (int i = 0; i < 5; ++i)
        frame();
    input.mouseMoved(Vec2(120, 900));
    EXPECT_EQ(heard(), "bm") << "a gesture started under the held mouse";
    EXPECT_TRUE(input.isBusy());

    input.mouseUp(Vec2(120, 900));
    for (int i = 0; i < 10; ++i)
        frame();
    // The tap, then the flick: down, two moves, up.
    EXPECT_EQ(heard(), "bme"
                       "be"
                       "bmme");
    ASSERT_EQ(app.touches.size(), 9u);
    EXPECT_EQ(app.touches[3].at, Vec2(300, 500));
    EXPECT_FALSE(input.isBusy());
}

TEST_F(TouchInputTest, TheMouseIsIgnoredWhileAGesturePlays) {
    input.queueGesture(hostcore::makeSwipe(Vec2(100, 500), Vec2(300, 500), 3));
    frame(); // down
    input.mouseDown(Vec2(600, 100));
    frame();
    input.mouseMoved(Vec2(610, 100));
    frame();
    input.mouseUp(Vec2(610, 100));
    EXPECT_FALSE(input.isMouseDown());
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(heard(), "bmmme") << "the mouse reached the director during the swipe";
    for (const host_test::HeardTouch& t : app.touches)
        EXPECT_EQ(t.at.y, 500) << t.phase << " at x " << t.at.x;

    // Once the gesture is over the mouse is the finger again.
    input.mouseDown(Vec2(600, 100));
    input.mouseUp(Vec2(600, 100));
    EXPECT_EQ(heard(), "bmmme"
                       "be");
}

} // namespace
