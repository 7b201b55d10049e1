// Dialog layout: where the frame puts its panel and areas, how the panel grows for tall content, the
// 961-point cap, and the message blocks of the alert and confirm dialogs.

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "touch_test_support.h"
#include "ui/AlertDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/DialogUtil.h"
#include "ui/TouchSprite.h"

namespace {

// A dialog whose areas are plain nodes placed where a subclass would put them.
class FixedAreaDialog : public Dialog {
public:
    // The height is stored before createAutoreleased() runs, because the panel is already sized
    // when create() returns: the tests read its size straight away.
    static FixedAreaDialog* create(float contentHeight) {
        auto* dialog = new FixedAreaDialog();
        dialog->contentHeight = contentHeight;
        return floe::createAutoreleased(dialog);
    }
    // The place is off zero so that a test can tell a shift from an overwrite: y goes from 5 to
    // 20, the 15 points the frame adds, while x stays 12.
    Area getContentAreaNode() override {
        content = floe::Node::create();
        content->setPosition(12, 5);
        return {content, floe::Size(400, contentHeight)};
    }
    // Starting at y -3, a button offset of 260 has to end at -263. An area placed at 0 would not
    // show whether the frame adds to the position or replaces it.
    Area getBtnAreaNode() override {
        buttons = floe::Node::create();
        buttons->setPosition(7, -3);
        return {buttons, floe::Size(200, 80)};
    }
    float contentHeight = 0;
    // Plain pointers, kept so the tests can look at the areas. The nodes become children of the
    // body, so use them only while the dialog is alive.
    floe::Node* content = nullptr;
    floe::Node* buttons = nullptr;
};

// Relies on the order of the body's children: panel at 0, content area at 1, button area at 2. The
// result is null if child 0 is of another type.
floe::Scale9Sprite* panelOf(const Dialog* dialog) {
    return dynamic_cast<floe::Scale9Sprite*>(dialog->getBody()->getChildren().at(0));
}

// A named class, so that DialogPanelTest can derive from it and add parameters to the same screen
// setup.
class DialogLayoutTest : public uitest::ScreenTest {};

// Positions are relative to the parent. The dialog sits at half of 640 x 1136, so a layer that
// starts at (-320, -568) and has the full size covers the display exactly.
TEST_F(DialogLayoutTest, TheFrameSitsAtTheDisplayCentreOverADimmedScreen) {
    FixedAreaDialog* dialog = FixedAreaDialog::create(100);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPosition(), floe::Vec2(320, 568));
    auto* dim = dynamic_cast<floe::LayerColor*>(dialog->getChildren().at(0));
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getColor(), floe::Color3B::BLACK);
    EXPECT_EQ(dim->getFillAlpha(), 50);
    EXPECT_EQ(dim->getContentSize(), floe::Size(640, 1136));
    EXPECT_EQ(dim->getBoundingBox().origin, floe::Vec2(-320, -568));

    // The panel and both areas are children of the body, so their positions count from a point 40
    // above the display centre.
    EXPECT_EQ(dialog->getBody()->getPosition(), floe::Vec2(0, 40));
    floe::Scale9Sprite* panel = panelOf(dialog);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), floe::Vec2(0, 0));
    EXPECT_EQ(panel->getCapInsets(), floe::Rect(0, 145, 590, 360));
    EXPECT_EQ(dialog->content->getParent(), dialog->getBody());
    EXPECT_EQ(dialog->buttons->getParent(), dialog->getBody());
}

// One content height and the layout expected for it. Up to 360 the panel is 540 tall and the
// buttons move 260 down. Above that the panel grows by the whole part of the excess plus 20, and
// the buttons move down by a further half of that growth. The resting scale drops below 1 once the
// panel is taller than 961.
struct PanelCase {
    float contentHeight;
    float panelHeight;
    float buttonOffset;
    float restingScale;
};

class DialogPanelTest : public DialogLayoutTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(DialogPanelTest, TallContentGrowsThePanelAndLowersTheButtons) {
    const PanelCase c = GetParam();
    FixedAreaDialog* dialog = FixedAreaDialog::create(c.contentHeight);
    ASSERT_NE(dialog, nullptr);
    // This is the size before scaling: content of 1000 gives a panel of 1200 here, and only the
    // resting scale brings it down to 961 on screen.
    EXPECT_EQ(panelOf(dialog)->getContentSize(), floe::Size(590, c.panelHeight));
    // Both areas keep their x; the content goes 15 up, the buttons down by the offset.
    EXPECT_EQ(dialog->content->getPosition(), floe::Vec2(12, 20));
    EXPECT_EQ(dialog->buttons->getPosition(), floe::Vec2(7, -3 - c.buttonOffset));
    EXPECT_FLOAT_EQ(dialog->getRestingScale(), c.restingScale);
}

