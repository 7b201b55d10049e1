// The result screens: the animation's "finish" bringing up the buttons, the clear messages one after
// another, the perfect picture, the fail screen's wait, the sounds, and the buttons' callbacks.

#include "audio/AudioManager.h"
#include "engine/core/AssetError.h"
#include "game/EffectClear.h"
#include "game/EffectFail.h"
#include "lwf/LWFNode.h"
#include "menu_dialogs_test_support.h"
#include "ui/AlertDialog.h"
#include "ui/FlashNode.h"
#include "ui/Mask.h"
#include "ui/TouchSprite.h"

#include <fstream>
#include <gmock/gmock.h>
#include <memory>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// sounds() cuts the file out of each recorded "play" call, so these two must equal the path handed
// to the audio engine, folder and extension included.
constexpr const char* kClearSound = "audio/se/game_clear.mp3";
constexpr const char* kFailSound = "audio/se/game_fail.mp3";

// Drives the two result effects frame by frame. An effect loads its animation while it is being
// built, so the animation folders and the language have to be in place before makeClear() or
// makeFail() runs.
class EffectTest : public gametest::DialogScreenTest {
protected:
    // Only the Japanese folders are written here. The base TearDown deletes the whole flash
    // folder, so every test needs its own copy, and a test in another language has to write that
    // language's folders itself.
    void SetUp() override {
        DialogScreenTest::SetUp();
        writeAnimation("flash/game_clear_jp", "game_clear.lwf");
        writeAnimation("flash/game_fail_jp", "game_fail.lwf");
    }
    // Both effects are destroyed first, before the base class deletes the flash folder and goes on
    // to its own cleanup.
    void TearDown() override {
        clear.reset();
        fail.reset();
        DialogScreenTest::TearDown();
    }

    // As the controller attaches them: the effect on the board, the message dialog on the layer.
    EffectClear& makeClear() {
        // The new effect is built before the assignment lets go of the old one, so if the
        // constructor throws, the member keeps what it held before. The callbacks capture the
        // fixture, which outlives the effects it owns.
        clear = std::make_unique<EffectClear>(EffectClear::Events{[this] { calls.push_back("next"); },
                                                                  [this] { calls.push_back("again"); },
                                                                  [this] { calls.push_back("exit"); }});
        scene->addChild(clear->getEffectNode(), 6);
        scene->addChild(clear->getDialogNode(), 7);
        return *clear;
    }
    EffectFail& makeFail() {
        fail = std::make_unique<EffectFail>(EffectFail::Events{[this] { calls.push_back("again"); },
                                                               [this] { calls.push_back("hint"); },
                                                               [this] { calls.push_back("exit"); }});
        scene->addChild(fail->getNode(), 5);
        return *fail;
    }

    // Reads the root movie itself. The fixture animation is written with end="stop", so this turns
    // false once its last frame is reached.
    static bool isPlaying(FlashNode* flash) { return flash->getLwfNode()->lwf()->GetRootMovie().isPlaying(); }

    std::unique_ptr<EffectClear> clear;
    std::unique_ptr<EffectFail> fail;
    // Button events in the order they arrived, from both effects. "again" and "exit" are spelt the
    // same for clear and fail, so a test that taps both could not tell them apart here.
    std::vector<std::string> calls;
};

