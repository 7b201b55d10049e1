// The tutorials: the first play's two pictures and the settings they set, the arrows beside the
// kinds that are new, and marks that add up until the kinds picture is closed.

#include "data/UserDefaultManager.h"
#include "engine/scene/Sprite.h"
#include "game/Tutorial1Dialog.h"
#include "game/Tutorial2Dialog.h"
#include "game/UiMenu.h"
#include "menu_dialogs_test_support.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <memory>

namespace {

using ::testing::ElementsAreArray;
using Squares = std::set<StageData::eSQUARE_TYPE>;
using Barricades = std::set<StageData::eBARRICADE_TYPE>;

// Puts a UiMenu on the dialog test scene and works its two tutorial pictures with taps and frames.
// Closing the first picture leads to the second once the closing has run its course; the second
// gathers the squares and barricades to mark, shows arrows for them and forgets them when it is
// closed. A showing therefore has to end with closeKinds() before the next can start from no
// marks. The menu's three events only append to calls, which lets a test see that none was raised.
// The menu is made after the base SetUp and dropped before the base TearDown.
class TutorialTest : public gametest::DialogScreenTest {
protected:
    void SetUp() override {
        DialogScreenTest::SetUp();
        menu = std::make_unique<UiMenu>("section_1", 1,
                                        UiMenu::Events{[this] { calls.push_back("exit"); },
                                                       [this] { calls.push_back("again"); },
                                                       [this] { calls.push_back("closed"); }});
        scene->addChild(menu->getNode(), 4);
    }
    void TearDown() override {
        menu.reset();
        DialogScreenTest::TearDown();
    }

    // The heights of the arrows on show, in the order the arrows are used.
    std::vector<float> arrowRows() const {
        // The rows are left unsorted, so a comparison checks the order in which arrows are handed
        // out as well as which rows are marked.
        std::vector<float> rows;
        for (floe::Sprite* arrow : menu->getTutorial2()->getArrows())
            if (arrow->isVisible())
                rows.push_back(arrow->getPositionY());
        return rows;
    }
    // Waits on both sides of the tap: before it so the dialog has finished opening, after it so
    // the closing is complete and the marks are gone.
    void closeKinds() {
        frames(gametest::kDialogFrames);
        tapNode(gametest::closeButtonOf(menu->getTutorial2()));
        frames(gametest::kDialogFrames);
    }

    static UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }

    std::unique_ptr<UiMenu> menu;
    std::vector<std::string> calls;
};

TEST_F(TutorialTest, TheFirstPlayShowsTheTutorialThenTheKindsPictureWithTheRockMarked) {
    menu->showTutorial1();
    EXPECT_TRUE(menu->getTutorial1()->isVisible());
    frames(gametest::kDialogFrames);

    // The two settings are written at different moments: TUTORIAL_DONE with the tap itself, the
    // kinds flag only when the first picture has gone and the second comes up.
    tapNode(gametest::closeButtonOf(menu->getTutorial1()));
    EXPECT_TRUE(settings().getBool(UserDefaultManager::TUTORIAL_DONE));
    EXPECT_FALSE(settings().getBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, "2")) << "set once it is gone";
    EXPECT_FALSE(menu->getTutorial2()->isVisible());

    frames(gametest::kDialogFrames);
    EXPECT_FALSE(menu->getTutorial1()->isVisible());
    EXPECT_TRUE(settings().getBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, "2"));
    // The flag is kept per kind, so showing the kind stored under "2" must leave "1" unset.
    EXPECT_FALSE(settings().getBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, "1"));
    EXPECT_TRUE(menu->getTutorial2()->isVisible());
    EXPECT_THAT(arrowRows(), ElementsAreArray({320.0f}));

    closeKinds();
    EXPECT_FALSE(menu->getTutorial2()->isVisible());
    EXPECT_TRUE(calls.empty()) << "play goes on under the tutorials; nothing to report";
}

TEST_F(TutorialTest, ArrowsPointAtEachNewKindInOrder) {
    struct Case {
        Squares squares;
        Barricades barricades;
        std::vector<float> rows;
    };
    // Rows follow the arrows' own order, not their height: 218 comes before 320. A kind can take
    // more than one arrow, as CRACK and ANIMAL together give three. GOAL, NORMAL and EMPTY give
    // none, yet the picture still opens.
    const Case cases[] = {
        {{StageData::CRACK}, {StageData::ANIMAL}, {118, 30, -260}},
        {{StageData::JUMP, StageData::GROUND}, {}, {218, -150}},
        {{StageData::JUMP, StageData::CRACK, StageData::ROCK, StageData::GROUND},
         {StageData::ANIMAL, StageData::CRAP},
         {218, 320, 118, 30, -150, -50, -260}},
        {{StageData::GOAL, StageData::NORMAL}, {StageData::EMPTY}, {}},
    };
    for (const Case& c : cases) {
        menu->showTutorial2(c.squares, c.barricades);
        EXPECT_TRUE(menu->getTutorial2()->isVisible());
        EXPECT_THAT(arrowRows(), ElementsAreArray(c.rows));
        // Without this the marks of one case would be added to those of the next.
        closeKinds();
    }
}

TEST_F(TutorialTest, ArrowsStandAtThePicturesLeftEdgeAndBob) {
    menu->showTutorial2({StageData::GROUND}, {});
    floe::Sprite* arrow = menu->getTutorial2()->getArrows().front();
    const float picture =
        floe::Sprite::create("image/common/tutorial/tutorial_2.png")->getContentSize().width;
    // The picture is centred on x 0, so its left edge is at minus half its width and the arrow
    // rests 10 inside it. For a width of 600 that would be -290, with a swing from -293 to -287.
    const float x = 10 - picture * 0.5f;
    // Both extremes start at the resting place, so an arrow that never moved would fail both
    // checks below.
    float lowest = x, highest = x;
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        lowest = std::min(lowest, arrow->getPositionX());
        highest = std::max(highest, arrow->getPositionX());
    }
    EXPECT_NEAR(lowest, x - 3, 0.1f);
    EXPECT_NEAR(highest, x + 3, 0.1f);
}

TEST_F(TutorialTest, MarksAddUpUntilTheKindsPictureIsClosed) {
    menu->showTutorial2({StageData::GROUND}, {});
    frames(gametest::kDialogFrames);
    menu->showTutorial2({StageData::JUMP}, {StageData::CRAP});
    // JUMP was added last but its 218 comes first: the arrows are dealt out afresh over all the
    // marks, not in the order of the calls.
    EXPECT_THAT(arrowRows(), ElementsAreArray({218.0f, -150.0f, -50.0f}));
    closeKinds();
    EXPECT_TRUE(menu->getTutorial2()->getSquareTargets().empty());
    EXPECT_TRUE(menu->getTutorial2()->getBarricadeTargets().empty());
    // Opening with nothing new shows whether closing really dropped the old marks.
    menu->showTutorial2({}, {});
    EXPECT_TRUE(arrowRows().empty());
}

} // namespace