// Content of 421 is 61 over the band, so the growth is 61 + 20 = 81: the panel is 540 + 81 = 621
// tall and the buttons go 260 + 40 = 300 down. At 360.5 the excess truncates to 0, but the 20
// still applies, which gives 560.
INSTANTIATE_TEST_SUITE_P(Heights, DialogPanelTest,
                         ::testing::Values(PanelCase{300, 540, 260, 1},    // fits the band
                                           PanelCase{360, 540, 260, 1},    // exactly the band
                                           PanelCase{360.5f, 560, 270, 1}, // the excess is truncated
                                           PanelCase{420, 620, 300, 1},    // grows by 80
                                           PanelCase{421, 621, 300, 1},    // odd growth halves down
                                           PanelCase{761, 961, 470, 1},    // just at the cap
                                           PanelCase{1000, 1200, 590, 961.0f / 1200})); // scaled down

TEST_F(DialogLayoutTest, AnAlertPutsTheMessageOnTopAndTheNote25PointsUnderIt) {
    // Null-backend metrics: "abc" at 36 points is 54 x 45, "note" at 24 points 48 x 30.
    AlertDialog* dialog = AlertDialog::create("abc", "note", nullptr, false);
    ASSERT_NE(dialog, nullptr);
    // Child 1 of the body is the content area, which holds the message first and the note second.
    floe::Node* content = dialog->getBody()->getChildren().at(1);
    ASSERT_EQ(content->getChildrenCount(), 2u);
    auto* msg = dynamic_cast<floe::Label*>(content->getChildren()[0]);
    auto* note = dynamic_cast<floe::Label*>(content->getChildren()[1]);
    ASSERT_TRUE(msg && note);
    EXPECT_EQ(msg->getString(), "abc");
    EXPECT_EQ(msg->getFontSize(), 36);
    EXPECT_EQ(msg->getTextColor(), floe::Color4B(0, 0, 0, 255));
    EXPECT_EQ(note->getFontSize(), 24);
    EXPECT_EQ(note->getTextColor(), floe::Color4B(51, 51, 51, 255));
    // Height 45 + 25 + 30 = 100: message centred 22.5 below the top, note 15 above the bottom.
    EXPECT_EQ(msg->getPosition(), floe::Vec2(0, 27.5f));
    EXPECT_EQ(note->getPosition(), floe::Vec2(0, -35));
    // The labels are placed around the centre of the content area, and the frame then lifts the
    // whole area by its usual 15. At 100 points tall the content leaves the panel at its standard
    // size.
    EXPECT_EQ(content->getPosition(), floe::Vec2(0, 15));
}

// The alert comes from the overload that takes no note, the confirm dialog is given an empty one.
// The 25 point gap stays in the confirm dialog, so its message sits 12.5 above the middle instead
// of on it.
TEST_F(DialogLayoutTest, OnlyTheConfirmDialogReservesRoomForAnEmptyNote) {
    AlertDialog* alert = AlertDialog::create("abc", nullptr);
    ConfirmDialog* confirm = ConfirmDialog::create("abc", "", nullptr, nullptr, LocalizeManager::UNDECIDED);
    ASSERT_TRUE(alert && confirm);
    // Takes the base class, since both dialogs keep the message as the first child of their
    // content area.
    auto messageY = [](Dialog* dialog) {
        return dialog->getBody()->getChildren().at(1)->getChildren().at(0)->getPositionY();
    };
    EXPECT_FLOAT_EQ(messageY(alert), 0);            // height 45: the message fills it
    EXPECT_FLOAT_EQ(messageY(confirm), 35 - 22.5f); // height 45 + 25 + 0
}