// With a next stage the row is exit 86, again 276, next 509. Without one the next button stays
// hidden and the other two move to 200 and 440.
TEST_F(EffectTest, ClearButtonsAppearAtTheFinishOfTheAnimationWhereTheNextStageDecides) {
    struct Case {
        bool hasNext;
        bool nextShown;
        float againX, exitX;
    };
    for (const Case& c : {Case{true, true, 276, 86}, Case{false, false, 440, 200}}) {
        SCOPED_TRACE(c.hasNext);
        EffectClear& effect = makeClear();
        EXPECT_FALSE(effect.getEffectNode()->isVisible());
        EXPECT_FALSE(effect.getMask()->isVisible());

        effect.startEffect(false, c.hasNext, {});
        EXPECT_TRUE(effect.getEffectNode()->isVisible());
        EXPECT_TRUE(effect.getMask()->isVisible());
        // Nine frames, one short of the "finish" event, so this is the last moment at which the
        // buttons must still be hidden.
        frames(gametest::kFinishFrames - 1);
        for (TouchSprite* button : {effect.getNextButton(), effect.getAgainButton(), effect.getExitButton()})
            EXPECT_FALSE(button->isVisible()) << "no way out while the animation runs";
        // Taps the spot where the again button is going to stand. The wait that follows carries
        // the animation past its finish (9 + 16 frames against 10), so an early tap must not be
        // delivered late either, once the button has appeared.
        tap(c.againX, 398);
        frames(gametest::kClickFrames);
        EXPECT_TRUE(calls.empty());

        frames(1);
        EXPECT_FALSE(isPlaying(effect.getFlash())) << "the animation holds its last frame";
        EXPECT_EQ(effect.getNextButton()->isVisible(), c.nextShown);
        EXPECT_TRUE(effect.getAgainButton()->isVisible());
        EXPECT_TRUE(effect.getExitButton()->isVisible());
        // Checked in both cases: a hidden next button keeps its place at 509, and only the other
        // two depend on the case.
        EXPECT_EQ(effect.getNextButton()->getPosition(), floe::Vec2(509, 398));
        EXPECT_EQ(effect.getAgainButton()->getPosition(), floe::Vec2(c.againX, 398));
        EXPECT_EQ(effect.getExitButton()->getPosition(), floe::Vec2(c.exitX, 398));
        EXPECT_FALSE(effect.getMessageDialog()->isVisible()) << "no messages, no dialog";
        // Dropped here so that the next round builds its effect with no earlier one alive.
        clear.reset();
    }
}

// The width of a shipped picture, from its PNG header (the fixture's own asset folder has none).
float shippedWidth(const std::string& rel) {
    // A PNG opens with an 8-byte signature, then the length and the type of its first chunk at 4
    // bytes each, so the width fills bytes 16 to 19, highest byte first: 0, 0, 1, 4 reads as 260.
    // A file that is absent or too short fails the check below but does not stop the test; with
    // the zeroed header an absent one yields width 0.
    std::ifstream in(std::string(CORVALISSE_ASSETS_DIR) + "/" + rel, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_TRUE(in) << rel;
    return static_cast<float>((header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19]);
}

// The buttons stand where the result screens put them (by their centres); the shipped pictures'
// widths are what centre each row on the 640-wide board, with even gaps and room at both ends.
TEST_F(EffectTest, EveryResultRowOfButtonsIsCentredWithEvenGaps) {
    // Neither effect is started, so the positions measured are the ones the constructors give the
    // buttons.
    EffectClear& withNext = makeClear();
    EffectFail& failed = makeFail();
    const struct {
        const char* name;
        std::vector<std::pair<TouchSprite*, const char*>> buttons; // left to right
    } rows[] = {
        {"clear",
         {{withNext.getExitButton(), "btn_exit"},
          {withNext.getAgainButton(), "btn_again"},
          {withNext.getNextButton(), "btn_next"}}},
        {"fail",
         {{failed.getExitButton(), "btn_exit"},
          {failed.getHintButton(), "btn_hint_again"},
          {failed.getAgainButton(), "btn_again"}}},
    };
    // The suffix changes only the picture that is measured. Both effects are built once, in
    // Japanese, so a single set of positions has to suit the picture widths of both languages.
    for (const char* language : {"", "_zh_hk"}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.name) + language);
            std::vector<std::pair<float, float>> spans; // left and right edge of each button
            for (const auto& [button, picture] : row.buttons) {
                const float w =
                    shippedWidth(std::string("image/game_main/ui/") + picture + language + ".png");
                // Positions are centres, so half the width goes to each side: a picture 140 wide
                // centred at 86 would span 16 to 156.
                spans.push_back({button->getPositionX() - w / 2, button->getPositionX() + w / 2});
            }
            const float left = spans.front().first;
            const float right = 640 - spans.back().second;
            EXPECT_GT(left, 8) << "the first button touches the edge";
            EXPECT_NEAR(left, right, 2);
            // Even gaps do not mean evenly spaced centres. With the clear row at 86, 276 and 509
            // the steps are 190 and 233, so the gaps match only if the next picture is about 86
            // wider than the exit one. Replacing a picture with one of another width can therefore
            // fail this test with no change in code.
            const float gap1 = spans[1].first - spans[0].second;
            const float gap2 = spans[2].first - spans[1].second;
            EXPECT_GT(gap1, 8);
            EXPECT_GT(gap2, 8);
            EXPECT_NEAR(gap1, gap2, 3);
        }
    }
}

