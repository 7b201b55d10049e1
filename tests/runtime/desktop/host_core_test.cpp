// The host core as a third platform would take it: a host of a few lines on top of it launches an
// application the way both real hosts do, and follows the window events its platform gives roles.
// The application's names come from the program, never from the core.

#include "engine/core/FileUtils.h"
#include "host/AppIdentity.h"
#include "host/HostMessages.h"
#include "host/SdlHost.h"
#include "host_test_support.h"

#include <string>
#include <vector>

namespace {

using floe::Director;
using floe::GLContextAttrs;
using floe::GLView;

// The smallest host: an offscreen window, frames on demand, alerts kept.
class BareHost : public hostcore::SdlHost {
public:
    explicit BareHost(hostcore::WindowEventRoles roles = {}) : SdlHost(roles) {}

    bool open(std::string& error) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // As the desktop's headless run: no GL driver is loaded (its libraries would outlive the test).
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
        return startSdl(error);
    }
    bool launch(floe::Application& app) { return launchApplication(app); }
    void frame() {
        handleQueuedEvents();
        advanceFrame(1.0f / 60.0f);
    }
    void push(Uint32 type, Uint8 windowEvent = 0, int x = 0, int y = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_WINDOWEVENT) {
            e.window.windowID = SDL_GetWindowID(window());
            e.window.event = windowEvent;
        } else {
            e.button.windowID = SDL_GetWindowID(window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }

private:
    hostcore::WindowPlan planWindow(const std::string&) override {
        hostcore::WindowPlan plan;
        plan.flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE;
        plan.softwareOnly = true;
        return plan;
    }
    void alertPlayer(const std::string&) override {}
};

// Asks for a surface unlike the default one, and notes what it saw when.
class AttributesApplication : public host_test::RecordingApplication {
public:
    void initGLContextAttrs() override {
        calls.push_back("attributes");
        GLView::setGLContextAttrs(kAsked);
    }
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        seen = GLView::getGLContextAttrs();
        return RecordingApplication::applicationDidFinishLaunching();
    }
    static constexpr GLContextAttrs kAsked{5, 6, 5, 0, 16, 0, 4};
    std::vector<std::string> calls;
    GLContextAttrs seen;
};

class HostCoreTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance().reset(); }
    void TearDown() override {
        Director::getInstance().reset();
        GLView::setGLContextAttrs(GLContextAttrs{});
    }
};

TEST_F(HostCoreTest, TheLaunchAsksForTheSurfacesAttributesBeforeTheApplicationMakesItsView) {
    BareHost host;
    std::string error;
    ASSERT_TRUE(host.open(error)) << error;
    AttributesApplication app;
    ASSERT_TRUE(host.launch(app));
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attributes", "launch"}));
    EXPECT_EQ(app.seen, AttributesApplication::kAsked);
    ASSERT_NE(host.view(), nullptr);
    EXPECT_EQ(Director::getInstance().getOpenGLView(), host.view());
}

TEST_F(HostCoreTest, EachPlatformsWindowEventsSendTheApplicationAwayAndBackAndEndTheTouch) {
    const hostcore::WindowEventRoles desktop{};
    const hostcore::WindowEventRoles browser{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, true};
    struct Case {
        const char* what;
        hostcore::WindowEventRoles roles;
        Uint8 away, back, notAway; // notAway: the other platform's "away", which means nothing here
    };
    const Case cases[] = {
        {"a window", desktop, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_HIDDEN},
        {"a page", browser, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_MINIMIZED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Director::getInstance().reset();
        BareHost host(c.roles);
        std::string error;
        ASSERT_TRUE(host.open(error)) << error;
        host_test::RecordingApplication app;
        // Before the application goes: a touch still held is cancelled to its listener.
        struct DirectorReset {
            ~DirectorReset() { Director::getInstance().reset(); }
        } resetBeforeTheApplicationGoes;
        ASSERT_TRUE(host.launch(app));

        host.push(SDL_WINDOWEVENT, c.notAway);
        host.frame();
        EXPECT_EQ(app.backgrounded, 0);
        host.push(SDL_WINDOWEVENT, c.away);
        host.push(SDL_WINDOWEVENT, c.away);
        host.frame();
        EXPECT_EQ(app.backgrounded, 1) << "once, however often it is said";
        EXPECT_TRUE(host.isInBackground());
        host.push(SDL_WINDOWEVENT, c.back);
        host.frame();
        EXPECT_EQ(app.foregrounded, 1);
        EXPECT_FALSE(host.isInBackground());

        // The pointer leaves while the button is held: only a page's canvas lets go of the touch.
        host.push(SDL_MOUSEBUTTONDOWN, 0, 225, 400);
        host.push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_LEAVE);
        host.frame();
        ASSERT_FALSE(app.touches.empty());
        EXPECT_EQ(app.touches.front().phase, 'b');
        EXPECT_EQ(app.touches.back().phase, c.roles.leavingEndsTouch ? 'c' : 'b');
        EXPECT_EQ(host.touchInput().isMouseDown(), !c.roles.leavingEndsTouch);
    }
}

TEST_F(HostCoreTest, TheProgramsIdentityHeadsTheMessagesNamesTheDataFolderAndAsksForDebugLines) {
    host_test::TempDir dir;
    host_test::ScopedEnv xdg("XDG_DATA_HOME", dir.file("").c_str());
    floe::FileUtils& files = floe::FileUtils::getInstance();
    files.setWritablePath(""); // back to the default

    hostcore::AppIdentity third;
    third.name = "thirdhost";
    third.dataFolder = "third-data";
    third.verboseVariable = "THIRD_VERBOSE";
    hostcore::adoptIdentity(third);
    EXPECT_EQ(files.getWritablePath(), dir.file("third-data/"));
    EXPECT_EQ(hostcore::identity().pagePrefix, "thirdhost") << "the name, when the program gives no prefix";
    testing::internal::CaptureStderr();
    hostcore::say("hello");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "thirdhost: hello\n");
    for (auto [value, asked] : {std::pair<const char*, bool>{nullptr, false},
                                {"", false},
                                {"0", false},
                                {"1", true},
                                {"yes", true}}) {
        host_test::ScopedEnv verbose("THIRD_VERBOSE", value);
        EXPECT_EQ(hostcore::verboseAsked(), asked) << (value ? value : "unset");
    }
    // A directory the program gave stays when the names change.
    files.setWritablePath(dir.file("given"));
    third.dataFolder = "other-data";
    hostcore::adoptIdentity(third);
    EXPECT_EQ(files.getWritablePath(), dir.file("given/"));

    hostcore::adoptIdentity({});
    files.setWritablePath("");
}

} // namespace
