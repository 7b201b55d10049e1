// The host end to end, headless: scripted gestures, arrow-key flicks, mouse events and the back key
// arrive at the scene in design coordinates for a phone-shaped and a tablet-shaped window (the two
// resolution policies); waits take the frames they say; resizing and minimising are followed.

#include "engine/core/BackgroundWork.h"
#include "host_test_support.h"
#include "jni/JniHelper.h"

#include <SDL_image.h>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using desktop::DesktopHost;
using floe::Director;
using floe::ResolutionPolicy;
using floe::Vec2;
using host_test::HeardTouch;

class HostInputTest : public ::testing::Test {
protected:
    // The director is one instance shared by the whole process, so its state is cleared on both
    // sides of a test. Tests that open a second host, or loop over several, reset it again
    // themselves, because this runs once per test.
    void SetUp() override { Director::getInstance().reset(); }
    void TearDown() override { Director::getInstance().reset(); }

    host_test::TempDir mDir;
};

// Compares phase by phase and point by point. The size assertion keeps the indexing in range, but
// it only leaves this helper: the calling test carries on. The tolerance allows for the rounding
// of pixels scaled to design points.
void expectTouches(const std::vector<HeardTouch>& heard, const std::vector<HeardTouch>& expected) {
    ASSERT_EQ(heard.size(), expected.size());
    for (size_t i = 0; i < heard.size(); ++i) {
        EXPECT_EQ(heard[i].phase, expected[i].phase) << "touch " << i;
        EXPECT_NEAR(heard[i].at.x, expected[i].at.x, 1e-3) << "touch " << i;
        EXPECT_NEAR(heard[i].at.y, expected[i].at.y, 1e-3) << "touch " << i;
    }
}

// A window size with the policy used in it and what follows from the two for a 640 x 1136 design.
struct WindowCase {
    int width, height;
    ResolutionPolicy policy;
    // Under SHOW_ALL the design's own 640. Under FIXED_HEIGHT the height of 1136 is kept and the
    // width follows the window: 1536 * 1136 / 2048 = 852.
    float visibleWidth;
    float flickX; // the board middle: visible width / 2 - 0.5
};
const WindowCase kWindows[] = {
    {450, 800, ResolutionPolicy::SHOW_ALL, 640, 319.5f},
    {1536, 2048, ResolutionPolicy::FIXED_HEIGHT, 852, 425.5f},
};

// The swipe's two moves split the way evenly: from (100, 200) to (300, 500) they land on (200,
// 350) and (300, 500), and the finger lifts where the last one ended. The arrow key makes a
// gesture of the same shape from the board middle, two moves of 30 points to the left.
TEST_F(HostInputTest, AScriptedSwipeAndAnArrowFlickArriveInDesignCoordinatesUnderBothPolicies) {
    const std::string script = mDir.write("swipe.txt", "wait 2\n"
                                                       "swipe 100 200 300 500 2\n"
                                                       "key left\n"
                                                       "quit\n");
    for (const WindowCase& w : kWindows) {
        SCOPED_TRACE(std::to_string(w.width) + "x" + std::to_string(w.height));
        // SetUp ran once for the whole loop, so the second window would otherwise start with the
        // first one's view and scene.
        Director::getInstance().reset();
        auto options = host_test::headlessOptions(w.width, w.height);
        options.scriptFile = script;
        DesktopHost host(options);
        std::string error;
        ASSERT_TRUE(host.open(error)) << error;
        host_test::RecordingApplication app(w.policy);
        EXPECT_EQ(host.run(app), 0);

        EXPECT_EQ(Director::getInstance().getResolutionPolicy(), w.policy);
        EXPECT_FLOAT_EQ(Director::getInstance().getVisibleSize().width, w.visibleWidth);
        const float fx = w.flickX;
        expectTouches(app.touches, {{'b', {100, 200}},
                                    {'m', {200, 350}},
                                    {'m', {300, 500}},
                                    {'e', {300, 500}},
                                    {'b', {fx, 540.5f}},
                                    {'m', {fx - 30, 540.5f}},
                                    {'m', {fx - 60, 540.5f}},
                                    {'e', {fx - 60, 540.5f}}});
        // 2 waiting, down + 2 moves + up, and the flick's 4; quit draws no further frame.
        EXPECT_EQ(host.frameCount(), 10);
    }
}

