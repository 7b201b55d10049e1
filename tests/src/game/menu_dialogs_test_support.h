#pragma once
// A headless screen for the play's dialogs and result effects: the shipped pictures, fonts and
// messages (one shipped database for the whole test program), a fresh settings file per test, a
// recording audio engine, and small result animations of our own in place of the shipped ones so
// that a test knows when "finish" fires.

#include "data/AppDataMaker.h"
#include "engine/core/FileUtils.h"
#include "localize/MsgManager.h"
#include "src/ui/touch_test_support.h"
#include "ui/TouchNode.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace gametest {

// Frames from playFlash() to the fixture animation's "finish" (frame 9 at 60 frames a second).
constexpr int kFinishFrames = 10;
// A tap's click runs after the press bounce (0.25 s).
constexpr int kClickFrames = 16;
// A dialog's pop-in or shrink is over after this many frames.
constexpr int kDialogFrames = 30;

// The result animations as the effects expect them: a texture "game_clear_5" drawn by one object,
// and a "finish" event on the last frame. Which language folders exist is up to the test.
inline std::string resultAnimation() {
    return "<lwf version=\"1\" width=\"640\" height=\"1136\" fps=\"60\">\n"
           "  <texture name=\"game_clear_5\"/>\n"
           "  <movie frames=\"10\" end=\"stop\">\n"
           "    <object texture=\"game_clear_5\"><key frame=\"0\"/></object>\n"
           "    <event frame=\"9\" name=\"finish\"/>\n"
           "  </movie>\n"
           "</lwf>\n";
}

class DialogScreenTest : public uitest::ScreenTest {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/corvalisse-game-XXXXXX";
        suiteDir() = mkdtemp(pattern);
        namespace fs = std::filesystem;
        const fs::path root = fs::path(suiteDir()) / "assets";
        fs::create_directories(root);
        for (const char* shipped : {"image", "fonts", "audio", "init"})
            fs::create_directory_symlink(fs::path(CORVALISSE_ASSETS_DIR) / shipped, root / shipped);
        floe::FileUtils::getInstance().setAssetRoot(root.string());
        floe::FileUtils::getInstance().setWritablePath(suiteDir());
        floe::UserDefault::getInstance().setFilePath(suiteDir() + "/UserDefault.xml");
        AppDataMaker::make([](int) {}, [] {});
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        std::filesystem::remove_all(suiteDir(), ec);
    }

    void SetUp() override {
        ScreenTest::SetUp();
        // The shipped database and our asset root; the settings stay the test's own.
        floe::FileUtils::getInstance().setAssetRoot(assetRoot());
        floe::FileUtils::getInstance().setWritablePath(suiteDir());
        MsgManager::getInstance().init();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(std::filesystem::path(assetRoot()) / "flash", ec);
        ScreenTest::TearDown();
    }

    static std::string& suiteDir() {
        static std::string dir;
        return dir;
    }
    static std::string assetRoot() { return suiteDir() + "/assets"; }

    // Writes the fixture animation into one language's folder ("flash/game_clear_jp" for instance).
    static void writeAnimation(const std::string& folder, const std::string& file) {
        namespace fs = std::filesystem;
        const fs::path dir = fs::path(assetRoot()) / folder;
        fs::create_directories(dir);
        std::ofstream(dir / file) << resultAnimation();
        for (const char* bitmap : {"game_clear_5.png", "dummy.png"})
            fs::copy_file(std::string(CORVALISSE_SOURCE_DIR) + "/tests/runtime/lwf/fixtures/ball.png",
                          dir / bitmap, fs::copy_options::overwrite_existing);
    }

    // Taps a widget where it is on screen and lets its click run.
    static void tapNode(floe::Node* node) {
        const floe::Vec2 at = node->convertToWorldSpace(floe::Vec2(0, 0));
        tap(at.x, at.y);
        frames(kClickFrames);
    }

    // The effects' sounds in order, by file ("stopAll" for a stop of every sound).
    std::vector<std::string> sounds() const {
        std::vector<std::string> out;
        for (const std::string& call : audio->calls) {
            if (call == "stopAll")
                out.push_back(call);
            else if (call.rfind("play ", 0) == 0)
                out.push_back(call.substr(5, call.find(' ', 5) - 5));
        }
        return out;
    }
};

} // namespace gametest

#include "engine/scene/Label.h"

#include <vector>

namespace gametest {

// Every text shown in a subtree (hidden parts included), in drawing order of insertion.
inline void collectTexts(const floe::Node* node, std::vector<std::string>& out) {
    if (auto* label = dynamic_cast<const floe::Label*>(node))
        out.push_back(label->getString());
    for (const floe::Node* child : node->getChildren())
        collectTexts(child, out);
}

inline std::vector<std::string> textsOf(const floe::Node* node) {
    std::vector<std::string> out;
    collectTexts(node, out);
    return out;
}

// Where the close button of a standard-size dialog centred on the screen is.
constexpr float kCloseX = 320.0f;
constexpr float kCloseY = 568.0f + 40.0f - 260.0f;

} // namespace gametest

#include "ui/Dialog.h"

namespace gametest {

// A dialog's button area is the last thing on its body; for the standard rows, the close button.
inline floe::Node* closeButtonOf(Dialog* dialog) {
    return dialog->getBody()->getChildren().back();
}

} // namespace gametest
