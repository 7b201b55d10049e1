// The apple progress pictures of the shown section and the hint ticket that comes back with time.

#include "StageSelectFixture.h"
#include "stage_select/SceneStageSelect.h"

#include <algorithm>
#include <string>

namespace stageselecttest {
namespace {

// Each test stores its apples or repair start first, then opens the scene and reads the layer
// while frames() and seconds() step it. The clock the regeneration compares against is nowSeconds,
// which the tests move by hand.
class SceneProgressTest : public StageSelectTest {
protected:
    void SetUp() override {
        StageSelectTest::SetUp();
        markGreetingsSaid();
    }
    // Flags come back in the order the layer lists its sprites, so comparing them with a
    // seven-flag case checks position and length at once.
    static std::vector<bool> shown(const SceneStageSelect* layer) {
        std::vector<bool> visible;
        for (floe::Sprite* sprite : layer->getProgressSprites())
            visible.push_back(sprite->isVisible());
        return visible;
    }
    // The start is kept as decimal text in seconds; the tests below rely on "-1" meaning that no
    // regeneration is running.
    static void startRepair(int64_t start) {
        settings().setString(UserDefaultManager::HINT_REPAIR_START, std::to_string(start));
    }
    // Reads the stored row, so the grant can be checked both here and in the copy UserManager
    // hands out.
    static int ticketsInDatabase() { return ItemUserData::selectItemUser("hint_ticket").qty; }
    // Builds the expected text from the same message key as the label, so a change of wording does
    // not break the tests.
    static std::string timeLeft(int h, int m, int s) {
        return MsgManager::getInstance().getMsg("stage_select_hint_repair_time", h, m, s);
    }
};

TEST_F(SceneProgressTest, PicturesShownByTheSectionsApples) {
    struct Case {
        int apples;
        std::vector<bool> shown; // apples 1-5, then the two badges
    };
    // The counts sit on both sides of the steps that matter: 24 shows nothing and 25 the first
    // apple, while 119 shows four apples and 120 adds the fifth together with both badges.
    const Case cases[] = {
        {0, {false, false, false, false, false, false, false}},
        {24, {false, false, false, false, false, false, false}},
        {25, {true, false, false, false, false, false, false}},
        {50, {true, true, false, false, false, false, false}},
        {75, {true, true, true, false, false, false, false}},
        {119, {true, true, true, true, false, false, false}},
        {120, {true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apples);
        // The count has to be stored before the scene opens, because the pictures are checked
        // straight afterwards with no refresh in between.
        SectionUserData::updateSectionAppleCount(1, c.apples);
        SceneStageSelect* layer = openScene();
        EXPECT_EQ(shown(layer), c.shown);
        // Drops this case's scene so the next one starts fresh; layer must not be used after this.
        director().reset();
        floe::AutoreleasePool::getInstance().clear();
    }
}

TEST_F(SceneProgressTest, EarnedApplesJumpInAndBadgesPopAfterTheirDelays) {
    // With 120 apples all seven pictures are earned, so hops and badges can be followed in one
    // run.
    SectionUserData::updateSectionAppleCount(1, 120);
    SceneStageSelect* layer = openScene();
    const auto sprites = layer->getProgressSprites();
    // The resting heights are taken before the first hop starts and serve as the reference for
    // every later height check.
    const float firstHome = sprites[0]->getPositionY();
    const float thirdHome = sprites[2]->getPositionY();
    EXPECT_FLOAT_EQ(firstHome, 980);
    EXPECT_FLOAT_EQ(sprites[0]->getPositionX(), 320 - 175);
    EXPECT_FLOAT_EQ(sprites[5]->getScale(), 0);

    seconds(1.45f);
    EXPECT_FLOAT_EQ(sprites[0]->getPositionY(), firstHome);
    seconds(0.25f); // inside the first of two hops
    EXPECT_GT(sprites[0]->getPositionY(), firstHome + 10);
    // The pictures do not hop together: at 1.7 s the first apple is in the air while the third
    // still waits at home.
    EXPECT_FLOAT_EQ(sprites[2]->getPositionY(), thirdHome);
    seconds(0.6f); // 2.3 s: the first apples are back, the next ones hop
    EXPECT_NEAR(sprites[0]->getPositionY(), firstHome, 1e-3);
    // At 2.45 s the third apple is up, 0.75 s after the first was seen in the air.
    seconds(0.15f);
    EXPECT_GT(sprites[2]->getPositionY(), thirdHome + 10);

    seconds(0.7f); // 3.15 s
    EXPECT_FLOAT_EQ(sprites[5]->getScale(), 0);
    EXPECT_FLOAT_EQ(sprites[6]->getScale(), 0);
    // The peak is collected frame by frame, because the scale passes 1.2 only briefly. 36 frames
    // are 0.6 s, which takes the time from 3.15 s to 3.75 s.
    float top = 0;
    for (int frame = 0; frame < 36; ++frame) { // to 3.75 s: up to 1.2, down to 0.9, settle at 1
        frames(1);
        top = std::max(top, sprites[5]->getScale());
    }
    EXPECT_NEAR(top, 1.2f, 0.01f);
    EXPECT_FLOAT_EQ(sprites[5]->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(sprites[6]->getScale(), 1.0f);
}

TEST_F(SceneProgressTest, RefreshDuringAHopPutsThePictureBackHomeFirst) {
    // 30 apples earn just the first picture, so sprite 0 is the one to hop.
    SectionUserData::updateSectionAppleCount(1, 30);
    SceneStageSelect* layer = openScene();
    floe::Sprite* apple = layer->getProgressSprites()[0];
    seconds(1.7f);
    // Without this proof that the hop is under way, the check for home below would pass even if
    // the refresh moved nothing.
    ASSERT_GT(apple->getPositionY(), 990);
    // Index 0 is the section already shown, so this only refreshes the pictures.
    layer->changeSection(0);
    EXPECT_FLOAT_EQ(apple->getPositionY(), 980);
    // Long enough for a restarted hop to finish. Had the refresh taken the raised height as home,
    // the apple would now rest above 980.
    seconds(3.0f);
    EXPECT_NEAR(apple->getPositionY(), 980, 1e-3);
}

TEST_F(SceneProgressTest, DueTicketIsGrantedOnceAndAnnounced) {
    struct Case {
        const char* name;
        int64_t startAgo;
    };
    // Eight hours are 28800 s, and the second case shows that the limit itself already counts as
    // due.
    for (const Case& c : {Case{"8 hours and 1 second ago", 28801}, Case{"exactly 8 hours ago", 28800}}) {
        SCOPED_TRACE(c.name);
        startRepair(kNow - c.startAgo);
        // Read again for each case, since the ticket granted in the first case stays in the
        // database.
        const int before = ticketsInDatabase();
        SceneStageSelect* layer = openScene();
        floe::Label* label = layer->getHintRepairLabel();
        // A grant shows in the stored row, in UserManager's item and in the start going back to
        // "-1"; that reset is what keeps the same regeneration from paying out twice.
        EXPECT_EQ(ticketsInDatabase(), before + 1);
        EXPECT_EQ(UserManager::getInstance().getItem("hint_ticket").qty, before + 1);
        EXPECT_EQ(settings().getString(UserDefaultManager::HINT_REPAIR_START), "-1");
        EXPECT_EQ(label->getString(), MsgManager::getInstance().getMsg("stage_select_hint_repair"));
        EXPECT_TRUE(label->isVisible());

        seconds(3.0f);
        EXPECT_TRUE(label->isVisible());
        // At 5.45 s the label is still up, and the step to 5.55 s crosses the moment it is hidden.
        seconds(2.45f);
        EXPECT_TRUE(label->isVisible());
        seconds(0.1f); // 5.5 s: faded, then hidden
        EXPECT_FALSE(label->isVisible());

        // Away for another day: no second ticket without a new regeneration.
        nowSeconds += 86400;
        // A new scene is opened a day later, so a grant triggered merely by entering would show up
        // as a second ticket.
        director().replaceScene(SceneStageSelect::createScene());
        frames(5);
        EXPECT_EQ(ticketsInDatabase(), before + 1);
        EXPECT_FALSE(layerOf(director().getRunningScene())->getHintRepairLabel()->isVisible());
        director().reset();
        floe::AutoreleasePool::getInstance().clear();
    }
}

TEST_F(SceneProgressTest, RunningRegenerationCountsDownEveryStep) {
    struct Case {
        const char* name;
        int64_t start;
        int h, m, s;
    };
    // The time left is 28800 minus the seconds elapsed: 28800 - 3601 = 25199 s, which is 6:59:59.
    // A start 100 s in the future gives 28900 s, or 8:01:40, so the value is not capped at eight
    // hours.
    const Case cases[] = {
        {"an hour ago", kNow - 3601, 6, 59, 59},
        {"a second short of due", kNow - 28799, 0, 0, 1},
        {"in the future (clock moved back)", kNow + 100, 8, 1, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startRepair(c.start);
        const int before = ticketsInDatabase();
        SceneStageSelect* layer = openScene();
        floe::Label* label = layer->getHintRepairLabel();
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->getString(), timeLeft(c.h, c.m, c.s));
        EXPECT_EQ(ticketsInDatabase(), before);

        // Starts as true so that reading false afterwards proves the call wrote to it.
        bool regenerated = true;
        layer->updateHintRepair(regenerated);
        EXPECT_FALSE(regenerated);
        director().reset();
        floe::AutoreleasePool::getInstance().clear();
    }

    // Five seconds on the clock take 25199 s down to 25194 s, which reads 6:59:54 after a single
    // frame.
    startRepair(kNow - 3601);
    SceneStageSelect* layer = openScene();
    nowSeconds += 5;
    frames(1);
    EXPECT_EQ(layer->getHintRepairLabel()->getString(), timeLeft(6, 59, 54));
}

TEST_F(SceneProgressTest, CountdownReachingZeroGrantsOnTheNextStep) {
    startRepair(kNow - 28799);
    const int before = ticketsInDatabase();
    SceneStageSelect* layer = openScene();
    // Half a second of frames grants nothing, because nowSeconds stands still and one second
    // remains.
    frames(30);
    EXPECT_EQ(ticketsInDatabase(), before);
    // Brings the elapsed time to exactly 28800 s, so the direct call below is the step that
    // grants.
    nowSeconds += 1;
    bool regenerated = false;
    layer->updateHintRepair(regenerated);
    EXPECT_TRUE(regenerated);
    EXPECT_EQ(ticketsInDatabase(), before + 1);
    // While the announcement shows, further steps leave `regenerated` alone.
    bool untouched = true;
    layer->updateHintRepair(untouched);
    EXPECT_TRUE(untouched);
    // Another second of ordinary scene steps must not add to the ticket granted by the direct
    // call.
    frames(60);
    EXPECT_EQ(ticketsInDatabase(), before + 1);
}

TEST_F(SceneProgressTest, NoRegenerationKeepsTheLabelHidden) {
    // The test only means something if no regeneration is running, so the stored start is checked
    // first.
    ASSERT_EQ(settings().getString(UserDefaultManager::HINT_REPAIR_START), "-1");
    const int before = ticketsInDatabase();
    SceneStageSelect* layer = openScene();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(layer->getHintRepairLabel()->isVisible());
        // The clock jumps five hours per round, 20 in total, well past the eight a running
        // regeneration would need.
        nowSeconds += 3600 * 5;
        seconds(0.5f);
    }
    EXPECT_EQ(ticketsInDatabase(), before);
}

} // namespace
} // namespace stageselecttest