// Positions are window pixels counted from the top left, whereas design coordinates grow upwards.
// The state is derived from the type so that the two agree, as they do in SDL's own events.
SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The mask says the left button is held, as in a real drag.
SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// The repeat count stays 0 from the zero initialisation, which marks a fresh press. A test that
// wants a held key sets it afterwards.
SDL_Event keyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    return e;
}

// Upwards on the screen is a larger design y. In the small window the release is 100 pixels above
// the centre: 568 + 100 / 0.703125 = 710.2222. In the large one it is 1536 pixels above the
// bottom: 1536 * 1136 / 2048 = 852.
TEST_F(HostInputTest, MouseEventsBecomeTheTouchInDesignCoordinates) {
    struct Case {
        int width, height;
        int downX, downY, upX, upY;
        Vec2 down, up;
    };
    // 450 x 800 shows all at 0.703125 with 0.625-pixel bars; 1536 x 2048 fits 1136 points to 2048 pixels.
    const Case cases[] = {
        {450, 800, 225, 400, 225, 300, {320, 568}, {320, 710.2222f}},
        {1536, 2048, 768, 1024, 768, 512, {426, 568}, {426, 852}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Director::getInstance().reset();
        DesktopHost host(host_test::headlessOptions(c.width, c.height));
        std::string error;
        ASSERT_TRUE(host.open(error)) << error;
        // The width tells the two cases apart: only the 1536 pixel window is over 1000.
        host_test::RecordingApplication app(c.width > 1000 ? ResolutionPolicy::FIXED_HEIGHT
                                                           : ResolutionPolicy::SHOW_ALL);
        ASSERT_TRUE(host.launch(app));
        // The three events are queued before a single frame runs, so press, motion and release
        // must come through in that one frame and in this order.
        for (SDL_Event e : {mouseButton(SDL_MOUSEBUTTONDOWN, c.downX, c.downY), mouseMotion(c.upX, c.upY),
                            mouseButton(SDL_MOUSEBUTTONUP, c.upX, c.upY)})
            SDL_PushEvent(&e);
        EXPECT_TRUE(host.runFrame());
        expectTouches(app.touches, {{'b', c.down}, {'m', c.up}, {'e', c.up}});
    }
}

// Plays a session by hand while recording it, then runs the recording as a script in a second host
// and compares phases, points and frame numbers.
TEST_F(HostInputTest, ARecordedMouseDragAndResizeReplayToTheSameTouchesInTheSameFrames) {
    const std::string recording = mDir.file("drag.txt");
    // Declared outside the block because the application that heard the touches ends with it.
    std::vector<HeardTouch> played;
    std::vector<unsigned long> playedFrames;
    {
        // The block destroys the recording host and its application before the file is read and
        // the second host opens.
        auto options = host_test::headlessOptions(450, 800);
        options.recordFile = recording;
        DesktopHost host(options);
        std::string error;
        ASSERT_TRUE(host.open(error)) << error;
        host_test::RecordingApplication app;
        ASSERT_TRUE(host.launch(app));
        // Frame by frame, the events of that frame: a press, a curve with two motions in one frame, a
        // pause, the release in the frame of the last motion; then the window resized, and a click.
        const std::vector<std::vector<SDL_Event>> frames = {
            {},
            {mouseButton(SDL_MOUSEBUTTONDOWN, 100, 600)},
            {mouseMotion(120, 580), mouseMotion(140, 555)},
            {mouseMotion(170, 540)},
            {},
            {},
            {mouseMotion(200, 545), mouseButton(SDL_MOUSEBUTTONUP, 200, 545)},
            {},
            {},
            {mouseButton(SDL_MOUSEBUTTONDOWN, 300, 300)},
            {mouseButton(SDL_MOUSEBUTTONUP, 300, 300)},
            {},
        };
        // The index is the frame number, which the recorded waits are counted from: the press in
        // frame 1 follows a wait of 1, and the motion in frame 6 follows the one in frame 3 with a
        // wait of 3.
        for (size_t i = 0; i < frames.size(); ++i) {
            for (SDL_Event e : frames[i])
                SDL_PushEvent(&e);
            // Frame 8 has no mouse events of its own. The resize falls two frames after the
            // release and one before the click, hence the wait of 2 before it and of 1 after it.
            if (i == 8) {
                // The window gets its new size before the event is queued; the event's own size
                // fields stay zero.
                SDL_SetWindowSize(host.window(), 600, 800);
                SDL_Event resized{};
                resized.type = SDL_WINDOWEVENT;
                resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
                SDL_PushEvent(&resized);
            }
            ASSERT_TRUE(host.runFrame());
        }
        played = app.touches;
        playedFrames = app.touchFrames;
    }
    // The whole file is read into one string so that the expected part can be searched for as a
    // block, whatever stands around it. The click at (300, 300) comes out as 320 710 since 600 x
    // 800 pixels show 1136 points in 800: 568 + 100 * 1136 / 800 = 710.
    std::ifstream in(recording);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 450 x 800 shows the 640 x 1136 design at 0.703125 a point; the click after the resize is a tap.
    EXPECT_NE(text.find("# recorded in a 450 x 800 window\n"
                        "wait 1\n"
                        "down 142.22223 283.55554\n"
                        "wait 1\n"
                        "move 199.11111 347.55554\n"
                        "wait 1\n"
                        "move 241.77777 368.8889\n"
                        "wait 3\n"
                        "move 284.44446 361.77777\n"
                        "up 284.44446 361.77777\n"
                        "wait 2\n"
                        "resize 600 800\n"
                        "wait 1\n"
                        "tap 320 710\n"
                        "wait 1\n"
                        "quit\n"),
              std::string::npos)
        << text;
    // Two motions in one frame are recorded as the frame's last: the earlier one is not replayed.
    ASSERT_EQ(played[1].phase, 'm');
    // Makes sure that entries 1 and 2 really are the two motions of one frame before the first of
    // them is dropped.
    ASSERT_EQ(playedFrames[1], playedFrames[2]);
    // Points and frame numbers are parallel lists, so the same index must go from both.
    played.erase(played.begin() + 1);
    playedFrames.erase(playedFrames.begin() + 1);

    Director::getInstance().reset();
    // Opens at the original 450 x 800, not at the final size: the recording has to do the resize
    // itself.
    auto options = host_test::headlessOptions(450, 800);
    options.scriptFile = recording;
    DesktopHost host(options);
    std::string error;
    ASSERT_TRUE(host.open(error)) << error;
    host_test::RecordingApplication app;
    EXPECT_EQ(host.run(app), 0);
    ASSERT_EQ(app.touches.size(), played.size()) << text;
    for (size_t i = 0; i < played.size(); ++i) {
        EXPECT_EQ(app.touches[i].phase, played[i].phase) << "touch " << i;
        // Exact equality, with no tolerance: the decimals in the recording must read back as the
        // very floats that were heard.
        EXPECT_EQ(app.touches[i].at, played[i].at) << "touch " << i;
        EXPECT_EQ(app.touchFrames[i], playedFrames[i]) << "touch " << i;
    }
    EXPECT_EQ(host.view()->getFrameSize(), floe::Size(600, 800)) << "the replay resized the window";
}

// Up and right are queued together, yet the second flick starts only after the first has lifted;
// otherwise their touches would mix. Each goes two steps of 30 points from (319.5, 540.5), so up
// ends at 600.5 in y and right at 379.5 in x.
TEST_F(HostInputTest, EscapeIsTheBackKeyAndArrowKeysFlickOneAfterAnother) {
    DesktopHost host(host_test::headlessOptions(450, 800));
    std::string error;
    ASSERT_TRUE(host.open(error)) << error;
    host_test::RecordingApplication app;
    ASSERT_TRUE(host.launch(app));
    for (SDL_Event e : {keyDown(SDLK_ESCAPE), keyDown(SDLK_UP), keyDown(SDLK_RIGHT)})
        SDL_PushEvent(&e);
    // Pushed last, so a flick wrongly made from it would add touches after the expected eight and
    // fail the count.
    SDL_Event repeat = keyDown(SDLK_DOWN);
    repeat.key.repeat = 1; // a held key flicks once, not again with every repeat
    SDL_PushEvent(&repeat);
    // Two flicks of four frames need eight; the two left over give an unwanted third one time to
    // show.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(host.runFrame());
    EXPECT_EQ(app.backKeys, 1);
    expectTouches(app.touches, {{'b', {319.5f, 540.5f}},
                                {'m', {319.5f, 570.5f}},
                                {'m', {319.5f, 600.5f}},
                                {'e', {319.5f, 600.5f}},
                                {'b', {319.5f, 540.5f}},
                                {'m', {349.5f, 540.5f}},
                                {'m', {379.5f, 540.5f}},
                                {'e', {379.5f, 540.5f}}});
}

TEST_F(HostInputTest, WaitsTakeTheirFramesAndScreenshotsAreWritten) {
    // One picture is asked for by the script in mid-run, the other by the host option at the end
    // of the run.
    const std::string shot = mDir.file("during.png"), atExit = mDir.file("exit.png");
    auto options = host_test::headlessOptions(450, 800);
    options.scriptFile = mDir.write("waits.txt", "wait 1.5s\n"
                                                 "tap 320 568\n"
                                                 "wait 5\n"
                                                 "screenshot " +
                                                     shot +
                                                     "\n"
                                                     "key escape\n"
                                                     "quit\n");
    options.screenshotPath = atExit;
    DesktopHost host(options);
    std::string error;
    ASSERT_TRUE(host.open(error)) << error;
    host_test::RecordingApplication app;
    EXPECT_EQ(host.run(app), 0);
    // 1.5 s at 1/60 s a frame, the tap's two frames, five more, and the frame the picture is taken
    // in: the key after it comes a frame later, so the picture shows the screen before the key.
    EXPECT_EQ(host.frameCount(), 90 + 2 + 5 + 1);
    // A tap is heard as a press and a release, with no move between.
    EXPECT_EQ(app.touches.size(), 2u);
    EXPECT_EQ(app.backKeys, 1);
    for (const std::string& path : {shot, atExit}) {
        SDL_Surface* picture = IMG_Load(path.c_str());
        // Stops here if the file is missing or unreadable, since the size is read through the
        // pointer next.
        ASSERT_NE(picture, nullptr) << path << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, 450);
        EXPECT_EQ(picture->h, 800);
        // The loaded surface belongs to the test.
        SDL_FreeSurface(picture);
    }
}

