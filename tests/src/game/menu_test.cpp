// The in-game menu: its texts, its four buttons and what each one leads to, and the board staying
// blocked while the menu shrinks away.

#include "game/MenuDialog.h"
#include "game/Tutorial1Dialog.h"
#include "game/Tutorial2Dialog.h"
#include "game/UiMenu.h"
#include "menu_dialogs_test_support.h"
#include "ui/TouchLayer.h"
#include "ui/TouchSprite.h"

#include <gmock/gmock.h>
#include <memory>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Puts the menu over a bare board in a headless scene and records taps on the board and the menu's
// three events as words in one list. Comparing that list shows what happened and also what did
// not, such as a tap held back by a dialog. Timing is part of the checks: openMenu() waits out the
// pop-in, tapNode() lets the click run, and further frames let a shrink end. The test of the
// explained squares and barricades uses only static functions of UiMenu.
class MenuTest : public gametest::DialogScreenTest {
protected:
    void SetUp() override {
        // The base goes first because it loads the messages, which the menu's texts are made from.
        DialogScreenTest::SetUp();
        // The board under the menu: anything it lets through is a tap on the board.
        board = TouchLayer::create(floe::Size(640, 1136), floe::Vec2(0, 0), false);
        scene->addChild(board, 0);
        board->addClickEvent([this](TouchNode*) { calls.push_back("board"); });
        menu = std::make_unique<UiMenu>("section_1", 7,
                                        UiMenu::Events{[this] { calls.push_back("exit"); },
                                                       [this] { calls.push_back("again"); },
                                                       [this] { calls.push_back("closed"); }});
        scene->addChild(menu->getNode(), 4);
    }
    void TearDown() override {
        // Destroyed before the base takes the screen down; left to the fixture's destructor, the
        // menu would outlive that step.
        menu.reset();
        DialogScreenTest::TearDown();
    }
    void openMenu() {
        menu->showMenu();
        frames(gametest::kDialogFrames);
    }

    TouchLayer* board = nullptr;
    std::unique_ptr<UiMenu> menu;
    std::vector<std::string> calls;
};

TEST_F(MenuTest, AllDialogsStartHidden) {
    EXPECT_FALSE(menu->getMenuDialog()->isVisible());
    EXPECT_FALSE(menu->getTutorial1()->isVisible());
    EXPECT_FALSE(menu->getTutorial2()->isVisible());
    tap(320, 100);
    EXPECT_THAT(calls, ElementsAre("board"));
}

// The menu need not be opened, since textsOf() collects hidden parts too. The literal Japanese
// text is checked as well because comparing getMsg() with itself would accept a wrong message.
TEST_F(MenuTest, TheMenuNamesTheSectionAndTheStage) {
    MsgManager& msg = MsgManager::getInstance();
    const std::vector<std::string> texts = gametest::textsOf(menu->getMenuDialog());
    EXPECT_THAT(texts, Contains(msg.getMsg("section_1")));
    EXPECT_THAT(texts, Contains(msg.getMsg("game_dialog_stage", 7)));
    EXPECT_THAT(texts, Contains("ステージ 7"));
}

TEST_F(MenuTest, ExitAndAgainReportTheirChoiceAndLeaveTheMenuOpen) {
    const std::pair<MenuDialog::eMENU_TYPE, const char*> cases[] = {{MenuDialog::EXIT, "exit"},
                                                                    {MenuDialog::AGAIN, "again"}};
    openMenu();
    // Both choices are tapped in one opening of the menu, so the second round also relies on the
    // first having left it open. The frames after each tap would expose a menu that closes late.
    for (auto [type, event] : cases) {
        calls.clear();
        tapNode(menu->getMenuDialog()->getButton(type));
        EXPECT_THAT(calls, ElementsAre(event));
        frames(gametest::kDialogFrames);
        EXPECT_TRUE(menu->getMenuDialog()->isVisible()) << "the scene is being replaced; the menu stays";
    }
    // The dialog's centre is 568 + 40 = 608, and the row lies at 608 + 15 - 75 = 548.
    const float y = menu->getMenuDialog()->getButton(MenuDialog::AGAIN)->convertToWorldSpace({0, 0}).y;
    EXPECT_FLOAT_EQ(y, 568 + 40 + 15 - 75) << "the buttons' row in the content area";
}

TEST_F(MenuTest, ClosingReportsAtOnceWhileTheShrinkingMenuStillHoldsTheBoard) {
    openMenu();
    tap(320, 100);
    EXPECT_TRUE(calls.empty()) << "an open menu blocks the board";

    // tapNode() runs 16 frames, enough for the click to report "closed" but not for the shrink to
    // end, so the next tap falls while the dialog is still visible.
    tapNode(menu->getMenuDialog()->getButton(MenuDialog::CLOSE));
    EXPECT_THAT(calls, ElementsAre("closed"));
    EXPECT_TRUE(menu->getMenuDialog()->isVisible());
    tap(320, 100);
    EXPECT_THAT(calls, ElementsAre("closed")) << "the flick waits for the shrink to end";

    frames(gametest::kDialogFrames);
    EXPECT_FALSE(menu->getMenuDialog()->isVisible());
    tap(320, 100);
    EXPECT_THAT(calls, ElementsAre("closed", "board"));
}

TEST_F(MenuTest, HowToPlayShowsTheKindsPictureWithoutArrowsOverTheOpenMenu) {
    openMenu();
    tapNode(menu->getMenuDialog()->getButton(MenuDialog::TUTORIAL));
    Tutorial2Dialog* kinds = menu->getTutorial2();
    EXPECT_TRUE(kinds->isVisible());
    for (floe::Sprite* arrow : kinds->getArrows())
        EXPECT_FALSE(arrow->isVisible());
    // The pop-in has to end first, because tapNode() taps where the button is at that moment.
    frames(gametest::kDialogFrames);

    // Both close buttons could be under the finger; the kinds picture is in front.
    tapNode(gametest::closeButtonOf(kinds));
    frames(gametest::kDialogFrames);
    EXPECT_FALSE(kinds->isVisible());
    EXPECT_TRUE(menu->getMenuDialog()->isVisible());
    EXPECT_TRUE(calls.empty()) << "back in the menu, which is still open";
}

TEST_F(MenuTest, TheKindsPictureExplainsEverySquareButTheAppleAndPlainIceAndBothBarricades) {
    const std::pair<int, bool> squares[] = {{StageData::GOAL, false}, {StageData::GROUND, true},
                                            {StageData::ROCK, true},  {StageData::CRACK, true},
                                            {StageData::JUMP, true},  {StageData::NORMAL, false}};
    // The types are kept as plain numbers and cast for the call, so a failing case prints its
    // number.
    for (auto [type, explained] : squares)
        EXPECT_EQ(UiMenu::isTutorialTargetSquare(StageData::eSQUARE_TYPE(type)), explained) << type;
    const std::pair<int, bool> barricades[] = {
        {StageData::CRAP, true}, {StageData::ANIMAL, true}, {StageData::EMPTY, false}};
    for (auto [type, explained] : barricades)
        EXPECT_EQ(UiMenu::isTutorialTargetBarricade(StageData::eBARRICADE_TYPE(type)), explained) << type;
}

} // namespace
