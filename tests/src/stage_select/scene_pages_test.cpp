// Browsing a section's pages: the layout of a page, the page arrows, flicks, and where the scene
// opens.

#include "SceneProbe.h"
#include "StageSelectFixture.h"

namespace stageselecttest {
namespace {

// All greetings are marked as said before each test, because a pending one would put up the mask
// and swallow the taps and drags these tests rely on.
class ScenePagesTest : public StageSelectTest {
protected:
    void SetUp() override {
        StageSelectTest::SetUp();
        markGreetingsSaid();
    }
    // A finger dragged from (x0, y) to (x1, y) in several moves, then lifted.
    static void drag(float x0, float x1, float y, int moves = 6) {
        // No frame runs between the touches, so the whole gesture reaches the scene before any
        // slide has moved.
        touchDown(x0, y);
        // The last step, i == moves, lands exactly on x1. Dragging from 600 to 400 in six moves
        // goes about 33 points at a time, so the second move is the first one beyond 50.
        for (int i = 1; i <= moves; ++i)
            touchMove(x0 + (x1 - x0) * float(i) / float(moves), y);
        touchUp(x1, y);
    }
    // Numbers of the current page's buttons in child order, which the tests expect to be stage
    // order.
    static std::vector<int> numbers(const SceneStageSelect* layer) {
        std::vector<int> shown;
        for (StageBtn* button : shownButtons(layer))
            shown.push_back(numberOf(button));
        return shown;
    }
};

TEST_F(ScenePagesTest, FirstPageLaysOutTwelveButtonsInThreeColumns) {
    SceneStageSelect* layer = openScene();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getSectionIndex(), 0);
    EXPECT_EQ(layer->getPageIndex(), 0);
    const auto buttons = shownButtons(layer);
    ASSERT_EQ(buttons.size(), 12u);
    // Columns are 192 points apart and rows 175, filled left to right and then downwards. Index 7
    // is column 1, row 2: stage 8 at (320, 385).
    const float xs[] = {128, 320, 512};
    const float ys[] = {735, 560, 385, 210};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons[i]->getPosition(), floe::Vec2(xs[i % 3], ys[i / 3]));
        EXPECT_FLOAT_EQ(buttons[i]->getScale(), 0.95f);
        EXPECT_EQ(numberOf(buttons[i]), i + 1);
    }
    // A fresh install has opened the first stage only.
    EXPECT_FALSE(buttons[0]->_disabled);
    EXPECT_TRUE(buttons[1]->_disabled);
    EXPECT_FALSE(layer->getPageArrowLeft()->isVisible());
    EXPECT_TRUE(layer->getPageArrowRight()->isVisible());
}

TEST_F(ScenePagesTest, ArrowsSlideOnePageEachWay) {
    SceneStageSelect* layer = openScene();
    tap(layer->getPageArrowRight());
    seconds(0.25f); // the arrow's bounce
    // The page index and the current page node change when the slide starts, not when it ends, so
    // stage 13 is already first while the page is still moving.
    EXPECT_TRUE(layer->isPageMoving());
    EXPECT_EQ(layer->getPageIndex(), 1);
    EXPECT_EQ(numbers(layer).front(), 13);
    frames(19);
    EXPECT_FALSE(layer->isPageMoving());
    EXPECT_EQ(layer->getCurrentPageNode()->getPosition(), floe::Vec2(0, 0));
    EXPECT_TRUE(layer->getPageArrowLeft()->isVisible());
    EXPECT_TRUE(layer->getPageArrowRight()->isVisible());

    tap(layer->getPageArrowLeft());
    // 36 frames, enough for the 15 of the bounce and the 19 allowed for the slide above.
    seconds(0.6f);
    EXPECT_EQ(layer->getPageIndex(), 0);
    EXPECT_EQ(numbers(layer).front(), 1);
    EXPECT_FALSE(layer->getPageArrowLeft()->isVisible());
}

TEST_F(ScenePagesTest, OneLongFlickTurnsExactlyOnePage) {
    SceneStageSelect* layer = openScene();
    // Moves of about 47 points: the second already passes 50, and the ten after it must not turn
    // further pages.
    drag(600, 40, 500, 12); // every move beyond 50 points reports the flick again
    EXPECT_EQ(layer->getPageIndex(), 1);
    EXPECT_TRUE(layer->isPageMoving());
    // Long enough to turn a page by itself, so staying on page 1 shows that the running slide
    // blocks it.
    drag(600, 300, 500); // during the slide: ignored
    seconds(0.5f);
    EXPECT_EQ(layer->getPageIndex(), 1);
    EXPECT_EQ(numbers(layer).front(), 13);

    drag(300, 300, 500); // no movement
    touchDown(320, 300);
    touchMove(320, 500); // up: nothing
    touchUp(320, 500);
    seconds(0.5f);
    EXPECT_EQ(layer->getPageIndex(), 1);

    drag(100, 400, 500); // the finger moves right: the previous page
    seconds(0.5f);
    EXPECT_EQ(layer->getPageIndex(), 0);
}

