// What makes the host a desktop application: no display is said plainly, F11 and Alt+Enter switch
// fullscreen (the view follows), a game controller flicks and goes back and may come and go, the
// window's place is remembered in a file of its own, and a recording writes what was done.

#include "InputRecorder.h"
#include "WindowMemory.h"
#include "host_test_support.h"

#include <cstdlib>
#include <optional>

namespace {

using desktop::DesktopHost;
using floe::Director;

class HostDesktopAppTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance().reset(); }
    void TearDown() override { Director::getInstance().reset(); }
    host_test::TempDir mDir;
};

using host_test::ScopedEnv;

TEST_F(HostDesktopAppTest, WithoutADisplayAWindowedRunSaysSoAndOpensNothing) {
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    auto options = host_test::headlessOptions(450, 800);
    options.headless = false;
    DesktopHost host(options);
    std::string error;
    EXPECT_FALSE(host.open(error));
    EXPECT_EQ(error, "no display: set DISPLAY or WAYLAND_DISPLAY, or run with --headless");
    EXPECT_EQ(host.window(), nullptr);

    DesktopHost headless(host_test::headlessOptions(450, 800));
    EXPECT_TRUE(headless.open(error)) << "a headless run needs no display: " << error;
}

SDL_Event key(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

TEST_F(HostDesktopAppTest, F11AndAltEnterSwitchDesktopFullscreenAndTheViewFollows) {
    DesktopHost host(host_test::headlessOptions(450, 800));
    std::string error;
    ASSERT_TRUE(host.open(error)) << error;
    host_test::RecordingApplication app;
    ASSERT_TRUE(host.launch(app));
    ASSERT_FALSE(host.isFullscreen());

    SDL_Event f11 = key(SDLK_F11);
    SDL_PushEvent(&f11);
    ASSERT_TRUE(host.runFrame());
    EXPECT_TRUE(host.isFullscreen());
    EXPECT_TRUE(SDL_GetWindowFlags(host.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) << "desktop fullscreen";
    // The offscreen driver keeps the window's size; a real screen grows it. Either way the
    // director has the view's frame and the application was told.
    EXPECT_EQ(Director::getInstance().getFrameSize(), host.view()->getFrameSize());
    EXPECT_GE(app.frameSizeChanges, 1);

    SDL_Event plainEnter = key(SDLK_RETURN);
    SDL_PushEvent(&plainEnter);
    ASSERT_TRUE(host.runFrame());
    EXPECT_TRUE(host.isFullscreen()) << "Enter without Alt is no switch";
    SDL_Event altEnter = key(SDLK_RETURN, KMOD_LALT);
    SDL_PushEvent(&altEnter);
    ASSERT_TRUE(host.runFrame());
    EXPECT_FALSE(host.isFullscreen());
    EXPECT_EQ(Director::getInstance().getFrameSize(), floe::Size(450, 800));
}

TEST_F(HostDesktopAppTest, APluggedInControllerFlicksWithDpadAndStickItsButtonsAreKeysAndItMayBeUnplugged) {
    DesktopHost host(host_test::headlessOptions(450, 800));
    std::string error;
    ASSERT_TRUE(host.open(error)) << error;
    host_test::RecordingApplication app;
    ASSERT_TRUE(host.launch(app));
    ASSERT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER));

    // A virtual pad with the standard controller layout, plugged in while the game runs.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(device);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(host.runFrame());
    };
    frames(1);
    EXPECT_EQ(host.controllers().openCount(), 1u);

    // The mapped controller events of that pad (the virtual device's own mapping varies between
    // SDL versions, the controller events do not).
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    auto button = [&](Uint8 which) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.which = id;
        e.cbutton.button = which;
        e.cbutton.state = SDL_PRESSED;
        SDL_PushEvent(&e);
    };
    auto axis = [&](Uint8 which, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = id;
        e.caxis.axis = which;
        e.caxis.value = value;
        SDL_PushEvent(&e);
    };
    button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    frames(5);
    // The stick: pushed up past half-way, held (one flick), back to the middle, pushed right.
    axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    frames(3);
    axis(SDL_CONTROLLER_AXIS_LEFTY, -20000);
    frames(3);
    axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    frames(1);
    axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    frames(8);
    button(SDL_CONTROLLER_BUTTON_B);
    frames(1);
    EXPECT_EQ(app.backKeys, 1);
    // The other buttons are keys of their own; a button without a meaning is no key.
    using floe::KeyCode;
    for (Uint8 b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y,
                    SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_GUIDE})
        button(b);
    frames(1);
    ASSERT_GE(app.keys.size(), 6u);
    const std::vector<KeyCode> heard(app.keys.end() - 6, app.keys.end());
    EXPECT_EQ(heard, (std::vector<KeyCode>{KeyCode::PRESS, KeyCode::BUTTON_X, KeyCode::BUTTON_Y,
                                           KeyCode::START, KeyCode::SHOULDER_LEFT, KeyCode::SHOULDER_RIGHT}));

    std::string ends;
    for (const auto& t : app.touches)
        if (t.phase == 'e')
            ends += t.at.x < 300 ? "L" : t.at.x > 340 ? "R" : t.at.y > 560 ? "U" : "D";
    EXPECT_EQ(ends, "LUR") << "left from the d-pad, then one up and one right from the stick";

    SDL_JoystickClose(pad);
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0);
    frames(1);
    EXPECT_EQ(host.controllers().openCount(), 0u) << "an unplugged pad is let go";
}