TEST_F(EffectTest, EachClearButtonCallsItsOwnEvent) {
    EffectClear& effect = makeClear();
    effect.startEffect(true, true, {});
    frames(gametest::kFinishFrames);
    // All three are tapped on the same screen, so a click must neither hide the row nor block the
    // other buttons. Each tapNode() waits for its click, which keeps the events in order.
    tapNode(effect.getNextButton());
    tapNode(effect.getAgainButton());
    tapNode(effect.getExitButton());
    EXPECT_THAT(calls, ElementsAre("next", "again", "exit"));
}

TEST_F(EffectTest, OnlyAPerfectClearDrawsThePerfectPicture) {
    for (bool perfect : {true, false}) {
        EffectClear& effect = makeClear();
        effect.startEffect(perfect, true, {});
        // A couple of frames are enough to get the animation going; the picture is chosen at the
        // start and does not wait for "finish".
        frames(2);
        const floe::lwf::LWF& lwf = *effect.getFlash()->getLwfNode()->lwf();
        // The fixture animation has one texture, so index 0 is the perfect picture. An ordinary
        // clear swaps it for dummy.png, which writeAnimation() puts in the same folder.
        EXPECT_EQ(lwf.GetBitmapFile(0), perfect ? "game_clear_5.png" : "dummy.png") << perfect;
        clear.reset();
    }
}

TEST_F(EffectTest, ClearMessagesComeOneAtATimeAfterTheAnimation) {
    EffectClear& effect = makeClear();
    AlertDialog* dialog = effect.getMessageDialog();
    // The messages wait for the same "finish" event as the buttons: nothing after 9 frames, the
    // first dialog at the tenth.
    effect.startEffect(true, false, {"first", "second"});
    frames(gametest::kFinishFrames - 1);
    EXPECT_FALSE(dialog->isVisible());
    frames(1);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_THAT(gametest::textsOf(dialog), Contains("first"));
    // Lets the pop-in end, so that the close button is at its final place when it is tapped.
    frames(gametest::kDialogFrames);

    // Closing one message brings the next once the first has shrunk away.
    tap(gametest::kCloseX, gametest::kCloseY);
    // Just long enough for the click to run. The dialog has only begun to shrink and must keep its
    // old text, or the words would change in full view.
    frames(gametest::kClickFrames);
    EXPECT_THAT(gametest::textsOf(dialog), Contains("first")) << "still shrinking";
    frames(gametest::kDialogFrames);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_THAT(gametest::textsOf(dialog), Contains("second"));
    EXPECT_THAT(gametest::textsOf(dialog), Not(Contains("first")));

    // After the last one, closing leaves the dialog hidden.
    tap(gametest::kCloseX, gametest::kCloseY);
    // 16 frames for the click and 30 for the shrinking. The second wait below makes sure that
    // nothing brings the dialog back later.
    frames(gametest::kClickFrames + gametest::kDialogFrames);
    EXPECT_FALSE(dialog->isVisible());
    frames(gametest::kDialogFrames);
    EXPECT_FALSE(dialog->isVisible());
    // The index ends at the number of messages, one past the last of the two.
    EXPECT_EQ(effect.getMessageIndex(), 2);
}

