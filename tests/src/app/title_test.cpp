// The title: the first start with its database build and loading counter, a later start with a
// complete database, the tap that leaves for the stage select, and the two buttons.

#include "AppTestEnv.h"
#include "app/SceneSplash.h"
#include "audio/AudioManager.h"
#include "data/UserManager.h"
#include "engine/core/TransitionFade.h"
#include "localize/LocalizeManager.h"
#include "localize/MsgManager.h"
#include "platform/FirebaseManager.h"
#include "platform/HostActivity.h"
#include "stage_select/SceneStageSelect.h"
#include "ui/Mask.h"
#include "ui/TouchLayer.h"
#include "ui/TouchSprite.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using apptest::AppTest;

// The size check comes first, since the subtraction would wrap for a tail longer than the text.
// "Loading.  7 / 7" has 15 characters and the tail "  7 / 7" has 7, so the comparison starts at
// index 8.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// `title` is a plain pointer into the scene tree, good only until its scene is replaced or the
// director reset. The helpers use it unchecked, so a test enters a title or sets it by hand first.
class TitleTest : public AppTest {
protected:
    // The title as the splash hands over to it: directly, so its entry transition is over at once.
    SceneTitle* enterTitle(LocalizeManager::eTYPE language) {
        // The language has to be set before the scene is built, because the layout depends on it:
        // CHINESE_HK gets two buttons, JAPANESE one.
        LocalizeManager::getInstance().changeType(language);
        floe::Scene* scene = SceneTitle::createScene();
        title = dynamic_cast<SceneTitle*>(scene->getChildren().at(0));
        director().runWithScene(scene);
        return title;
    }

    // Until the build has reported its last step (and the ready sequence has run, when asked).
    void waitForBuild(bool untilReady) {
        // A wait that fails ends only this helper, not the calling test. With `untilReady` false
        // it stops on the very frame the counts meet, while the state is still BUILDING; the check
        // for a positive total keeps 0 == 0 from passing as a finished build.
        ASSERT_TRUE(stepUntil([&] {
            return untilReady ? title->getState() == SceneTitle::BUILT
                              : title->getTotalCount() > 0 && title->getDoneCount() == title->getTotalCount();
        }));
    }

    floe::Vec2 shareButtonAt() const { return title->getShareButton()->getPosition(); }

    SceneTitle* title = nullptr;
};

TEST_F(TitleTest, FirstStartBuildsTheDatabaseWithACounterThatLingersAtNOfNThenShowsTheTapLabel) {
    enterTitle(LocalizeManager::CHINESE_HK);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getState(), SceneTitle::BUILDING);
    EXPECT_EQ(title->getMask(), nullptr); // removed once the entry was over
    EXPECT_TRUE(title->getLoadingLabel()->isVisible());
    EXPECT_FALSE(title->getTapLabel()->isVisible());

    // Taps while the build runs do nothing.
    tap(320, 600);
    frames(1);
    EXPECT_EQ(title->getState(), SceneTitle::BUILDING);
    EXPECT_NE(title->getTouchLayer(), nullptr);

    waitForBuild(false);
    const int total = title->getTotalCount();
    EXPECT_EQ(total, 7); // six data versions and the upgrade steps
    const std::string tail = std::to_string(total) + " / " + std::to_string(total);
    int lingering = 1; // the frame that reported the last step
    // The dots in front of the counter may change meanwhile, so just the end of the text is
    // compared. If the label never goes, the bound of 30 ends the loop and the upper limit below
    // fails.
    while (title->getLoadingLabel()->isVisible() && lingering < 30) {
        EXPECT_TRUE(endsWith(title->getLoadingLabel()->getString(), "  " + tail))
            << title->getLoadingLabel()->getString();
        EXPECT_FALSE(title->getTapLabel()->isVisible());
        EXPECT_EQ(title->getState(), SceneTitle::BUILDING);
        frames(1);
        ++lingering;
    }
    // 0.2 s at 60 frames per second.
    EXPECT_GE(lingering, 12);
    // `lingering` starts at one and grows with the frames stepped, so 12 means the label had gone
    // eleven frames after the last step was reported, 13 twelve frames after it.
    EXPECT_LE(lingering, 13);

    EXPECT_EQ(title->getState(), SceneTitle::BUILT);
    EXPECT_TRUE(title->getTapLabel()->isVisible());
    EXPECT_EQ(title->getTapLabel()->getString(), MsgManager::getInstance().getMsg("tap_to_start"));
    // The equality above would also hold for two empty strings.
    EXPECT_FALSE(title->getTapLabel()->getString().empty());
    EXPECT_TRUE(AppDataMaker::check());
}

