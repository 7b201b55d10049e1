// Dialogs popping in and shrinking away, blocking touches meant for what lies under them, and the
// callables of their buttons.

#include "touch_test_support.h"
#include "ui/AlertDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/TouchLayer.h"

namespace {

// Where the buttons land on screen: dialog centre (320, 568), body 40 up, buttons 260 below the body.
constexpr float kButtonY = 568 + 40 - 260;

// Builds n lines by adding n - 1 line breaks to a first "x". Values below 1 still give one line.
std::string linesOf(int n) {
    std::string text = "x";
    for (int i = 1; i < n; ++i)
        text += "\nx";
    return text;
}

class DialogShowHideTest : public uitest::ScreenTest {
protected:
    // The base setup runs first, since the scene used below comes from it. The layer has z-order 0
    // and the tests add their dialogs at 10, so a tap reaches the layer only if no dialog takes
    // it.
    void SetUp() override {
        ScreenTest::SetUp();
        // Something to tap under the dialog: the whole screen.
        under = TouchLayer::create(floe::Size(640, 1136), floe::Vec2(0, 0), false);
        scene->addChild(under, 0);
        under->addClickEvent([this](TouchNode*) { ++underClicks; });
    }
    // A tap and the button bounce that follows it.
    void tapButton(float x, float y = kButtonY) {
        // A button calls its callable when the bounce ends, not at the touch, so the 15 frames are
        // needed before a test looks at the result.
        tap(x, y);
        frames(15);
    }
    TouchLayer* under = nullptr;
    int underClicks = 0;
};

// The pop starts at 0.1, passes the resting scale by 0.04 after 15 frames and settles 12 frames
// later. That makes 27 in all, the wait other tests use after show(). The overshoot is added, not
// multiplied: the tall panel rests at 961 / 1190, about 0.81, and peaks at about 0.85.
TEST_F(DialogShowHideTest, ShowPopsThePanelOverTheRestingScaleAndSettles) {
    // One line keeps the standard panel; 22 lines of 45 points (990) grow it to 540 + 650 = 1190,
    // past the cap.
    for (int lines : {1, 22}) {
        SCOPED_TRACE(lines);
        AlertDialog* dialog = AlertDialog::create(linesOf(lines), nullptr);
        ASSERT_NE(dialog, nullptr);
        const float resting = dialog->getRestingScale();
        EXPECT_FLOAT_EQ(resting, lines == 1 ? 1.0f : 961.0f / 1190.0f);
        scene->addChild(dialog, 10);
        dialog->setVisible(false);

        dialog->show();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FLOAT_EQ(dialog->getBody()->getScale(), 0.1f);
        frames(15);
        EXPECT_FLOAT_EQ(dialog->getBody()->getScale(), resting + 0.04f);
        frames(12);
        EXPECT_FLOAT_EQ(dialog->getBody()->getScale(), resting);
        // Takes the dialog out so that the next line count starts with a scene holding only the
        // touch layer.
        dialog->removeFromParent();
    }
}

// The shrink takes 15 frames. Visibility and the callable both change on the last one, so nothing
// may be seen or counted at frame 14.
TEST_F(DialogShowHideTest, HideShrinksThePanelThenHidesAndCallsBackOnce) {
    AlertDialog* dialog = AlertDialog::create("abc", nullptr);
    scene->addChild(dialog, 10);
    dialog->show();
    frames(27);
    int hidden = 0;
    dialog->hide([&] { ++hidden; });
    frames(14);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(hidden, 0);
    frames(1);
    EXPECT_FLOAT_EQ(dialog->getBody()->getScale(), 0.0f);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(dialog->getParent(), scene) << "hiding leaves the dialog in the scene";
    // Two more shrink times, to show that the callable does not fire again.
    frames(30);
    EXPECT_EQ(hidden, 1);
}

// The dialog blocks the whole screen, not just its panel: (50, 1000) lies above the panel's top
// edge at 568 + 40 + 270 = 878. Hiding ends the block only after 10 + 5 = 15 frames, when the
// dialog turns invisible.
TEST_F(DialogShowHideTest, AVisibleDialogBlocksTouchesUnderItUntilItsShrinkHasEnded) {
    AlertDialog* dialog = AlertDialog::create("abc", nullptr);
    scene->addChild(dialog, 10);
    dialog->show();
    frames(27);
    tap(50, 1000); // far from the panel
    tap(320, 568);
    EXPECT_EQ(underClicks, 0);

    dialog->hide(nullptr);
    frames(10);
    tap(50, 1000);
    EXPECT_EQ(underClicks, 0) << "still blocking while it shrinks";
    frames(5);
    tap(50, 1000);
    EXPECT_EQ(underClicks, 1);
}

// The order is bounce, close callable, shrink, removal. After tapButton() the callable has run but
// the shrink is just starting, so the dialog is still in the scene for another 15 frames.
TEST_F(DialogShowHideTest, AnAutoClosingAlertRemovesItselfAfterItsCloseCallable) {
    int closed = 0;
    AlertDialog* dialog = AlertDialog::create(
        "abc", "", [&] { ++closed; }, true);
    scene->addChild(dialog, 10);
    dialog->show();
    frames(27);
    tapButton(320);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dialog->getParent(), scene) << "removed only once the shrink is over";
    frames(15);
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "only the layer under it is left";
    tap(50, 1000);
    EXPECT_EQ(underClicks, 1);
}