TEST_F(ScenePagesTest, LastPageArrowsByNumberOfStages) {
    struct Case {
        int stages;
        int maxPage;
        std::vector<int> lastPage;
    };
    // The last page index is (stages - 1) / 12 in whole numbers: 12 stages give 0, 13 give 1 and
    // 60 give 4.
    const Case cases[] = {
        {12, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {13, 1, {13}},
        {14, 1, {13, 14}},
        {60, 4, {49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stages);
        // Must come before the scene opens. The first case cuts the section from 60 stages to 12,
        // and later ones add the missing stages back.
        fillSection(1, c.stages);
        SceneStageSelect* layer = openScene();
        EXPECT_EQ(layer->getNowMaxPageIndex(), c.maxPage);
        EXPECT_EQ(layer->getPageArrowRight()->isVisible(), c.maxPage > 0);
        for (int page = 0; page < c.maxPage; ++page) {
            drag(600, 400, 500);
            // Lets the slide finish; a drag made during it would be ignored and the loop would end
            // a page short.
            seconds(0.4f);
        }
        EXPECT_EQ(layer->getPageIndex(), c.maxPage);
        EXPECT_EQ(numbers(layer), c.lastPage);
        EXPECT_FALSE(layer->getPageArrowRight()->isVisible());
        // Nothing further: arrows and flicks stop at the last page.
        drag(600, 400, 500);
        seconds(0.4f);
        EXPECT_EQ(layer->getPageIndex(), c.maxPage);
        EXPECT_FALSE(layer->isPageMoving());
        // A row that is not full starts at the left column and is not centred.
        if (c.stages == 14) {
            const auto buttons = shownButtons(layer);
            EXPECT_EQ(buttons[0]->getPosition(), floe::Vec2(128, 735));
            EXPECT_EQ(buttons[1]->getPosition(), floe::Vec2(320, 735));
        }
        // Takes the scene down before the next case changes the stages.
        director().reset();
        floe::AutoreleasePool::getInstance().clear();
    }
}

TEST_F(ScenePagesTest, OpensAtTheSectionAndPageOfTheFocusStage) {
    struct Case {
        int focus;
        int section;
        int page;
    };
    // A stage id is section * 1000 + number, and the page is (number - 1) / 12. For 2030 that is
    // section index 1 and page 29 / 12 = 2, whose first button shows 25. 1012 and 1013 sit on
    // either side of a page boundary.
    const Case cases[] = {{1001, 0, 0}, {1012, 0, 0}, {1013, 0, 1}, {1014, 0, 1}, {1060, 0, 4}, {2030, 1, 2}};
    SectionUserData::insertIgnore(2, SectionUserData::OPEN, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        settings().setInt(UserDefaultManager::FOCUS_STAGE_ID, c.focus);
        SceneStageSelect* layer = openScene();
        EXPECT_EQ(layer->getSectionIndex(), c.section);
        EXPECT_EQ(layer->getPageIndex(), c.page);
        EXPECT_EQ(numbers(layer).front(), c.page * 12 + 1);
        EXPECT_EQ(layer->getPageArrowLeft()->isVisible(), c.page > 0);
        director().reset();
        floe::AutoreleasePool::getInstance().clear();
    }
}

TEST_F(ScenePagesTest, ButtonsShowEachStagesProgress) {
    StageUserData::insert(1002, StageUserData::CLEAR);
    StageUserData::insert(1003, StageUserData::PERFECT);
    StageUserData::insert(1004, StageUserData::OPEN);
    SceneStageSelect* layer = openScene();
    const auto buttons = shownButtons(layer);
    // Stage 1 is open from the fresh install and 2 to 4 have the rows inserted above. Stage 5 has
    // none, so its button is disabled.
    const bool disabled[] = {false, false, false, false, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(buttons[i]->_disabled, disabled[i]) << i;
    int marks = 0;
    // Looks at the direct sprite children of stage 3, the one inserted as perfect. Each match adds
    // 1, so a mark drawn twice would fail too.
    for (floe::Node* child : buttons[2]->getChildren())
        if (auto* sprite = dynamic_cast<floe::Sprite*>(child))
            marks += endsWith(sprite->getTexture()->getPath(), "stage_perfect.png");
    EXPECT_EQ(marks, 1);
}

} // namespace
} // namespace stageselecttest
