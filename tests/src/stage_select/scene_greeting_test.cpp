// The greeting the guide character opens the stage select with, and the taps it holds back.

#include "SceneProbe.h"
#include "StageSelectFixture.h"
#include "engine/core/TransitionFade.h"
#include "stage_select/CharacterBtn.h"
#include "stage_select/StageCharacter.h"
#include "ui/Mask.h"

namespace stageselecttest {
namespace {

// Unlike the page tests, these start with no greeting marked as said. What has been said is kept
// in the settings and the section rows, so closing the scene and opening it again within one test
// continues the same player's story.
class SceneGreetingTest : public StageSelectTest {
protected:
    // Empty when the scene has nothing to say on entry.
    static std::string greetingOf(const SceneStageSelect* layer) { return layer->getCharacter()->_firstMsg; }
    static std::string msg(const char* key) { return MsgManager::getInstance().getMsg(key); }
    static int flagsOf(int sectionId) {
        SectionUserData::SectionUser user;
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        EXPECT_TRUE(SectionUserData::selectSectionUser(user, sectionId));
        return user.flags;
    }
    // Lets go of the scene and everything still in the pool, so the next openScene() starts with
    // no earlier scene around. The saved flags stay.
    static void closeScene() {
        director().reset();
        floe::AutoreleasePool::getInstance().clear();
    }
};

TEST_F(SceneGreetingTest, FirstVisitThenTheFirstUnannouncedOpenSection) {
    SceneStageSelect* layer = openScene();
    EXPECT_EQ(greetingOf(layer), msg("stage_select_msg_first"));
    EXPECT_TRUE(settings().getBool(UserDefaultManager::CHARACTER_FIRST_MSG_SHOWN));
    // One entry says one thing: section 1 is already open, but its flag stays clear, which leaves
    // its announcement for the next visit.
    EXPECT_EQ(flagsOf(1), 0);
    closeScene();

    layer = openScene();
    const std::string name = msg("section_1");
    EXPECT_EQ(greetingOf(layer), MsgManager::getInstance().getMsg("stage_select_msg_open", name.c_str()));
    EXPECT_EQ(flagsOf(1), SectionUserData::FLAG_OPEN_MSG);
    closeScene();

    // Section 2 opens after a clear: it is announced next, and then nothing is left to say.
    SectionUserData::insertIgnore(2, SectionUserData::OPEN, 0);
    layer = openScene();
    const std::string second = msg("section_2");
    EXPECT_EQ(greetingOf(layer), MsgManager::getInstance().getMsg("stage_select_msg_open", second.c_str()));
    closeScene();

    layer = openScene();
    EXPECT_EQ(greetingOf(layer), "");
    // The mask holds taps back only while a greeting is pending, so with none it must be hidden
    // from the start.
    EXPECT_FALSE(layer->getMask()->isVisible());
}

TEST_F(SceneGreetingTest, OpenSectionsAreAnnouncedOnlyUpToTheFirstClosedOne) {
    settings().setBool(UserDefaultManager::CHARACTER_FIRST_MSG_SHOWN, true);
    SectionUserData::updateSectionFlagOn(1, SectionUserData::FLAG_OPEN_MSG);
    SectionUserData::insertIgnore(3, SectionUserData::OPEN, 0); // 2 is still closed
    SceneStageSelect* layer = openScene();
    EXPECT_EQ(greetingOf(layer), "");
    // The flag stays clear, so section 3 can still be announced once section 2 is open.
    EXPECT_EQ(flagsOf(3), 0);
}

TEST_F(SceneGreetingTest, OnlyTheHighestAppleMilestoneReachedIsSaid) {
    using F = SectionUserData::eFLAGS;
    struct Case {
        int apples;
        int flagsBefore;
        const char* greeting; // nullptr: none
        int flagsAfter;
    };
    const int open = SectionUserData::FLAG_OPEN_MSG;
    // The highest milestone reached is the only candidate. At 99 apples that is 50, already said,
    // so nothing is said even though the flag for 25 is clear. A milestone sets its own flag and
    // no lower one, as the row with 60 shows.
    const Case cases[] = {
        {24, open, nullptr, open},
        {25, open, "stage_select_msg_apple_25", open | F::FLAG_APPLE_25},
        // 25 was never said and never will be.
        {60, open, "stage_select_msg_apple_50", open | F::FLAG_APPLE_50},
        {99, open | F::FLAG_APPLE_50, nullptr, open | F::FLAG_APPLE_50},
        {100, open | F::FLAG_APPLE_50, "stage_select_msg_apple_100",
         open | F::FLAG_APPLE_50 | F::FLAG_APPLE_100},
        {120, open | F::FLAG_APPLE_100, "stage_select_msg_apple_120",
         open | F::FLAG_APPLE_100 | F::FLAG_APPLE_120},
        {120, open | F::FLAG_APPLE_120, nullptr, open | F::FLAG_APPLE_120},
    };
    settings().setBool(UserDefaultManager::CHARACTER_FIRST_MSG_SHOWN, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apples);
        // Overwrites both the count and the flags, so no case depends on what the one before it
        // left behind.
        execSql("update section_user set apple_count = " + std::to_string(c.apples) +
                ", flags = " + std::to_string(c.flagsBefore) + " where section_id = 1");
        SceneStageSelect* layer = openScene();
        EXPECT_EQ(greetingOf(layer), c.greeting ? msg(c.greeting) : "");
        EXPECT_EQ(flagsOf(1), c.flagsAfter);
        closeScene();
    }
}

TEST_F(SceneGreetingTest, MilestonesFollowTheShownSection) {
    settings().setBool(UserDefaultManager::CHARACTER_FIRST_MSG_SHOWN, true);
    SectionUserData::insertIgnore(2, SectionUserData::OPEN, 0);
    SectionUserData::updateSectionFlagOn(1, SectionUserData::FLAG_OPEN_MSG);
    SectionUserData::updateSectionFlagOn(2, SectionUserData::FLAG_OPEN_MSG);
    // The two counts are chosen to tell the sections apart: 60 apples would give the 50 message,
    // 30 give the 25 one. Focus stage 2001 makes section 2 the shown one, and section 1 must keep
    // its flags untouched.
    SectionUserData::updateSectionAppleCount(1, 60);
    SectionUserData::updateSectionAppleCount(2, 30);
    settings().setInt(UserDefaultManager::FOCUS_STAGE_ID, 2001);
    SceneStageSelect* layer = openScene();
    EXPECT_EQ(greetingOf(layer), msg("stage_select_msg_apple_25"));
    EXPECT_EQ(flagsOf(1), SectionUserData::FLAG_OPEN_MSG);
}

TEST_F(SceneGreetingTest, PendingGreetingBlocksEveryTapUntilTheBubbleIsOpen) {
    SceneStageSelect* layer = openScene();
    StageCharacter* character = layer->getCharacter();
    ASSERT_TRUE(layer->getMask()->isVisible());
    EXPECT_FALSE(layer->isTalkWaiting()); // the entry has finished: the hop has begun
    EXPECT_TRUE(character->getBtn()->isActing());

    // Either tap would have a visible effect if it got through: the first would leave the scene,
    // the second would turn the page.
    tap(shownButtons(layer)[0]); // stage 1 is open
    tap(layer->getPageArrowRight());
    // 49 frames have now run since the scene was opened, short of the 54 that the 0.9 s hop takes.
    // A tap that got through would have shown its effect by now.
    seconds(0.8f);
    EXPECT_TRUE(layer->getMask()->isVisible());
    EXPECT_FALSE(director().isInTransition());
    EXPECT_EQ(layer->getPageIndex(), 0);

    // Another 21 frames make 70, past the 54 of the hop and the ten steps in which the bubble
    // grows.
    seconds(0.35f); // hop over, bubble grown
    ASSERT_EQ(character->getState(), StageCharacter::TALK);
    EXPECT_FALSE(layer->getMask()->isVisible());
    EXPECT_TRUE(character->getTalkLabel()->isVisible());
    EXPECT_EQ(character->getTalkLabel()->getString(), msg("stage_select_msg_first"));

    // The same tap as before now goes through, which shows that the mask alone was holding it
    // back.
    tap(shownButtons(layer)[0]);
    seconds(0.3f);
    EXPECT_TRUE(director().isInTransition());
}

TEST_F(SceneGreetingTest, GreetingWaitsForTheEntryTransition) {
    director().runWithScene(floe::Scene::create());
    frames(1);
    director().replaceScene(floe::TransitionFade::create(1.5f, SceneStageSelect::createScene()));
    // A third of the 90 frames of the fade, so the transition must still be running.
    frames(30);
    ASSERT_TRUE(director().isInTransition());
    // 120 frames after the fade began, about 30 after it ended. A hop that starts with the end of
    // the fade needs until frame 144, so the bubble cannot be open; one started at the beginning
    // of the fade would be long finished.
    seconds(1.5f);
    SceneStageSelect* layer = layerOf(director().getRunningScene());
    ASSERT_NE(layer, nullptr);
    // The bubble is not open a whole second before the hop could have finished.
    EXPECT_TRUE(layer->getMask()->isVisible());
    EXPECT_NE(layer->getCharacter()->getState(), StageCharacter::TALK);
    // 72 more frames reach 192, well past the hop and the growth of the bubble, which end near
    // 154.
    seconds(1.2f);
    EXPECT_EQ(layer->getCharacter()->getState(), StageCharacter::TALK);
    EXPECT_FALSE(layer->getMask()->isVisible());
}

// Frame by frame from the start of the fade: the bubble may show without its text only while it is
// still growing (ten steps), never at full size, and the text is up soon after the hop.
TEST_F(SceneGreetingTest, BubbleIsNeverShownEmptyOnceGrown) {
    director().runWithScene(floe::Scene::create());
    frames(1);
    director().replaceScene(floe::TransitionFade::create(1.5f, SceneStageSelect::createScene()));
    int emptyFrames = 0;
    int firstFrameWithText = -1;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        frames(1);
        SceneStageSelect* layer = layerOf(director().getRunningScene());
        // While the fade runs, the running scene need not be the stage select; such frames are not
        // counted.
        if (!layer)
            continue;
        StageCharacter* character = layer->getCharacter();
        // A visible frame at scale 0 draws nothing, so it does not count as shown.
        const bool frameShown =
            character->getTalkFrame()->isVisible() && character->getTalkFrame()->getScale() > 0;
        const bool textShown =
            character->getTalkLabel()->isVisible() && !character->getTalkLabel()->getString().empty();
        if (frameShown && !textShown) {
            ++emptyFrames;
            EXPECT_LT(character->getTalkFrame()->getScale(), 1.0f) << "frame " << frame;
        }
        // Keeps the first such frame only; -1 means that the text never came up, which the check
        // after the loop catches.
        if (textShown && firstFrameWithText < 0)
            firstFrameWithText = frame;
    }
    // Strictly fewer than the steps of growth, since the text must be there by the last one.
    EXPECT_LT(emptyFrames, StageCharacter::kBubbleGrowSteps);
    // 1.5 s fade, 0.9 s hop, 10 steps of growth, a few frames of slack.
    EXPECT_GE(firstFrameWithText, 0);
    // The sum is 159 frames, counted from the start of the fade.
    EXPECT_LE(firstFrameWithText, 90 + 54 + StageCharacter::kBubbleGrowSteps + 5);
}

} // namespace
} // namespace stageselecttest