TEST_F(TitleTest, TheDotsFollowTheFramesCountedWhileBuilding) {
    enterTitle(LocalizeManager::JAPANESE);
    const char* const texts[] = {"Loading", "Loading.", "Loading..", "Loading..."};
    while (title->getState() == SceneTitle::BUILDING && title->getDoneCount() < title->getTotalCount() + 1) {
        frames(1);
        // The frame just stepped may have ended the build; the texts are compared only while the
        // counter is still on show.
        if (title->getState() != SceneTitle::BUILDING || !title->getLoadingLabel()->isVisible())
            break;
        // The text on show belongs to the count before the last increment. A count of 125 gives
        // 125 / 60 = 2 and so two dots; at 240 the quotient 4 wraps to 0 and the dots are gone
        // again.
        const int counted = title->getFrameCount() - 1;
        ASSERT_EQ(title->getLoadingText(), texts[(counted / 60) % 4]) << counted;
        ASSERT_EQ(title->getLoadingLabel()->getString(), title->getLoadingText() + "  " +
                                                             std::to_string(title->getDoneCount()) + " / " +
                                                             std::to_string(title->getTotalCount()));
        if (title->getFrameCount() > 300)
            break; // five seconds show the whole cycle and its start again
    }
    waitForBuild(true);
}

TEST_F(TitleTest, ASecondStartWithACompleteDatabaseShowsTheTapLabelAtOnce) {
    install->buildShippedDatabase();
    enterTitle(LocalizeManager::JAPANESE);
    EXPECT_EQ(title->getState(), SceneTitle::READY);
    EXPECT_TRUE(title->getTapLabel()->isVisible());
    EXPECT_EQ(title->getTapLabel()->getString(), MsgManager::getInstance().getMsg("tap_to_start"));
    EXPECT_EQ(title->getMask(), nullptr);
    for (int i = 0; i < 120; ++i) {
        frames(1);
        ASSERT_FALSE(title->getLoadingLabel()->isVisible());
    }
    // The title music started once.
    EXPECT_EQ(AudioManager::getInstance().getCurrentBgm(), AudioManager::BGM_TITLE);
}

TEST_F(TitleTest, TheMaskKeepsTouchesOutUntilTheEntryTransitionHasFinished) {
    install->buildShippedDatabase();
    LocalizeManager::getInstance().changeType(LocalizeManager::JAPANESE);
    // A scene has to be running already for the fade to replace; enterTitle() would skip the
    // transition this test is about.
    director().runWithScene(floe::Scene::create());
    floe::Scene* scene = SceneTitle::createScene();
    title = dynamic_cast<SceneTitle*>(scene->getChildren().at(0));
    director().replaceScene(floe::TransitionFade::create(1.5f, scene));
    // The fade takes 1.5 s, or 90 frames. At frame 30 it is a third through and the mask is still
    // there; the 70 further frames reach 100, past its end.
    frames(30);
    ASSERT_NE(title->getMask(), nullptr);
    EXPECT_FALSE(title->getTapLabel()->isVisible());
    frames(70);
    EXPECT_EQ(title->getMask(), nullptr);
    EXPECT_TRUE(title->getTapLabel()->isVisible());
}

TEST_F(TitleTest, TheFirstTapAfterReadyLeavesOnceAndFillsTheItemCache) {
    enterTitle(LocalizeManager::JAPANESE);
    waitForBuild(true);
    audio->calls.clear();
    tap(320, 600);
    EXPECT_EQ(title->getState(), SceneTitle::LEAVING);
    EXPECT_EQ(title->getTouchLayer(), nullptr);
    EXPECT_NO_THROW(UserManager::getInstance().getItem("hint_ticket"));
    // A second tap before the switch begins finds no touch layer: no second click, no second switch.
    tap(320, 600);
    const auto clicks = std::count_if(audio->calls.begin(), audio->calls.end(), [](const std::string& call) {
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test and whatever follows the file name in the record does not matter.
        return call.rfind("play audio/se/btn.mp3", 0) == 0;
    });
    EXPECT_EQ(clicks, 1);
    frames(1);
    EXPECT_TRUE(director().isInTransition());
    frames(100);
    // The switch has replaced the title's scene by now, so the new one is taken from the director
    // and `title` must not be used any more.
    floe::Scene* now = director().getRunningScene();
    ASSERT_FALSE(now->getChildren().empty());
    EXPECT_NE(dynamic_cast<SceneStageSelect*>(now->getChildren()[0]), nullptr);
}

