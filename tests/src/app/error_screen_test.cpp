// The error screen: the cause and the file in the player's language with an English line below,
// inside the screen's margins, and still readable when the language's own font is broken.

#include "AppTestEnv.h"
#include "ScreenChecks.h"
#include "app/StartupErrorLayer.h"
#include "data/UserDefaultManager.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/TextLayout.h"
#include "engine/scene/TextRenderer.h"
#include "localize/LocalizeManager.h"
#include "ui/Util.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Whether text shows phrase, wherever the screen broke its lines (blanks and breaks ignored).
bool shows(const std::string& text, const std::string& phrase) {
    auto squeeze = [](std::string s) {
        std::erase_if(s, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
        return s;
    };
    return squeeze(text).find(squeeze(phrase)) != std::string::npos;
}

// The message opens with "statement 2", which the tests look for in the English label and on
// stderr. The quoted identifier has neither a blank nor a slash, so a line too narrow for it has
// to be broken inside it.
const char* const kScriptDetail =
    "statement 2 failed (no such table: msgs): insert or ignore into msgs (id, value_jp, value_zh_hk) "
    "values ('a_rather_long_identifier_without_any_blank_in_it', 'b', 'c');";

// The language and the window width are chosen first and the layer is made after that. The margin
// check reads the width at the moment it is called, so it can be repeated after a resize.
class ErrorScreenTest : public apptest::AppTest {
protected:
    // Shows the layer first and gives it its problem afterwards, so the labels are built while it
    // is already in place. One frame is run before returning, and callers can then look at the
    // running scene. setProblem also writes to stderr, so a caller that wants or hides that output
    // has to start its capture before this call.
    StartupErrorLayer* showScriptFailure() {
        StartupErrorLayer* layer = StartupErrorLayer::show();
        EXPECT_NE(layer, nullptr);
        layer->setProblem(SystemTexts::SCRIPT_FAILED, "init/1.5.0/dml_0.sql", kScriptDetail);
        frames(1);
        return layer;
    }
    // A window of this width (the height is always the design's 1136).
    static void setVisibleWidth(float width) {
        // The frame is as high as the design, so the scale is 1 and FIXED_HEIGHT makes the visible
        // width equal to the frame width: 852 gives 852 points, whatever the design width of 640
        // says. A layer already on screen is laid out again within this call, without a frame
        // being run.
        director().setFrameSize(width, 1136);
        director().setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::FIXED_HEIGHT);
    }
    static void chooseLanguage(int stored) {
        // The setting has to be stored before initialize(), which takes the language from it. 1 is
        // Japanese and 2 is Hong Kong Chinese.
        UserDefaultManager::getInstance().setInt(UserDefaultManager::LOCALIZE_TYPE, stored);
        LocalizeManager::getInstance().initialize();
    }
    // Every label of the layer lies inside the visible width, with a margin on both sides.
    static void expectInsideTheMargins(StartupErrorLayer* layer) {
        const float width = Util::getDisplayVisibleSize().width;
        for (floe::Label* label : {layer->getMessageLabel(), layer->getEnglishLabel()}) {
            // The English label is null when the message label already holds the English text, as
            // with a broken language font.
            if (!label)
                continue;
            const floe::Rect box = label->getBoundingBox();
            // At a width of 640 a label may reach from 20 to 620, at 852 from 20 to 832.
            EXPECT_GE(box.getMinX(), 20.0f) << label->getString();
            EXPECT_LE(box.getMaxX(), width - 20.0f) << label->getString();
            EXPECT_GE(box.getMinY(), 0.0f) << label->getString();
            // No line of it is wider than the box it was broken for.
            for (const std::string& line : floe::splitTextLines(label->getString()))
                EXPECT_LE(floe::TextRenderer::current()->measureLine(label->getFontFile(),
                                                                     label->getFontSize(), line),
                          box.size.width + 0.5f)
                    << line;
        }
    }
};