// With no script there is nothing else to end the run, so the limit alone does it, and reaching it
// counts as success. The director's own count agrees because SetUp reset it.
TEST_F(HostInputTest, TheFrameLimitEndsTheRun) {
    auto options = host_test::headlessOptions(200, 300);
    options.frames = 7;
    DesktopHost host(options);
    std::string error;
    ASSERT_TRUE(host.open(error)) << error;
    host_test::RecordingApplication app;
    EXPECT_EQ(host.run(app), 0);
    EXPECT_EQ(host.frameCount(), 7);
    EXPECT_EQ(Director::getInstance().getTotalFrames(), 7u);
}

// Two kinds of failure: a script that does not parse stops the host from opening, while one that
// parses but cannot be carried out opens normally and ends the run with exit code 1.
TEST_F(HostInputTest, BadScriptsAndFailedScreenshotsEndTheRunWithTheLine) {
    auto options = host_test::headlessOptions(200, 300);
    options.scriptFile = mDir.write("bad.txt", "wait 1\nswipe 1 2\n");
    {
        DesktopHost host(options);
        std::string error;
        EXPECT_FALSE(host.open(error));
        // The whole message is compared, and it begins with the script's path as it was given in
        // the options.
        EXPECT_EQ(error, options.scriptFile + ":2: 'swipe' takes two points and an optional number of moves: "
                                              "swipe X1 Y1 X2 Y2 [moves]");
        EXPECT_EQ(host.window(), nullptr) << "nothing opens for a bad script";
    }
    // The folder does not exist, so the picture cannot be written. The long wait after it shows in
    // the frame count if the run goes on regardless.
    options.scriptFile =
        mDir.write("shot.txt", "wait 1\nscreenshot " + mDir.file("missing/dir/x.png") + "\nwait 50\n");
    DesktopHost host(options);
    std::string error;
    ASSERT_TRUE(host.open(error)) << error;
    host_test::RecordingApplication app;
    EXPECT_EQ(host.run(app), 1);
    EXPECT_EQ(host.failure().rfind(options.scriptFile + ":2: screenshot: cannot write", 0), 0u)
        << host.failure();
    // One frame of waiting and the one in which the screenshot is tried; the wait of 50 is not
    // begun.
    EXPECT_EQ(host.frameCount(), 2);
}

