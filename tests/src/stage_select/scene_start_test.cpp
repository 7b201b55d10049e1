// Leaving the stage select: starting a stage, the music around it, and the way back to the title.

#include "SceneProbe.h"
#include "StageSelectFixture.h"
#include "app/SceneTitle.h"
#include "engine/core/TransitionFade.h"
#include "game/SceneGameMain.h"

namespace stageselecttest {
namespace {

// Drives the stage select with simulated taps and checks what follows: the game scene with the
// tapped stage's records, the title music's start and stop, the page shown on return, and the
// title scene. The tests write user data and settings first where they need them, open the scene,
// then step time past the click delay and the fade before reading the running scene. Music is
// judged by the calls the audio engine recorded.
constexpr const char* kTitleMusic = "audio/bgm/title_stage_select.mp3";

// Looks at the scene's direct children only and gives null when none is a T, so callers let a
// transition run out first.
template <class T> T* layerIn(floe::Scene* scene) {
    for (floe::Node* child : scene->getChildren())
        if (auto* layer = dynamic_cast<T*>(child))
            return layer;
    return nullptr;
}

class SceneStartTest : public StageSelectTest {
protected:
    void SetUp() override {
        StageSelectTest::SetUp();
        markGreetingsSaid();
    }
    // Compares whole entries, so "stop 3" does not match a recorded "stop 30".
    bool called(const std::string& call) const {
        return std::find(audio->calls.begin(), audio->calls.end(), call) != audio->calls.end();
    }
};

TEST_F(SceneStartTest, OpenStageStartsTheGameWithItsRecords) {
    // Both records must be written before the scene opens; 5 and CLEAR have to come out again in
    // the game's Param.
    SectionUserData::updateSectionAppleCount(1, 5);
    StageUserData::insert(1002, StageUserData::CLEAR);
    SceneStageSelect* layer = openScene();
    ASSERT_EQ(playCount(kTitleMusic), 1);
    // Read while the title music plays, so the later check is for the stop of this very playback.
    const int titleMusicId = AudioManager::getInstance().getBgmAudioId();

    tap(shownButtons(layer)[1]);
    seconds(0.2f);
    EXPECT_FALSE(director().isInTransition());
    seconds(0.1f); // the click comes 0.25 s after release
    EXPECT_EQ(settings().getInt(UserDefaultManager::FOCUS_STAGE_ID), 1002);
    ASSERT_TRUE(director().isInTransition());

    // The music stops halfway through the fade, while the screen is black.
    const std::string stop = "stop " + std::to_string(titleMusicId);
    // The fade began about 0.05 s ago (0.3 s stepped less the 0.25 s click delay). This step
    // reaches about 0.65 s and the next 0.85 s, so the stop must fall between the two.
    seconds(0.6f);
    EXPECT_FALSE(called(stop));
    seconds(0.2f);
    EXPECT_TRUE(called(stop));

    seconds(1.0f);
    ASSERT_FALSE(director().isInTransition());
    auto* game = layerIn<SceneGameMain>(director().getRunningScene());
    ASSERT_NE(game, nullptr);
    const SceneGameMain::Param& param = game->getParam();
    EXPECT_EQ(param.section.sectionId, 1);
    EXPECT_EQ(param.section.nameKey, "section_1");
    EXPECT_EQ(param.stage.stageId, 1002);
    EXPECT_EQ(param.stage.stageNo, 2);
    EXPECT_EQ(param.sectionUser.sectionId, 1);
    EXPECT_EQ(param.sectionUser.appleCount, 5);
    EXPECT_EQ(param.stageUser.stageId, 1002);
    EXPECT_EQ(param.stageUser.status, StageUserData::CLEAR);
    EXPECT_FALSE(param.failManySent);
    EXPECT_EQ(param.failCount, 0);
    EXPECT_EQ(param.retryCount, 0);
}

TEST_F(SceneStartTest, ReturningFromPlayOpensAtThePagePlayed) {
    // Gives stage 1014 a board by copying the squares of 1002; rows whose key already exists are
    // skipped.
    execSql("insert or ignore into stage_square (stage_id, x, y, type, param) "
            "select 1014, x, y, type, param from stage_square where stage_id = 1002");
    StageUserData::insert(1014, StageUserData::OPEN);
    settings().setInt(UserDefaultManager::FOCUS_STAGE_ID, 1014);
    SceneStageSelect* layer = openScene();
    ASSERT_EQ(layer->getPageIndex(), 1);
    tap(shownButtons(layer)[1]); // stage 14
    seconds(2.0f);
    ASSERT_NE(layerIn<SceneGameMain>(director().getRunningScene()), nullptr);
    EXPECT_EQ(settings().getInt(UserDefaultManager::FOCUS_STAGE_ID), 1014);

    // No fade here, so two frames are enough. createScene is told no page, so the new layer has to
    // find it from what was saved.
    director().replaceScene(SceneStageSelect::createScene());
    frames(2);
    SceneStageSelect* back = layerOf(director().getRunningScene());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getSectionIndex(), 0);
    EXPECT_EQ(back->getPageIndex(), 1);
}

TEST_F(SceneStartTest, TitleMusicStartsOnEntryUnlessItIsAlreadyPlaying) {
    openScene();
    EXPECT_EQ(playCount(kTitleMusic), 1);
    EXPECT_EQ(AudioManager::getInstance().getCurrentBgm(), AudioManager::BGM_TITLE);
    director().replaceScene(floe::TransitionFade::create(1.5f, SceneStageSelect::createScene()));
    // Outlasts the 1.5 s fade. The count runs over the whole test, so a 1 here means the second
    // entry started nothing.
    seconds(2.0f);
    EXPECT_EQ(playCount(kTitleMusic), 1);
}

TEST_F(SceneStartTest, TitleButtonLeadsBackToTheTitle) {
    openScene();
    tap(59, 1076);
    seconds(2.0f);
    EXPECT_NE(layerIn<SceneTitle>(director().getRunningScene()), nullptr);
    EXPECT_EQ(layerOf(director().getRunningScene()), nullptr);
}

} // namespace
} // namespace stageselecttest