TEST_F(HostDesktopAppTest, TheWindowMemoryReadsWhatItWroteAndIgnoresDamage) {
    const std::string path = mDir.file(desktop::kWindowMemoryFile);
    EXPECT_EQ(desktop::loadWindowGeometry(path), std::nullopt);
    ASSERT_TRUE(desktop::saveWindowGeometry(path, {-40, 120, 600, 900}));
    EXPECT_EQ(desktop::loadWindowGeometry(path), (desktop::WindowGeometry{-40, 120, 600, 900}));
    for (const char* damaged : {"x=1\ny=2\nwidth=300\n", "x=1\ny=2\nwidth=0\nheight=5\n",
                                "x=1\ny=2\nwidth=99999999999\nheight=5\n", "\x01\x02garbage", ""})
        EXPECT_EQ(desktop::loadWindowGeometry(mDir.write("bad.ini", damaged)), std::nullopt) << damaged;
}

TEST_F(HostDesktopAppTest, TheRecorderWritesEachFramesTouchOfTheMouseInItsFrame) {
    desktop::InputRecorder r;
    auto at = [&](long frame) { r.setFrame(frame); };
    at(3), r.mouseDown({100.5f, 200}), at(4), r.mouseUp({100.5f, 200}); // released on the next frame
    // A drag that curves and pauses: two motions in frame 11 are one move, frames 14 and 15 hold still.
    at(10), r.mouseDown({10, 20}), at(11), r.mouseMoved({30, 40}), r.mouseMoved({35, 45});
    at(12), r.mouseMoved({60, 70});
    at(13), r.backKey(); // while the button is held: in its own frame, between the moves
    at(16), r.mouseMoved({80, 60}), at(17), r.mouseMoved({90, 80}), r.mouseUp({90, 80});
    r.gestureStarted("key left", 4); // held back until the release, then started in the same frame
    at(18), r.backKey();             // the flick still plays: follows it straight after
    // A click whose second frame has more in it is no tap: a replayed tap would hold that frame.
    at(22), r.mouseDown({5, 5}), at(23), r.mouseUp({5, 5}), r.backKey();
    at(25), r.mouseDown({1, 2}), at(26), r.mouseMoved({3, 4}), at(27), r.mouseCancelled();
    at(28), r.resize(300, 500);
    at(30), r.finish();
    EXPECT_EQ(r.text(), "wait 3\n"
                        "tap 100.5 200\n"
                        "wait 5\n"
                        "down 10 20\n"
                        "wait 1\n"
                        "move 35 45\n"
                        "wait 1\n"
                        "move 60 70\n"
                        "wait 1\n"
                        "key escape\n"
                        "wait 3\n"
                        "move 80 60\n"
                        "wait 1\n"
                        "move 90 80\n"
                        "up 90 80\n"
                        "key left\n"
                        "key escape\n"
                        "wait 1\n"
                        "down 5 5\n"
                        "wait 1\n"
                        "up 5 5\n"
                        "key escape\n"
                        "wait 2\n"
                        "down 1 2\n"
                        "wait 1\n"
                        "move 3 4\n"
                        "wait 1\n"
                        "cancel\n"
                        "wait 1\n"
                        "resize 300 500\n"
                        "wait 2\n"
                        "quit\n");
    std::string error;
    EXPECT_TRUE(desktop::parseInputScript(r.text(), "recording", error)) << error;
}

TEST_F(HostDesktopAppTest, APressIsWrittenAsSoonAsItCannotBeATap) {
    desktop::InputRecorder r;
    r.setFrame(4);
    r.mouseDown({7, 8});
    r.setFrame(5);
    EXPECT_EQ(r.text(), "") << "still a tap if released now";
    r.setFrame(6);
    EXPECT_EQ(r.text(), "wait 4\ndown 7 8\n") << "held two frames: a crash must not lose it";
    r.finish();
    EXPECT_EQ(r.text(), "wait 4\ndown 7 8\nwait 2\nquit\n") << "a finger still down is not lifted";
}

} // namespace