TEST_F(HostInputTest, ResizingTellsTheViewAndMinimisingSendsTheAppToTheBackground) {
    DesktopHost host(host_test::headlessOptions(450, 800));
    std::string error;
    ASSERT_TRUE(host.open(error)) << error;
    // Under this policy the visible width depends on the window, so the resize shows in it: 450 *
    // 1136 / 800 = 639 before and 852 after.
    host_test::RecordingApplication app(ResolutionPolicy::FIXED_HEIGHT);
    ASSERT_TRUE(host.launch(app));
    // Opening and launching do not count as a change, so what is counted below comes from the
    // resize.
    EXPECT_EQ(app.frameSizeChanges, 0);

    SDL_SetWindowSize(host.window(), 1536, 2048);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&resized);
    ASSERT_TRUE(host.runFrame());
    // At least one and not exactly one, as SDL may queue its own event for the new size beside the
    // one pushed here.
    EXPECT_GE(app.frameSizeChanges, 1) << "the application hears of the new frame";
    EXPECT_EQ(host.view()->getFrameSize(), floe::Size(1536, 2048));
    EXPECT_EQ(Director::getInstance().getFrameSize(), floe::Size(1536, 2048));
    EXPECT_FLOAT_EQ(Director::getInstance().getVisibleSize().width, 852);

    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    window.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&window);
    ASSERT_TRUE(host.runFrame());
    EXPECT_TRUE(host.isInBackground());
    EXPECT_EQ(app.backgrounded, 1);
    // The same event is changed and pushed again, which is fine because SDL copied the first into
    // its queue.
    window.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&window);
    ASSERT_TRUE(host.runFrame());
    EXPECT_FALSE(host.isInBackground());
    EXPECT_EQ(app.foregrounded, 1);
}

} // namespace