TEST_F(ErrorScreenTest, NamesTheCauseAndTheFileInThePlayersLanguageWithEnglishBelow) {
    struct Case {
        int stored;
        const char* font;
        const char* cause;
    };
    // Each row pairs a stored language with the font the layer must pick for it and a phrase from
    // its text for a failed script.
    const Case cases[] = {
        {1, "fonts/KFhimaji.otf", "データを作れませんでした"},
        {2, "fonts/GenJyuuGothic-Bold.ttf", "無法建立遊戲資料"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        UserDefaultManager::getInstance().setInt(UserDefaultManager::LOCALIZE_TYPE, c.stored);
        LocalizeManager::getInstance().initialize();
        ::testing::internal::CaptureStderr();
        // From the second round on, the layer of the round before is still in the running scene,
        // so show() also has to replace an earlier error screen. The check on child 0 below proves
        // it.
        StartupErrorLayer* layer = showScriptFailure();
        const std::string logged = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(director().getRunningScene()->getChildren()[0], layer);
        EXPECT_EQ(layer->getFontPath(), c.font);
        ASSERT_NE(layer->getMessageLabel(), nullptr);
        ASSERT_NE(layer->getEnglishLabel(), nullptr);
        // The label's string already contains the line breaks made for the window, so a plain
        // find() could miss a phrase or path split over two lines. shows() removes blanks and
        // breaks from both sides first.
        const std::string local = layer->getMessageLabel()->getString();
        EXPECT_TRUE(shows(local, c.cause)) << local;
        EXPECT_TRUE(shows(local, "init/1.5.0/dml_0.sql")) << local;
        const std::string english = layer->getEnglishLabel()->getString();
        EXPECT_TRUE(shows(english, "A data script failed")) << english;
        EXPECT_TRUE(shows(english, "statement 2")) << english;
        // The same on stderr, for a desktop user.
        EXPECT_TRUE(shows(logged, "init/1.5.0/dml_0.sql")) << logged;
        EXPECT_TRUE(shows(logged, "statement 2")) << logged;
        expectInsideTheMargins(layer);
        // A tap does not leave it.
        tap(320, 600);
        // Half a second at 60 frames a second, so a scene switch started by the tap would have
        // begun by now.
        frames(30);
        EXPECT_EQ(director().getRunningScene()->getChildren()[0], layer);
    }
}

TEST_F(ErrorScreenTest, ABrokenLanguageFontFallsBackToTheOtherFontInEnglish) {
    // The install as shipped, but without the Chinese font.
    const fs::path assets = fs::path(install->dir()) / "assets";
    // fonts is made as a real directory and left out of the links below. Linking it whole would
    // bring the Chinese font back in.
    fs::create_directories(assets / "fonts");
    for (const auto& entry : fs::directory_iterator(CORVALISSE_ASSETS_DIR))
        if (entry.path().filename() != "fonts")
            fs::create_symlink(entry.path(), assets / entry.path().filename());
    fs::create_symlink(fs::path(CORVALISSE_ASSETS_DIR) / "fonts/KFhimaji.otf", assets / "fonts/KFhimaji.otf");
    // The root has to change before the language is set up and the layer is made, since both must
    // see the install without the font.
    floe::FileUtils::getInstance().setAssetRoot(assets.string());
    LocalizeManager::getInstance().initialize(); // a fresh install: Hong Kong Chinese

    StartupErrorLayer* layer = StartupErrorLayer::show();
    layer->addBrokenFile("fonts/GenJyuuGothic-Bold.ttf");
    frames(1);
    EXPECT_EQ(layer->getFontPath(), "fonts/KFhimaji.otf");
    ASSERT_NE(layer->getMessageLabel(), nullptr);
    // The message itself is in English here, so a second label would only repeat it.
    EXPECT_EQ(layer->getEnglishLabel(), nullptr);
    const std::string shown = layer->getMessageLabel()->getString();
    EXPECT_TRUE(shows(shown, "Files of the install are missing or damaged")) << shown;
    EXPECT_TRUE(shows(shown, "fonts/GenJyuuGothic-Bold.ttf")) << shown;
    // The Chinese texts contain this word, so finding it would mean that the font changed but the
    // language did not.
    EXPECT_EQ(shown.find("遊戲"), std::string::npos) << "Chinese text in a font without it: " << shown;
    expectInsideTheMargins(layer);
}

TEST_F(ErrorScreenTest, EveryCauseBreaksBetweenPhrasesAtEveryWindowWidth) {
    for (int stored : {1, 2}) {
        chooseLanguage(stored);
        for (float width : {640.0f, 720.0f, 852.0f}) {
            setVisibleWidth(width);
            // The cast from int needs the causes between these two to have consecutive values.
            for (int cause = SystemTexts::BROKEN_FILES; cause <= SystemTexts::DATA_DIRECTORY; ++cause) {
                // create() makes the layer without putting it in a scene. No frame is needed,
                // because setProblem builds and breaks the labels at once.
                StartupErrorLayer* layer = StartupErrorLayer::create();
                ::testing::internal::CaptureStderr();
                layer->setProblem(SystemTexts::eCAUSE(cause), "init/1.5.0/dml_0.sql", "statement 2 failed");
                ::testing::internal::GetCapturedStderr();
                ASSERT_NE(layer->getMessageLabel(), nullptr);
                const std::string shown = layer->getMessageLabel()->getString();
                // badBreaks gets the text as broken on screen and the same message unbroken, and
                // returns one string for each break it objects to.
                for (const std::string& problem : screenchecks::badBreaks(shown, layer->getMessage()))
                    ADD_FAILURE() << problem << " (language " << stored << ", width " << width << ")\n"
                                  << shown;
                expectInsideTheMargins(layer);
            }
        }
    }
}

TEST_F(ErrorScreenTest, ANewWindowSizeLaysTheScreenOutAsIfItWereMadeAtThatSize) {
    for (int stored : {1, 2}) {
        SCOPED_TRACE(stored);
        chooseLanguage(stored);
        setVisibleWidth(640);
        ::testing::internal::CaptureStderr();
        StartupErrorLayer* layer = showScriptFailure();
        // The baseline for the end of the round, taken before any resize.
        const std::string narrow = screenchecks::describe(layer);

        setVisibleWidth(852);
        EXPECT_FLOAT_EQ(layer->getBackground()->getContentSize().width, 852);
        // Made after the resize, so it has only ever known a width of 852. With the same problem
        // set, any difference between the two descriptions comes from the second layout of the old
        // layer.
        StartupErrorLayer* fresh = StartupErrorLayer::create();
        fresh->setProblem(SystemTexts::SCRIPT_FAILED, "init/1.5.0/dml_0.sql", kScriptDetail);
        EXPECT_EQ(screenchecks::describe(layer), screenchecks::describe(fresh));
        expectInsideTheMargins(layer);

        // And back: the same as before, however often the size changes.
        setVisibleWidth(640);
        ::testing::internal::GetCapturedStderr();
        // Going there and back finds what a comparison at one width can miss, such as a size or
        // position that each new layout adds to.
        EXPECT_EQ(screenchecks::describe(layer), narrow);
    }
}

} // namespace