// The order matters: a stop that came after the effect's own sound would cut that sound off as
// well.
TEST_F(EffectTest, EachEffectStopsEverySoundThenPlaysItsOwn) {
    makeClear().startEffect(false, true, {});
    EXPECT_THAT(sounds(), ElementsAre("stopAll", kClearSound));
    // The recording keeps growing, so the clear effect's calls have to go before the fail effect's
    // are compared.
    audio->calls.clear();
    makeFail().startEffect();
    EXPECT_THAT(sounds(), ElementsAre("stopAll", kFailSound));
}

TEST_F(EffectTest, FailButtonsAppearAtTheFinishAndCallTheirEvents) {
    EffectFail& effect = makeFail();
    EXPECT_FALSE(effect.getNode()->isVisible());
    effect.startEffect();
    EXPECT_TRUE(effect.getNode()->isVisible());
    EXPECT_TRUE(effect.getMask()->isVisible());
    frames(gametest::kFinishFrames - 1);
    EXPECT_FALSE(effect.getAgainButton()->isVisible());
    frames(1);
    EXPECT_FALSE(isPlaying(effect.getFlash()));
    const std::pair<TouchSprite*, float> buttons[] = {
        {effect.getAgainButton(), 512}, {effect.getHintButton(), 320}, {effect.getExitButton(), 128}};
    // The events must come back in the order of this table. The hint button stands at the middle
    // of the 640-wide board, with the others 192 to either side.
    for (auto [button, x] : buttons) {
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->getPosition(), floe::Vec2(x, 398));
        tapNode(button);
    }
    EXPECT_THAT(calls, ElementsAre("again", "hint", "exit"));
}

TEST_F(EffectTest, AWaitingFailEffectStartsWhenItsTicksRunOut) {
    EffectFail& effect = makeFail();
    effect.setWaitTime(120);
    effect.startEffect();
    // Started means that the countdown is running, not that anything can be seen yet.
    EXPECT_TRUE(effect.isStarted());
    // Runs 119 updates, one fewer than the wait.
    for (int tick = 1; tick < 120; ++tick)
        effect.update();
    EXPECT_FALSE(effect.getNode()->isVisible());
    EXPECT_TRUE(sounds().empty()) << "the fail sound comes with the animation";
    // The wait is counted in update() calls, not in frames: letting the screen run for longer than
    // the whole animation must not use up the last tick.
    frames(gametest::kFinishFrames);
    EXPECT_FALSE(effect.getAgainButton()->isVisible()) << "the animation has not started yet";

    effect.update();
    EXPECT_TRUE(effect.getNode()->isVisible());
    EXPECT_THAT(sounds(), ElementsAre("stopAll", kFailSound));
    // 200 more ticks are more than another full wait of 120, so a countdown that began again would
    // show up as extra sounds.
    for (int tick = 0; tick < 200; ++tick)
        effect.update();
    EXPECT_EQ(sounds().size(), 2u) << "it starts only once";
    frames(gametest::kFinishFrames);
    EXPECT_TRUE(effect.getAgainButton()->isVisible());
}

TEST_F(EffectTest, AFailEffectThatWasNeverStartedIgnoresTicks) {
    EffectFail& effect = makeFail();
    effect.setWaitTime(2);
    // Five ticks would outlast a wait of 2, so an unchanged value shows that update() counts
    // nothing before startEffect().
    for (int tick = 0; tick < 5; ++tick)
        effect.update();
    EXPECT_EQ(effect.getWaitTime(), 2);
    EXPECT_FALSE(effect.getNode()->isVisible());
}

