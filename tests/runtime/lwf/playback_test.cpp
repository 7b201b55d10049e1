// The play head: when frames are shown and events fire, stopping and playing, looping, handlers,
// the fit into the screen and what an object shows between its key frames.

#include "lwf/LWF.h"
#include "lwf_test_support.h"

#include <gmock/gmock.h>
#include <vector>

namespace floe::lwf::test {
namespace {

using ::testing::ElementsAre;

constexpr float kTick = 1.0f / 60.0f;

// Records "name@frame" for every event it hears.
struct EventLog {
    std::vector<std::string> entries;
    void listen(LWF& lwf, const std::string& name) {
        lwf.AddEventHandler(name, [this, name](Movie* movie, Button* button) {
            EXPECT_EQ(button, nullptr);
            entries.push_back(name + "@" + std::to_string(movie->getCurrentFrame()));
        });
    }
};

LWF make(const std::string& body, int frames = 10, const std::string& end = "stop",
         const std::string& fps = "60") {
    return LWF(parseOrFail(animation(body, frames, end, fps)));
}

// Ticks of 1/60 s until the log has `count` entries; the number of ticks it took.
int ticksUntil(LWF& lwf, const EventLog& log, size_t count, int limit = 1000) {
    for (int tick = 1; tick <= limit; ++tick) {
        lwf.Exec(kTick);
        if (log.entries.size() >= count)
            return tick;
    }
    return -1;
}

TEST(LwfPlayback, EventsFireInTheTickThatFirstShowsTheirFrame) {
    struct Case {
        const char* fps;
        int frame;
        int tick; // the 1/60 s tick that shows the frame
    } cases[] = {{"60", 0, 1}, {"60", 1, 2}, {"60", 9, 10}, {"30", 1, 3}, {"30", 9, 19}, {"20", 3, 10}};
    for (const Case& c : cases) {
        LWF lwf =
            make("    <event frame=\"" + std::to_string(c.frame) + "\" name=\"e\"/>\n", 10, "stop", c.fps);
        EventLog log;
        log.listen(lwf, "e");
        EXPECT_EQ(ticksUntil(lwf, log, 1), c.tick) << c.fps << " fps, frame " << c.frame;
        EXPECT_THAT(log.entries, ElementsAre("e@" + std::to_string(c.frame)));
    }
}

TEST(LwfPlayback, StopMovieAtItsEndHoldsTheLastFrameAndFiresNothingMore) {
    LWF lwf = make("    <event frame=\"9\" name=\"finish\"/>\n");
    EventLog log;
    log.listen(lwf, "finish");
    for (int i = 0; i < 100; ++i)
        lwf.Exec(kTick);
    EXPECT_THAT(log.entries, ElementsAre("finish@9"));
    EXPECT_EQ(lwf.GetRootMovie().getCurrentFrame(), 9);
    EXPECT_FALSE(lwf.GetRootMovie().isPlaying());
    // Playing again at the end stays at the end.
    lwf.PlayMovie("_root");
    lwf.Exec(kTick);
    lwf.Exec(kTick);
    EXPECT_EQ(lwf.GetRootMovie().getCurrentFrame(), 9);
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST(LwfPlayback, LoopingMovieRefiresItsFirstFrame) {
    LWF lwf =
        make("    <event frame=\"0\" name=\"start\"/>\n    <event frame=\"3\" name=\"end\"/>\n", 4, "loop");
    EventLog log;
    log.listen(lwf, "start");
    log.listen(lwf, "end");
    for (int i = 0; i < 9; ++i)
        lwf.Exec(kTick);
    EXPECT_THAT(log.entries, ElementsAre("start@0", "end@3", "start@0", "end@3", "start@0"));
}

TEST(LwfPlayback, LongUpdatesLandWhereTheClockSaysAndSkipUnseenRounds) {
    // 1000 fps: one 1/60 s tick is 16 frames (one round and a half of this movie).
    LWF lwf = make("    <event frame=\"0\" name=\"start\"/>\n    <event frame=\"9\" name=\"end\"/>\n", 10,
                   "loop", "1000");
    EventLog log;
    log.listen(lwf, "start");
    log.listen(lwf, "end");
    lwf.Exec(kTick); // frame 0
    lwf.Exec(kTick); // 16 frames on: 9, 0, ..., 6
    EXPECT_EQ(lwf.GetRootMovie().getCurrentFrame(), 6);
    EXPECT_THAT(log.entries, ElementsAre("start@0", "end@9", "start@0"));

    // Days of clock time over a movie of two billion frames: rounds are skipped, not walked, and
    // the play head lands exactly where the clock says.
    LWF big = make("    <event frame=\"5\" name=\"end\"/>\n", 2000000000, "loop", "1000");
    EventLog bigLog;
    bigLog.listen(big, "end");
    big.Exec(kTick);
    big.Exec(1e7f); // 1e10 frames: five rounds
    EXPECT_EQ(big.GetRootMovie().getCurrentFrame(), 0);
    EXPECT_THAT(bigLog.entries, ElementsAre("end@5"));
}

TEST(LwfPlayback, StoppedMovieStandsStillAndResumesWhereItStopped) {
    LWF lwf = make("");
    lwf.Exec(kTick); // frame 0
    lwf.Exec(kTick); // frame 1
    EXPECT_TRUE(lwf.StopMovie("_root"));
    for (int i = 0; i < 20; ++i)
        lwf.Exec(kTick);
    EXPECT_EQ(lwf.GetRootMovie().getCurrentFrame(), 1);
    EXPECT_TRUE(lwf.PlayMovie("_root"));
    lwf.Exec(kTick);
    EXPECT_EQ(lwf.GetRootMovie().getCurrentFrame(), 2);
}

TEST(LwfPlayback, StoppedBeforeTheFirstTickStartsFromFrameZeroWhenPlayed) {
    LWF lwf = make("    <event frame=\"0\" name=\"e\"/>\n");
    EventLog log;
    log.listen(lwf, "e");
    lwf.StopMovie("_root");
    for (int i = 0; i < 5; ++i)
        lwf.Exec(kTick);
    EXPECT_TRUE(log.entries.empty());
    lwf.PlayMovie("_root");
    lwf.Exec(kTick);
    EXPECT_THAT(log.entries, ElementsAre("e@0"));
}

TEST(LwfPlayback, UnknownMovieNamesChangeNothing) {
    LWF lwf = make("");
    EXPECT_FALSE(lwf.StopMovie("hero"));
    EXPECT_EQ(lwf.GetMovie("hero"), nullptr);
    EXPECT_TRUE(lwf.GetRootMovie().isPlaying());
    EXPECT_FALSE(lwf.PlayMovie(""));
}

TEST(LwfPlayback, HandlerThatStopsTheMovieDropsTheFramesStillDue) {
    LWF lwf = make("    <event frame=\"2\" name=\"halt\"/>\n    <event frame=\"3\" name=\"later\"/>\n");
    EventLog log;
    lwf.AddEventHandler("halt", [&](Movie*, Button*) { lwf.StopMovie("_root"); });
    log.listen(lwf, "later");
    lwf.Exec(kTick);
    lwf.Exec(1.0f); // a long frame: many frames due at once
    EXPECT_EQ(lwf.GetRootMovie().getCurrentFrame(), 2);
    EXPECT_TRUE(log.entries.empty());
}

TEST(LwfPlayback, HandlersRunInOrderAndRemovedOnesStaySilent) {
    LWF lwf = make("    <event frame=\"0\" name=\"e\"/>\n    <event frame=\"1\" name=\"e\"/>\n");
    std::vector<std::string> calls;
    int second = -1;
    const int first = lwf.AddEventHandler("e", [&](Movie*, Button*) {
        calls.push_back("first");
        lwf.RemoveEventHandler("e", second); // removed mid-delivery: not called even now
    });
    second = lwf.AddEventHandler("e", [&](Movie*, Button*) { calls.push_back("second"); });
    const int third = lwf.AddEventHandler("e", [&](Movie*, Button*) { calls.push_back("third"); });
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    EXPECT_EQ(lwf.CountEventHandlers("e"), 3u);

    lwf.Exec(kTick);
    EXPECT_THAT(calls, ElementsAre("first", "third"));
    EXPECT_EQ(lwf.CountEventHandlers("e"), 2u);

    EXPECT_TRUE(lwf.RemoveEventHandler("e", first));
    EXPECT_FALSE(lwf.RemoveEventHandler("e", first));     // already gone
    EXPECT_FALSE(lwf.RemoveEventHandler("other", third)); // right id, wrong name
    lwf.Exec(kTick);
    EXPECT_THAT(calls, ElementsAre("first", "third", "third"));
}

TEST(LwfPlayback, HandlerMayRemoveItself) {
    LWF lwf = make("    <event frame=\"0\" name=\"e\"/>\n    <event frame=\"1\" name=\"e\"/>\n");
    int calls = 0;
    int id = -1;
    id = lwf.AddEventHandler("e", [&](Movie*, Button*) {
        ++calls;
        lwf.RemoveEventHandler("e", id);
    });
    lwf.Exec(kTick);
    lwf.Exec(kTick);
    EXPECT_EQ(calls, 1);
}

TEST(LwfPlayback, FitForHeightScalesUniformlyAndCentresAcross) {
    struct Case {
        float width, height;
        float scale, offsetX;
    } cases[] = {
        {320, 568, 1.0f, 0.0f},   // the stage's own size
        {640, 1136, 2.0f, 0.0f},  // twice as large
        {800, 1136, 2.0f, 80.0f}, // wider screen: bars either side
        {320, 284, 0.5f, 80.0f},  // smaller
    };
    for (const Case& c : cases) {
        LWF lwf = make(
            "    <object texture=\"ball\"><key frame=\"0\" x=\"100\" y=\"68\" scale=\"1.5\"/></object>\n");
        lwf.FitForHeight(c.width, c.height);
        EXPECT_FLOAT_EQ(lwf.GetScale(), c.scale);
        EXPECT_FLOAT_EQ(lwf.GetOffsetX(), c.offsetX);
        const DisplayState s = lwf.GetDisplayStates().at(0);
        // Stage y grows down from the top; the node's y grows up from the bottom.
        EXPECT_FLOAT_EQ(s.x, c.offsetX + 100.0f * c.scale);
        EXPECT_FLOAT_EQ(s.y, (568.0f - 68.0f) * c.scale);
        EXPECT_FLOAT_EQ(s.scaleX, 1.5f * c.scale);
    }
}

TEST(LwfPlayback, ObjectsInterpolateBetweenKeysWithTheirEase) {
    LWF lwf = make("    <object texture=\"ball\">\n"
                   "      <key frame=\"2\" x=\"0\" y=\"0\" alpha=\"0\"/>\n"
                   "      <key frame=\"6\" x=\"40\" y=\"0\" alpha=\"1\" rotation=\"-90\" ease=\"in\"/>\n"
                   "      <key frame=\"8\" x=\"80\" ease=\"hold\"/>\n"
                   "      <key frame=\"9\" x=\"200\" scale=\"3\"/>\n"
                   "    </object>\n");
    struct Expect {
        int frame;
        bool visible;
        float x, alpha, rotation;
    } expected[] = {
        {0, false, 0, 0, 0},      // before its first key: hidden
        {2, true, 0, 0, 0},       // at its first key
        {4, true, 20, 0.5f, -45}, // linear halfway
        {7, true, 50, 1, -90},    // ease in: a quarter of the way after half the time
        {8, true, 80, 1, -90},    // hold: keeps the value until the next key
        {9, true, 200, 1, -90},   // the last key, held to the end
    };
    int frame = -1;
    for (const Expect& e : expected) {
        while (frame < e.frame) {
            lwf.Exec(kTick);
            ++frame;
        }
        ASSERT_EQ(lwf.GetRootMovie().getCurrentFrame(), e.frame);
        const DisplayState s = lwf.GetDisplayStates().at(0);
        EXPECT_EQ(s.visible, e.visible) << "frame " << e.frame;
        if (!e.visible)
            continue;
        EXPECT_NEAR(s.x, e.x, 1e-4) << "frame " << e.frame;
        EXPECT_NEAR(s.alpha, e.alpha, 1e-4) << "frame " << e.frame;
        EXPECT_NEAR(s.rotation, e.rotation, 1e-4) << "frame " << e.frame;
    }
    EXPECT_FLOAT_EQ(lwf.GetDisplayStates().at(0).scaleX, 3.0f);
}

TEST(LwfPlayback, ReplacingTheStringEntryChangesTheBitmapATextureDraws) {
    LWF lwf = make("");
    Data& data = lwf.GetData();
    const int ball = data.findTexture("ball");
    EXPECT_EQ(lwf.GetBitmapFile(ball), "ball.png");
    data.strings[data.stringMap.at("ball.png")] = "other.png";
    EXPECT_EQ(lwf.GetBitmapFile(ball), "other.png");
    EXPECT_EQ(lwf.GetBitmapFile(data.findTexture("bar")), "bar.png");
}

} // namespace
} // namespace floe::lwf::test