// The growth follows the rule of the panel cases: 450 - 360 + 20 = 110, which makes the panel 540
// + 110 = 650 tall and puts the button at 260 + 55 = 315 down.
TEST_F(DialogLayoutTest, ATallMessageGrowsTheAlertPanel) {
    // Ten lines of 45 points: 450 tall, so the panel grows by 110 and the button sits 315 down.
    std::string tenLines = "1";
    for (int i = 2; i <= 10; ++i)
        tenLines += "\n" + std::to_string(i);
    AlertDialog* dialog = AlertDialog::create(tenLines, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(panelOf(dialog)->getContentSize(), floe::Size(590, 650));
    EXPECT_EQ(dialog->getBody()->getChildren().at(2)->getPosition(), floe::Vec2(0, -315));
}

// The layout is worked out at creation only. The same ten lines passed to create() would need a
// panel of 650, but changeMsg() leaves the panel and the message position as they were, so a much
// longer text can outgrow its panel.
TEST_F(DialogLayoutTest, ChangeMsgChangesOnlyTheText) {
    AlertDialog* dialog = AlertDialog::create("abc", nullptr);
    scene->addChild(dialog);
    dialog->show();
    // Long enough for the show animation, which settles after 27 frames.
    frames(30);
    const floe::Size panel = panelOf(dialog)->getContentSize();
    dialog->changeMsg("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    auto* msg = dynamic_cast<floe::Label*>(dialog->getBody()->getChildren().at(1)->getChildren().at(0));
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->getStringNumLines(), 10u);
    EXPECT_EQ(panelOf(dialog)->getContentSize(), panel);
    EXPECT_FLOAT_EQ(msg->getPositionY(), 0);
}

// A language passed to create() decides the font of the message and of the note alike, hence the
// loop over both labels.
TEST_F(DialogLayoutTest, AConfirmDialogUsesTheFontOfTheLanguageItWasGiven) {
    ConfirmDialog* dialog = ConfirmDialog::create("abc", "x", nullptr, nullptr, LocalizeManager::CHINESE_HK);
    ASSERT_NE(dialog, nullptr);
    for (floe::Node* child : dialog->getBody()->getChildren().at(1)->getChildren()) {
        auto* label = dynamic_cast<LocalizeManager::LocalizeLabel*>(child);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getFontPath(), LocalizeManager::getFont(LocalizeManager::CHINESE_HK));
    }
}

// Reads the picture from the button's first child. A missing sprite or texture gives an empty
// path, so the comparison fails with a message instead of crashing.
std::string picturePath(floe::Node* button) {
    auto* sprite = dynamic_cast<floe::Sprite*>(button->getChildren().at(0));
    return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
}

TEST_F(DialogLayoutTest, ButtonRowsUseTheLanguagePicturesAndTheirPlaces) {
    // UNDECIDED stands for the current language, so this call decides which pictures the rows
    // below get. A language named outright wins over it, as the Japanese close button shows.
    LocalizeManager::getInstance().changeType(LocalizeManager::CHINESE_HK);
    Dialog::Area close = DialogUtil::getOnlyCloseBtnArea(nullptr, LocalizeManager::UNDECIDED);
    ASSERT_NE(close.first, nullptr);
    EXPECT_EQ(picturePath(close.first), "image/common/dialog/btn_close_zh_hk.png");
    EXPECT_EQ(close.first->getPosition(), floe::Vec2(0, 0));
    EXPECT_EQ(close.second, floe::Size(200, 80));
    EXPECT_EQ(picturePath(DialogUtil::getOnlyCloseBtnArea(nullptr, LocalizeManager::JAPANESE).first),
              "image/common/dialog/btn_close.png");

    // "No" is child 0 on the left and "yes" child 1 on the right, although the buttons of the
    // confirm dialog take the "yes" callable first.
    Dialog::Area yesNo = DialogUtil::getOnlyYesNoBtnArea(nullptr, nullptr, LocalizeManager::UNDECIDED);
    ASSERT_NE(yesNo.first, nullptr);
    ASSERT_EQ(yesNo.first->getChildrenCount(), 2u);
    floe::Node* no = yesNo.first->getChildren()[0];
    floe::Node* yes = yesNo.first->getChildren()[1];
    EXPECT_EQ(picturePath(no), "image/common/dialog/btn_no_zh_hk.png");
    EXPECT_EQ(no->getPosition(), floe::Vec2(-110, 0));
    EXPECT_EQ(picturePath(yes), "image/common/dialog/btn_yes_zh_hk.png");
    EXPECT_EQ(yes->getPosition(), floe::Vec2(110, 0));
}

TEST_F(DialogLayoutTest, AMessageWithoutAFontGivesNoDialog) {
    // FONT is a static member, so a path set here outlives this test until something sets it
    // again.
    LocalizeManager::FONT = "fonts/none.ttf"; // as if the language's font were missing
    // Creation fails as a whole when the message label cannot be made, so callers have to be ready
    // for null.
    EXPECT_EQ(AlertDialog::create("abc", nullptr), nullptr);
    LocalizeManager::getInstance().changeType(LocalizeManager::JAPANESE);
}

} // namespace