TEST_F(DialogShowHideTest, ASecondTapOnCloseWhileTheAlertShrinksLeavesTheScreenUsable) {
    int closed = 0;
    AlertDialog* dialog = AlertDialog::create(
        "abc", "", [&] { ++closed; }, true);
    scene->addChild(dialog, 10);
    dialog->show();
    frames(27);
    tapButton(320);
    frames(2);
    // The button is still on screen while the panel shrinks.
    const floe::Vec2 button = dialog->getBody()->getChildren().at(2)->convertToWorldSpace(floe::Vec2());
    // The point is worked out at this moment because the button moves towards the body's centre as
    // the panel shrinks, so kButtonY no longer fits exactly.
    tap(button.x, button.y);
    EXPECT_EQ(scene->getChildrenCount(), 2u) << "the shrinking dialog keeps the second tap from its button";
    frames(60);
    EXPECT_EQ(closed, 1) << "the dialog went before the second bounce ended";
    EXPECT_EQ(scene->getChildrenCount(), 1u) << "no click mask is left behind";
    tap(50, 1000);
    EXPECT_EQ(underClicks, 1);
}

// Without auto-close a tap on the button only runs the callable. The owner has to hide and remove
// the dialog, otherwise it keeps blocking the screen.
TEST_F(DialogShowHideTest, AnAlertWithoutAutoCloseStaysUntilItsOwnerHidesIt) {
    AlertDialog* dialog = nullptr;
    int closed = 0;
    dialog = AlertDialog::create("abc", [&] { ++closed; });
    scene->addChild(dialog, 10);
    dialog->show();
    frames(27);
    tapButton(320);
    frames(30);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FLOAT_EQ(dialog->getBody()->getScale(), 1.0f);
    EXPECT_EQ(dialog->getParent(), scene);
}

TEST_F(DialogShowHideTest, AButtonTappedAgainWhileTheDialogShrinksDoesNothing) {
    // A second click would land after the hide, on whatever the owner shows next.
    int closed = 0;
    // Declared before create(), because the callable captures the variable by reference and reads
    // it only when the button is tapped, by which time it is set.
    AlertDialog* dialog = nullptr;
    dialog = AlertDialog::create("abc", [&] {
        ++closed;
        dialog->hide(nullptr);
    });
    scene->addChild(dialog, 10);
    dialog->show();
    frames(27);
    tapButton(320);
    ASSERT_EQ(closed, 1);
    // Lands during the shrink. The button must ignore it and the dialog must still keep it from
    // the layer below, hence the zero in underClicks.
    tap(320, kButtonY);
    frames(60);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(underClicks, 0);

    // Shown again, its buttons work again.
    dialog->show();
    frames(27);
    tapButton(320);
    EXPECT_EQ(closed, 2);
}

TEST_F(DialogShowHideTest, AnOwnerThatHidesAndRemovesTheAlertInItsCallbacks) {
    // The pattern of the notice dialogs: the close callable hides, the hide callable removes.
    int closed = 0, removed = 0;
    AlertDialog* dialog = nullptr;
    dialog = AlertDialog::create("abc", [&] {
        ++closed;
        // The inner callable runs after the outer one has returned. That works because its
        // references go to the test's own variables, which live until the test ends.
        dialog->hide([&] {
            ++removed;
            // The dialog is taken out of the scene from inside its own hide callable, so hide()
            // has to cope with losing its parent at that point.
            dialog->removeFromParent();
        });
    });
    scene->addChild(dialog, 10);
    dialog->show();
    frames(27);
    tapButton(320);
    frames(15);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

// Neither answer closes the dialog, which is why both buttons can be tapped in one go. The left
// tap at x 210 is "no" and the right one at 430 is "yes". The tap between them gives no answer and
// no button sound.
TEST_F(DialogShowHideTest, ConfirmButtonsOnlyCallTheirCallables) {
    std::vector<std::string> answers;
    ConfirmDialog* dialog = ConfirmDialog::create(
        "abc", "", [&] { answers.push_back("yes"); }, [&] { answers.push_back("no"); },
        LocalizeManager::UNDECIDED);
    ASSERT_NE(dialog, nullptr);
    scene->addChild(dialog, 10);
    dialog->show();
    frames(27);
    tapButton(320 - 110);
    tapButton(320 + 110);
    tapButton(320); // between the buttons: the dialog swallows it
    EXPECT_EQ(answers, (std::vector<std::string>{"no", "yes"}));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(buttonSounds(), 2);
}

// Null callables must not stop the rest of the work: the auto-closing alert still removes itself,
// and the confirm dialog simply stays.
TEST_F(DialogShowHideTest, EmptyCallablesAreSkipped) {
    AlertDialog* alert = AlertDialog::create("abc", "", nullptr, true);
    scene->addChild(alert, 10);
    alert->show();
    frames(27);
    tapButton(320);
    frames(15);
    EXPECT_EQ(scene->getChildrenCount(), 1u);

    ConfirmDialog* confirm = ConfirmDialog::create("abc", "", nullptr, nullptr, LocalizeManager::UNDECIDED);
    scene->addChild(confirm, 10);
    confirm->show();
    frames(27);
    tapButton(320 - 110);
    tapButton(320 + 110);
    EXPECT_TRUE(confirm->isVisible());
}

} // namespace