TEST_F(TitleTest, HongKongLayoutHasBothButtonsSideBySideJapaneseOnlyTheShareButton) {
    install->buildShippedDatabase();
    enterTitle(LocalizeManager::CHINESE_HK);
    ASSERT_NE(title->getPrivacyButton(), nullptr);
    EXPECT_EQ(shareButtonAt(), floe::Vec2(320 - 97, 175));
    EXPECT_EQ(title->getPrivacyButton()->getPosition(), floe::Vec2(320 + 97, 175));
    EXPECT_FLOAT_EQ(title->getShareButton()->getScale(), 1.2f);

    // Drops the first scene so that another can be run from scratch; enterTitle() then points
    // `title` at the new one.
    director().reset();
    enterTitle(LocalizeManager::JAPANESE);
    EXPECT_EQ(title->getPrivacyButton(), nullptr);
    EXPECT_NE(title->getShareButton(), nullptr);
}

TEST_F(TitleTest, ButtonsShareAndOpenThePolicyWithoutStartingTheGame) {
    install->buildShippedDatabase();
    std::vector<std::vector<std::string>> shares;
    floe::JniHelper::registerStaticMethod(
        HostActivity::CLASS_NAME, floe::JniHelper::SHARE_METHOD, floe::JniHelper::SHARE_SIGNATURE,
        [&](const std::vector<std::string>& args) { shares.push_back(args); });
    std::vector<std::string> opened;
    floe::UrlOpener::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    FirebaseManager::initialize(); // as the start-up does before the first scene
    enterTitle(LocalizeManager::CHINESE_HK);

    tap(shareButtonAt().x, shareButtonAt().y);
    frames(30);
    const floe::Vec2 privacy = title->getPrivacyButton()->getPosition();
    tap(privacy.x, privacy.y);
    frames(30);

    EXPECT_EQ(title->getState(), SceneTitle::READY);
    EXPECT_NE(title->getTouchLayer(), nullptr);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].at(0), MsgManager::getInstance().getMsg("share_title"));
    // Comparing the whole vector checks in one go that a link was opened once and which one it
    // was.
    EXPECT_EQ(opened, (std::vector<std::string>{FirebaseRemoteConfig::defaultPrivacyPolicyLink()}));
    std::ifstream log(install->dir() + "/" + firebase::analytics::kEventLogFileName);
    std::stringstream events;
    events << log.rdbuf();
    // The quotes are part of the search, so a longer event name that merely contains the word does
    // not match.
    EXPECT_NE(events.str().find("\"Share\""), std::string::npos) << events.str();
}

TEST_F(TitleTest, ButtonsDoNothingWhileTheBuildRuns) {
    int shares = 0;
    floe::JniHelper::registerStaticMethod(HostActivity::CLASS_NAME, floe::JniHelper::SHARE_METHOD,
                                          floe::JniHelper::SHARE_SIGNATURE,
                                          [&](const std::vector<std::string>&) { ++shares; });
    int opened = 0;
    floe::UrlOpener::setOpener([&](const std::string&) { return ++opened, true; });
    enterTitle(LocalizeManager::CHINESE_HK);
    // Has to hold before the taps: with a title already past the build, the counts of zero below
    // would say nothing about it.
    ASSERT_EQ(title->getState(), SceneTitle::BUILDING);
    tap(shareButtonAt().x, shareButtonAt().y);
    const floe::Vec2 privacy = title->getPrivacyButton()->getPosition();
    tap(privacy.x, privacy.y);
    frames(1);
    EXPECT_EQ(shares, 0);
    EXPECT_EQ(opened, 0);
    waitForBuild(true);
}

TEST_F(TitleTest, TheSplashFadesInThenGivesWayToTheTitleAfterOnePointThreeSeconds) {
    install->buildShippedDatabase();
    LocalizeManager::getInstance().changeType(LocalizeManager::JAPANESE);
    director().runWithScene(SceneSplash::createScene());
    floe::Node* splash = director().getRunningScene()->getChildren().at(0);
    ASSERT_EQ(splash->getChildrenCount(), 1u);
    floe::Node* picture = splash->getChildren()[0];
    EXPECT_EQ(picture->getPosition(), floe::Vec2(320, 568));
    EXPECT_EQ(picture->getOpacity(), 0);
    frames(24); // 0.4 s: half-way
    // Half of 255 is 127.5, so the tolerance of 2 leaves room for rounding either way.
    EXPECT_NEAR(picture->getOpacity(), 128, 2);
    frames(54); // 1.3 s
    // 24 + 54 = 78 frames make exactly 1.3 s; the title is still absent there and comes with frame
    // 79. From then on `splash` and `picture` belong to a replaced scene and must not be used.
    EXPECT_EQ(runningTitle(), nullptr);
    frames(1);
    ASSERT_NE(runningTitle(), nullptr);
    EXPECT_FALSE(director().isInTransition());
}

} // namespace
