// Stage buttons: the picture, mark and number of each status, and how they answer a tap.

#include "StageSelectFixture.h"
#include "engine/scene/Sprite.h"
#include "stage_select/StageBtn.h"
#include "ui/NumNode.h"

#include <optional>

namespace stageselecttest {
namespace {

// Builds a stage of section 1 without the database: number 12 becomes id 1012. Fields not set here
// keep their defaults.
StageData::Stage stageNo(int number) {
    StageData::Stage stage;
    stage.stageId = 1000 + number;
    stage.sectionId = 1;
    stage.stageNo = number;
    return stage;
}

std::string pictureOf(const floe::Sprite* sprite) {
    // A sprite without a texture gives an empty path, so a picture check fails with a readable
    // message instead of crashing.
    return sprite->getTexture() ? sprite->getTexture()->getPath() : "";
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The length is compared first because the subtraction is unsigned: with a tail longer than
    // the text it would wrap round and compare() would throw.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// An empty mark means there is no second sprite, which differs from a mark whose path is empty.
// The number points at a child of the button and is valid only as long as the button is.
struct Look {
    std::string button;
    std::optional<std::string> mark;
    NumNode* number = nullptr;
};

// The button's own pictures, in the order it added them.
Look lookOf(StageBtn* button) {
    Look look;
    // Sprites are told apart by order alone: the first is the button picture and the second, if
    // present, the status mark.
    std::vector<floe::Sprite*> sprites;
    for (floe::Node* child : button->getChildren()) {
        if (auto* sprite = dynamic_cast<floe::Sprite*>(child))
            sprites.push_back(sprite);
        if (auto* number = dynamic_cast<NumNode*>(child))
            look.number = number;
    }
    if (!sprites.empty())
        look.button = pictureOf(sprites[0]);
    if (sprites.size() > 1) {
        look.mark = pictureOf(sprites[1]);
        // Checked inside the helper, so every marked button that is looked at also has its mark's
        // position verified.
        EXPECT_EQ(sprites[1]->getPosition(), floe::Vec2(0, 25));
    }
    return look;
}

// Buttons are placed in a bare running scene, so touches and actions can be tested without the
// stage select around them.
class StageBtnTest : public StageSelectTest {
protected:
    void SetUp() override {
        StageSelectTest::SetUp();
        scene = floe::Scene::create();
        director().runWithScene(scene);
        frames(1);
    }
    // Every button rests at scale 0.95, the value the tap tests expect to return to, and adds to
    // the shared click counter.
    StageBtn* place(int number, StageUserData::eSTAGE_USER_STATUS status, floe::Vec2 at = {320, 500}) {
        StageBtn* button = StageBtn::create(stageNo(number), status);
        EXPECT_NE(button, nullptr);
        button->setPosition(at);
        button->setScale(0.95f);
        button->addClickEvent([this](TouchNode*) { ++clicks; });
        scene->addChild(button);
        return button;
    }
    floe::Scene* scene = nullptr;
    int clicks = 0;
};

TEST_F(StageBtnTest, EachStatusShowsItsPictureAndMark) {
    struct Case {
        StageUserData::eSTAGE_USER_STATUS status;
        const char* button;
        const char* mark; // nullptr: none
    };
    const Case cases[] = {
        {StageUserData::NONE, "stage/btn_stage_disable.png", nullptr},
        {StageUserData::OPEN, "stage/btn_stage.png", nullptr},
        {StageUserData::CLEAR, "stage/btn_stage.png", "stage/stage_clear.png"},
        {StageUserData::PERFECT, "stage/btn_stage.png", "stage/stage_perfect.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Buttons of earlier cases stay in the scene at the same spot, which does no harm here
        // because none of them is tapped.
        const Look look = lookOf(place(3, c.status));
        EXPECT_TRUE(endsWith(look.button, c.button)) << look.button;
        if (c.mark) {
            // Stops the test before the dereference below when a cleared or perfect stage has no
            // mark.
            ASSERT_TRUE(look.mark.has_value());
            EXPECT_TRUE(endsWith(*look.mark, c.mark)) << *look.mark;
        } else {
            EXPECT_FALSE(look.mark.has_value());
        }
        ASSERT_NE(look.number, nullptr);
        EXPECT_EQ(look.number->getPosition(), floe::Vec2(0, -50));
    }
}

// Digits are added from the right: child 0 is the ones digit and child 1 the tens digit, so 12
// holds the picture for 2 first.
TEST_F(StageBtnTest, NumberHasOneDigitPictureEachCentredByTheSpacingRule) {
    NumNode* seven = lookOf(place(7, StageUserData::OPEN)).number;
    ASSERT_EQ(seven->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(seven->getChildren()[0]->getPositionX(), 0);

    NumNode* twelve = lookOf(place(12, StageUserData::OPEN)).number;
    ASSERT_EQ(twelve->getChildrenCount(), 2u);
    const float ones = twelve->getChildren()[0]->getPositionX();
    const float tens = twelve->getChildren()[1]->getPositionX();
    EXPECT_LT(tens, ones);
    // Two digits with spacing -10 sit 5 points left of the centre.
    EXPECT_FLOAT_EQ((ones + tens) / 2, -5);
}

TEST_F(StageBtnTest, ClosedStageIgnoresTaps) {
    StageBtn* button = place(3, StageUserData::NONE);
    touchDown(320, 500);
    frames(3);
    // Checked while the finger is still down, when an open button would already be shrinking.
    EXPECT_FLOAT_EQ(button->getScale(), 0.95f); // no shrink
    touchUp(320, 500);
    // Half a second is twice the delay of a click, so a late one would have been counted.
    frames(30);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(playCount("audio/se/btn.mp3"), 0);
}

TEST_F(StageBtnTest, TapShrinksBouncesAndClicksAQuarterSecondAfterRelease) {
    StageBtn* button = place(3, StageUserData::OPEN);
    touchDown(320, 500);
    // Six frames are 0.1 s at 60 frames a second.
    frames(6); // the 0.1 s press is over
    EXPECT_NEAR(button->getScale(), 0.8f, 1e-4);
    touchUp(320, 500);
    // The sound belongs to the release; the click itself follows only after the bounce.
    EXPECT_EQ(playCount("audio/se/btn.mp3"), 1);
    frames(9); // 0.15 s: the top of the bounce
    EXPECT_NEAR(button->getScale(), 1.1f, 1e-4);
    EXPECT_EQ(clicks, 0);
    // These six frames bring the bounce back to the resting scale, and the click arrives at the
    // same moment.
    frames(6); // 0.25 s
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(button->getScale(), 0.95f, 1e-4);
}

TEST_F(StageBtnTest, TouchRectangleIsTheUnscaledPicture) {
    StageBtn* button = place(3, StageUserData::OPEN);
    floe::Sprite* picture = nullptr;
    // Takes the first sprite among the children, which is the button picture and not the mark or
    // number.
    for (floe::Node* child : button->getChildren())
        if (!picture)
            picture = dynamic_cast<floe::Sprite*>(child);
    const floe::Size size = picture->getContentSize();
    // Just inside and just outside the right edge, in a parent of scale 1 (the button itself is
    // scaled 0.95, so the rectangle shrinks with it).
    const float halfOnScreen = size.width / 2 * 0.95f;
    // Two points beyond the scaled edge must miss. The 20 frames are about 0.33 s, longer than a
    // click needs, so a wrong hit would show.
    tap(320 + halfOnScreen + 2, 500);
    frames(20);
    EXPECT_EQ(clicks, 0);
    // Four points further left the same tap must count, which fixes the edge to within two points
    // on either side.
    tap(320 + halfOnScreen - 2, 500);
    frames(20);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace stageselecttest