// A plain test without the fixture, so it resets the director itself at both ends. A frame that
// did not wait would return long before the worker's 300 milliseconds are over and find the flag
// unset.
TEST(HostFixedStepTest, AFixedStepFrameWaitsForBackgroundWorkToFinish) {
    Director::getInstance().reset();
    host_test::TempDir dir;
    DesktopHost host(host_test::headlessOptions(450, 800));
    std::string error;
    ASSERT_TRUE(host.open(error)) << error;
    host_test::RecordingApplication app;
    ASSERT_TRUE(host.launch(app));

    // Written by the worker and read by the test's thread, hence atomic.
    std::atomic<bool> workDone{false};
    // Announced here and not in the worker: the thread might start late, and the frame would then
    // find no work to wait for.
    floe::BackgroundWork::begin();
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Set before the work is reported finished, so a frame released by that report is sure to
        // see it.
        workDone = true;
        floe::BackgroundWork::end();
    });
    ASSERT_TRUE(host.runFrame());
    EXPECT_TRUE(workDone) << "the frame went on while the work was still running";
    // The worker uses the flag by reference and must be finished before the flag goes out of
    // scope.
    worker.join();
    Director::getInstance().reset();
}

// Goes the way the application would: it looks up the static share method and calls it through the
// helper. The clipboard is the one place where the effect can be seen.
TEST(HostShareTest, SharingCopiesTheTextToTheClipboard) {
    Director::getInstance().reset();
    DesktopHost host(host_test::headlessOptions(200, 300));
    std::string error;
    ASSERT_TRUE(host.open(error)) << error;

    floe::JniHelper::MethodInfo share;
    ASSERT_TRUE(floe::JniHelper::getStaticMethodInfo(share, floe::JniHelper::activityClass().c_str(),
                                                     floe::JniHelper::SHARE_METHOD,
                                                     floe::JniHelper::SHARE_SIGNATURE));
    // Title, subject and text; only the third is expected on the clipboard, without the other two
    // in front of it.
    floe::JniHelper::callStaticVoidMethod(share, {"title", "subject", "Slide with me! https://x.invalid/"});
    char* copied = SDL_GetClipboardText();
    EXPECT_STREQ(copied, "Slide with me! https://x.invalid/");
    // SDL hands over an allocated copy, which has to go back through its own free function.
    SDL_free(copied);
    floe::JniHelper::resetStaticMethods();
    Director::getInstance().reset();
}
