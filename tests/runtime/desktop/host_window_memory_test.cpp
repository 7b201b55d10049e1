// Where the window opens and what it keeps between runs: the remembered place and size unless
// --size says otherwise, never a place no display shows, nothing read or written by a headless run;
// and the class and icon the program gives are lent to SDL without spoiling the run when they fail.
// The windowed hosts here run on SDL's offscreen driver: a real window's position is the same
// arithmetic, and the Xvfb test checks one for real.

#include "WindowMemory.h"
#include "host_test_support.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace {

using desktop::DesktopHost;
using desktop::WindowGeometry;
using floe::Director;
using host_test::ScopedEnv;

class HostWindowMemoryTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance().reset(); }
    void TearDown() override { Director::getInstance().reset(); }

    // A host that is not headless (it reads and writes the memory) on a display that is not there.
    desktop::HostOptions windowed(int width = 450, int height = 800) const {
        auto options = host_test::headlessOptions(width, height);
        options.headless = false;
        options.dataDir = mDir.file("");
        return options;
    }
    // The offscreen driver's GL would load the system's driver for nothing; SDL_Quit forgets these.
    static void drawInSoftware() {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    std::string memoryPath() const { return mDir.file(desktop::kWindowMemoryFile); }
    std::optional<std::string> memoryText() const {
        std::ifstream in(memoryPath(), std::ios::binary);
        if (!in)
            return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    ScopedEnv mDriver{"SDL_VIDEODRIVER", "offscreen"};
    host_test::TempDir mDir;
};

WindowGeometry geometryOf(SDL_Window* window) {
    WindowGeometry g;
    SDL_GetWindowPosition(window, &g.x, &g.y);
    SDL_GetWindowSize(window, &g.width, &g.height);
    return g;
}

struct PlaceCase {
    const char* what;
    std::optional<WindowGeometry> remembered; // in display 0's coordinates, from its top left
    std::optional<std::pair<int, int>> size;  // --size
    WindowGeometry expected;                  // the same; x or y kCentred: centred on display 0
};
constexpr int kCentred = -99999;

TEST_F(HostWindowMemoryTest, TheWindowOpensWhereItWasUnlessSizeOrAMissingDisplaySayOtherwise) {
    // The offscreen driver's one display: its size decides what "gone" means below.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Rect screen;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0) << SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const int right = screen.w, bottom = screen.h;

    const PlaceCase cases[] = {
        {"nothing remembered", std::nullopt, std::nullopt, {kCentred, kCentred, 450, 800}},
        {"the remembered place and size", WindowGeometry{37, 61, 600, 700}, std::nullopt, {37, 61, 600, 700}},
        {"--size wins over the remembered size, the place stays",
         WindowGeometry{37, 61, 600, 700},
         std::pair{500, 640},
         {37, 61, 500, 640}},
        {"a place right of every display (its monitor is gone)",
         WindowGeometry{right + 200, 40, 300, 400},
         std::nullopt,
         {kCentred, kCentred, 300, 400}},
        {"a place above and left of every display",
         WindowGeometry{-3000, -3000, 300, 400},
         std::nullopt,
         {kCentred, kCentred, 300, 400}},
        {"a place below every display",
         WindowGeometry{40, bottom + 10, 300, 400},
         std::nullopt,
         {kCentred, kCentred, 300, 400}},
        {"half off the display is still seen",
         WindowGeometry{right - 250, 20, 400, 300},
         std::nullopt,
         {right - 250, 20, 400, 300}},
        // The remembered 200 x 200 window's middle was on the screen; the --size one's would not be.
        {"a --size that would put the middle off the display",
         WindowGeometry{right - 300, 20, 200, 200},
         std::pair{900, 300},
         {kCentred, kCentred, 900, 300}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(memoryPath());
        if (c.remembered) {
            ASSERT_TRUE(desktop::saveWindowGeometry(memoryPath(), *c.remembered));
        }
        auto options = windowed();
        if (c.size) {
            options.width = c.size->first;
            options.height = c.size->second;
            options.sizeGiven = true;
        }
        WindowGeometry opened;
        {
            Director::getInstance().reset();
            drawInSoftware();
            DesktopHost host(options);
            std::string error;
            ASSERT_TRUE(host.open(error)) << error;
            host_test::RecordingApplication app;
            ASSERT_TRUE(host.launch(app));
            opened = geometryOf(host.window());
        }
        WindowGeometry expected = c.expected;
        if (expected.x == kCentred)
            expected.x = screen.x + (screen.w - expected.width) / 2;
        if (expected.y == kCentred)
            expected.y = screen.y + (screen.h - expected.height) / 2;
        EXPECT_EQ(opened, expected) << "opened at " << opened.x << "," << opened.y << " " << opened.width
                                    << "x" << opened.height;
        // Closing remembers the window as it was, to open there next time.
        EXPECT_EQ(desktop::loadWindowGeometry(memoryPath()), opened);
    }
}

TEST_F(HostWindowMemoryTest, AHeadlessRunNeitherReadsNorWritesTheMemory) {
    for (const bool rememberedBefore : {true, false}) {
        SCOPED_TRACE(rememberedBefore ? "a memory from an earlier run" : "no memory yet");
        std::filesystem::remove(memoryPath());
        if (rememberedBefore) {
            ASSERT_TRUE(desktop::saveWindowGeometry(memoryPath(), {37, 61, 600, 700}));
        }
        const std::optional<std::string> before = memoryText();
        {
            Director::getInstance().reset();
            auto options = host_test::headlessOptions(450, 800);
            options.dataDir = mDir.file("");
            DesktopHost host(options);
            std::string error;
            ASSERT_TRUE(host.open(error)) << error;
            host_test::RecordingApplication app;
            ASSERT_TRUE(host.launch(app));
            int w = 0, h = 0;
            SDL_GetWindowSize(host.window(), &w, &h);
            EXPECT_EQ(w, 450) << "the remembered size is not read";
            EXPECT_EQ(h, 800);
            // What a windowed run would remember: a new size, fullscreen on and off.
            host.resizeWindow(520, 900);
            host.setFullscreen(true);
            host.setFullscreen(false);
            ASSERT_TRUE(host.runFrame());
        }
        EXPECT_EQ(memoryText(), before);
    }
}

TEST_F(HostWindowMemoryTest, AnIconThatCannotBeReadIsSaidAndTheWindowOpensAnyway) {
    const std::string junk = mDir.write("junk.png", "not a picture");
    for (const std::string& icon : {mDir.file("missing.png"), junk}) {
        SCOPED_TRACE(icon);
        Director::getInstance().reset();
        drawInSoftware();
        auto options = windowed();
        options.windowIcon = icon;
        DesktopHost host(options);
        std::string error;
        ASSERT_TRUE(host.open(error)) << error;
        host_test::RecordingApplication app;
        testing::internal::CaptureStderr();
        const bool launched = host.launch(app);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(launched);
        EXPECT_NE(host.window(), nullptr);
        EXPECT_NE(said.find("no window icon: cannot read " + icon), std::string::npos) << said;
        EXPECT_TRUE(host.runFrame());
    }
}

// The class reaches SDL through the environment; programs the game starts later (the browser for
// a web address) must not inherit it, and a class the user chose is theirs.
TEST_F(HostWindowMemoryTest, TheWindowClassIsNotLeftInTheEnvironmentAndTheUsersOwnIsKept) {
    struct {
        const char* users; // SDL_VIDEO_X11_WMCLASS before the run
        const char* after; // ... once the window is open
    } const cases[] = {{nullptr, nullptr}, {"their.own.class", "their.own.class"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.users ? c.users : "none set");
        ScopedEnv x11("SDL_VIDEO_X11_WMCLASS", c.users), wayland("SDL_VIDEO_WAYLAND_WMCLASS", nullptr);
        Director::getInstance().reset();
        drawInSoftware();
        auto options = windowed();
        options.windowClass = "org.example.HostTest";
        DesktopHost host(options);
        std::string error;
        ASSERT_TRUE(host.open(error)) << error;
        host_test::RecordingApplication app;
        ASSERT_TRUE(host.launch(app));
        const char* x11Now = std::getenv("SDL_VIDEO_X11_WMCLASS");
        EXPECT_EQ(x11Now ? std::optional<std::string>(x11Now) : std::nullopt,
                  c.after ? std::optional<std::string>(c.after) : std::nullopt);
        EXPECT_EQ(std::getenv("SDL_VIDEO_WAYLAND_WMCLASS"), nullptr);
    }
}

} // namespace
