// One run in a real X window (a virtual display under Xvfb): a click made with xdotool reaches the
// scene as a touch at the right design point; the window carries the class and icon it was given,
// which is what a taskbar matches with the desktop entry; it opens where it was remembered and its
// place and size are remembered again when it closes. The parent test drives xvfb_click_smoke.sh,
// which starts this same binary's child test inside the display.

#include "WindowMemory.h"
#include "host_test_support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

bool onPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(HostRealWindow, AClickInAnXWindowReachesTheSceneAsATouch) {
    if (!onPath("Xvfb"))
        GTEST_SKIP() << "Xvfb is not installed: the real-window smoke test is skipped (apt-get install xvfb)";
    for (const char* tool : {"xvfb-run", "xdotool", "xauth", "xprop"})
        ASSERT_TRUE(onPath(tool)) << tool
                                  << " is missing; the real-window test needs xvfb, xdotool, xauth and "
                                     "x11-utils (scripts/install-deps)";

    char self[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    host_test::TempDir dir;
    const std::string out = dir.file("heard.txt");
    // Where the last run left the window; the size is the one the click below expects.
    ASSERT_TRUE(desktop::saveWindowGeometry(dir.file(desktop::kWindowMemoryFile), {37, 61, 450, 800}));
    const std::string script =
        std::string(CORVALISSE_SOURCE_DIR) + "/tests/runtime/desktop/xvfb_click_smoke.sh";
    const int status = std::system(("bash '" + script + "' '" + self + "' '" + out + "'").c_str());
    ASSERT_EQ(status, 0) << "the smoke run failed (see its output above)";

    std::ifstream in(out);
    ASSERT_TRUE(in) << "the child wrote nothing";
    std::string driver;
    in >> driver;
    EXPECT_EQ(driver, "x11");
    char phase = 0;
    float x = 0, y = 0;
    ASSERT_TRUE(in >> phase >> x >> y);
    EXPECT_EQ(phase, 'b');
    // Window pixel (225, 400) of 450 x 800 is the middle of the design area.
    EXPECT_NEAR(x, 320, 1.5);
    EXPECT_NEAR(y, 568, 1.5);
    ASSERT_TRUE(in >> phase >> x >> y);
    EXPECT_EQ(phase, 'e');
    // The script clicks again until the child is gone; on a slow machine a second click can land in
    // the frame that heard the first one. Only the first touch is judged.
    std::string word;
    while (in >> word && word != "at")
        ASSERT_TRUE(in >> x >> y) << "a touch line without its point";
    int wx = 0, wy = 0;
    ASSERT_TRUE(in >> wx >> wy);
    EXPECT_EQ(word, "at");
    EXPECT_EQ(wx, 37) << "the window opens where it was";
    EXPECT_EQ(wy, 61);

    // What the window manager read off the window while it was open (xvfb_click_smoke.sh).
    std::ifstream props(out + ".xprop");
    std::stringstream read;
    read << props.rdbuf();
    EXPECT_NE(read.str().find("WM_CLASS = \"org.example.HostTest\", \"org.example.HostTest\""),
              std::string::npos)
        << read.str();
    EXPECT_NE(read.str().find("_NET_WM_ICON = 64 x 64"), std::string::npos) << "the icon's size first\n"
                                                                            << read.str();

    // Closing remembered the window in the host's own file, not in the settings.
    const auto remembered = desktop::loadWindowGeometry(dir.file(desktop::kWindowMemoryFile));
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->width, 450);
    EXPECT_EQ(remembered->height, 800);
    std::ifstream settings(dir.file("UserDefault.xml"));
    std::stringstream text;
    text << settings.rdbuf();
    EXPECT_EQ(text.str().find("450"), std::string::npos) << text.str();
}

// Runs only when started by the script above (disabled otherwise): a real window until the scene
// hears a touch end, or about 20 seconds.
TEST(DISABLED_XvfbChild, RunsARealWindowUntilClicked) {
    const char* out = std::getenv("CORVALISSE_XVFB_CHILD_OUT");
    ASSERT_NE(out, nullptr);
    floe::Director::getInstance().reset();
    auto options = host_test::headlessOptions(450, 800);
    options.headless = false;
    options.fixedStep = false;
    options.dataDir = std::filesystem::path(out).parent_path().string();
    options.windowClass = "org.example.HostTest";
    options.windowIcon =
        std::string(CORVALISSE_SOURCE_DIR) + "/packaging/icons/64x64/com.vardel.pelloruns.corvalisse.png";
    auto host_ = std::make_unique<desktop::DesktopHost>(options);
    desktop::DesktopHost& host = *host_;
    std::string error;
    ASSERT_TRUE(host.open(error)) << error;
    host_test::RecordingApplication app;
    ASSERT_TRUE(host.launch(app));
    auto ended = [&app] {
        for (const auto& t : app.touches)
            if (t.phase == 'e')
                return true;
        return false;
    };
    for (int frame = 0; frame < 1200 && !ended(); ++frame)
        ASSERT_TRUE(host.runFrame());
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(host.window(), &wx, &wy);
    const std::string driver = SDL_GetCurrentVideoDriver();
    host_.reset(); // closes the window: it is remembered now, before the parent looks
    std::ofstream file(out);
    file << driver << "\n";
    for (const auto& t : app.touches)
        file << t.phase << " " << t.at.x << " " << t.at.y << "\n";
    file << "at " << wx << " " << wy << "\n";
}

} // namespace