TEST_F(EffectTest, HongKongChinesePlaysTheFoldersWithoutJp) {
    writeAnimation("flash/game_clear", "game_clear.lwf");
    writeAnimation("flash/game_fail", "game_fail.lwf");
    // With the Japanese fail folder gone, the fail effect below can only have been loaded from the
    // folder without the suffix.
    std::filesystem::remove_all(assetRoot() + "/flash/game_fail_jp");
    LocalizeManager::getInstance().changeType(LocalizeManager::CHINESE_HK);
    EXPECT_NE(makeClear().getFlash()->getLwfNode(), nullptr);
    EXPECT_NE(makeFail().getFlash()->getLwfNode(), nullptr);
    // The folder is picked when an effect is built, so the switch matters only for the effects
    // made after it. The Japanese clear folder from SetUp() is still there.
    LocalizeManager::getInstance().changeType(LocalizeManager::JAPANESE);
    EXPECT_NE(makeClear().getFlash()->getLwfNode(), nullptr);
    // No Japanese fail animation in this test: the install is broken, and the error names it.
    EXPECT_THAT([this] { makeFail(); }, ::testing::Throws<floe::AssetError>(::testing::Property(
                                            &floe::AssetError::path, "flash/game_fail_jp/game_fail.lwf")));
}

TEST_F(EffectTest, AnAnimationOrBitmapThatCannotBeLoadedIsAnErrorNamingTheAnimation) {
    using ::testing::HasSubstr;
    using ::testing::Property;
    using ::testing::Throws;
    LocalizeManager::getInstance().changeType(LocalizeManager::CHINESE_HK);
    // The Japanese folder stays in place, so the error also shows that a language does not fall
    // back on another one's animation.
    std::filesystem::remove_all(assetRoot() + "/flash/game_clear");
    EXPECT_THAT([this] { makeClear(); }, Throws<floe::AssetError>(Property(
                                             &floe::AssetError::path, "flash/game_clear/game_clear.lwf")));
    // A bitmap the animation draws: the cause names it.
    writeAnimation("flash/game_fail", "game_fail.lwf");
    // The animation file stays and only its pictures go, so loading gets as far as a bitmap. The
    // error's path still names the animation, while its reason names the picture.
    const std::filesystem::path folder = assetRoot() + "/flash/game_fail";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".png")
            std::filesystem::remove(entry.path());
    EXPECT_THAT(
        [this] { makeFail(); },
        Throws<floe::AssetError>(AllOf(Property(&floe::AssetError::path, "flash/game_fail/game_fail.lwf"),
                                       Property(&floe::AssetError::reason, HasSubstr(".png")))));
}

TEST_F(EffectTest, TheShippedAnimationsEndWithTheButtons) {
    namespace fs = std::filesystem;
    // The fixture's folder has to go first, because a symlink cannot be created where something
    // already exists.
    fs::remove_all(assetRoot() + "/flash");
    fs::create_directory_symlink(fs::path(CORVALISSE_ASSETS_DIR) / "flash", assetRoot() + "/flash");
    for (auto language : {LocalizeManager::JAPANESE, LocalizeManager::CHINESE_HK}) {
        LocalizeManager::getInstance().changeType(language);
        EffectClear& clearEffect = makeClear();
        EffectFail& failEffect = makeFail();
        ASSERT_NE(clearEffect.getFlash()->getLwfNode(), nullptr);
        ASSERT_NE(failEffect.getFlash()->getLwfNode(), nullptr);
        clearEffect.startEffect(true, true, {});
        failEffect.startEffect();
        EXPECT_FALSE(clearEffect.getAgainButton()->isVisible());
        // Ten seconds at 60 frames a second. The finish frame of the shipped animations is not
        // pinned down, so this asks only that "finish" comes within that time.
        frames(60 * 10);
        EXPECT_TRUE(clearEffect.getAgainButton()->isVisible()) << language;
        EXPECT_TRUE(failEffect.getAgainButton()->isVisible()) << language;
    }
    // The symlink goes, not what it points at.
    fs::remove(assetRoot() + "/flash");
}

} // namespace
