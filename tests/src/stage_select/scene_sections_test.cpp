// Moving between sections: which arrows show, the notice of a closed section, the change itself
// behind a mask and a black curtain, and the page each section opens at.

#include "SceneProbe.h"
#include "StageSelectFixture.h"
#include "engine/scene/Label.h"
#include "stage_select/StageCharacter.h"
#include "ui/AlertDialog.h"
#include "ui/Mask.h"

#include <functional>

namespace stageselecttest {
namespace {

// Seconds between releasing a button and its click taking effect; the timelines below start with
// this wait.
constexpr float kClickBounce = 0.25f;

// Every node under `root` that is a T, depth first.
template <class T> std::vector<T*> descendants(floe::Node* root) {
    // The root itself is not tested, only what lies below it.
    std::vector<T*> found;
    // A std::function is used because a lambda cannot call itself by name.
    std::function<void(floe::Node*)> walk = [&](floe::Node* node) {
        for (floe::Node* child : node->getChildren()) {
            if (auto* match = dynamic_cast<T*>(child))
                found.push_back(match);
            // The walk goes on below a match too, so a T nested inside another T is found as well.
            walk(child);
        }
    };
    walk(root);
    return found;
}

// The tests share one timeline for a section change: click, walk off, curtain down, swap of the
// section, curtain up, walk in. Data for the sections is written before openScene().
class SceneSectionsTest : public StageSelectTest {
protected:
    void SetUp() override {
        StageSelectTest::SetUp();
        markGreetingsSaid();
    }
    // Stage ids are the section id times 1000 plus the stage number: openSection(2, 14) stores
    // 2001 to 2013 as cleared and 2014 as open. With the default of 1 no stage is cleared and the
    // first is open.
    static void openSection(int sectionId, int firstOpenStageNo = 1) {
        SectionUserData::insertIgnore(sectionId, SectionUserData::OPEN, 0);
        SectionUserData::updateSectionFlagOn(sectionId, SectionUserData::FLAG_OPEN_MSG);
        for (int no = 1; no < firstOpenStageNo; ++no)
            StageUserData::insert(sectionId * 1000 + no, StageUserData::CLEAR);
        StageUserData::insert(sectionId * 1000 + firstOpenStageNo, StageUserData::OPEN);
    }
    // Taps a fixed screen point instead of a node, because each section shows different arrow
    // nodes and the same point has to work for whichever is visible.
    static void tapRightSectionArrow() { tap(580, 920); }
    static void tapLeftSectionArrow() { tap(60, 920); }
    // From the arrow's tap to the end of the change: the bounce, the walk off, the curtain down and
    // up, the walk back in.
    static void wholeSectionChange() { seconds(kClickBounce + 1.5f + 0.3f + 0.3f + 1.5f + 0.1f); }
    // A drag of 200 points to the left turns one page; the wait lets the page stop moving before a
    // following flick.
    static void flickToNextPage() {
        touchDown(600, 500);
        touchMove(400, 500);
        touchUp(400, 500);
        seconds(0.4f);
    }
    static std::string areaPicture(const SceneStageSelect* layer) {
        // An area node without children gives an empty string, so the comparison fails instead of
        // reading a missing child. The cast relies on the first child being a sprite.
        const auto& children = layer->getAreaNode()->getChildren();
        return children.empty() ? "" : static_cast<floe::Sprite*>(children[0])->getTexture()->getPath();
    }
};

TEST_F(SceneSectionsTest, OnlyTheArrowsToTheNeighbouringSectionsShow) {
    openSection(2);
    openSection(3);
    struct Case {
        int focus;
        std::vector<int> arrows; // left arrow of section i at 2i, right arrow at 2i + 1
    };
    // The i in the indices is the section an arrow leads to, counted from 0. From section 2 the
    // left arrow leads to index 0, giving 0, and the right one to index 2, giving 2 * 2 + 1 = 5.
    // Arrows to closed neighbours show too, such as 7 from section 3.
    const Case cases[] = {{1001, {3}}, {2001, {0, 5}}, {3001, {2, 7}}, {5001, {6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        // Section 5 has no row from the calls above, so the focused section is given one before
        // the scene opens on it.
        SectionUserData::insertIgnore(c.focus / 1000, SectionUserData::OPEN, 0);
        settings().setInt(UserDefaultManager::FOCUS_STAGE_ID, c.focus);
        SceneStageSelect* layer = openScene();
        EXPECT_EQ(visibleArrows(layer), c.arrows);
        director().reset();
        floe::AutoreleasePool::getInstance().clear();
    }
}

TEST_F(SceneSectionsTest, ArrowPicturesNameTheSectionTheyLeadToAndGreyOutClosedOnes) {
    openSection(2);
    SceneStageSelect* layer = openScene();
    const auto& arrows = layer->getAreaArrows();
    // Two arrows for each of five sections. This has to stop the test on failure, since index 9 is
    // read below.
    ASSERT_EQ(arrows.size(), 10u);
    EXPECT_TRUE(endsWith(pictureOf(arrows[0]), "area/arrow_area_l_1.png"));
    EXPECT_TRUE(endsWith(pictureOf(arrows[3]), "area/arrow_area_r_2.png"));
    EXPECT_TRUE(endsWith(pictureOf(arrows[5]), "area/arrow_area_r_3_disable.png"));
    EXPECT_TRUE(endsWith(pictureOf(arrows[9]), "area/arrow_area_r_5_disable.png"));
    EXPECT_TRUE(endsWith(areaPicture(layer), "area/area_1.png"));
}

TEST_F(SceneSectionsTest, ClosedSectionExplainsWhatOpensItAndChangesNothing) {
    // 12 apples are too few, yet the expected notice quotes the full 40 and not the 28 still
    // missing.
    SectionUserData::updateSectionAppleCount(1, 12);
    SceneStageSelect* layer = openScene();
    AlertDialog* notice = layer->getMsgDialog();
    EXPECT_FALSE(notice->isVisible());

    tapRightSectionArrow();
    seconds(kClickBounce + 0.5f);
    ASSERT_TRUE(notice->isVisible());
    auto& messages = MsgManager::getInstance();
    const std::string expected = messages.getMsg("not_open_section", messages.getMsg("section_2").c_str(),
                                                 messages.getMsg("section_1").c_str(), 40);
    // Every label in the dialog is searched, so the test does not depend on where the message sits
    // in it.
    bool found = false;
    for (floe::Label* label : descendants<floe::Label>(notice))
        found = found || label->getString() == expected;
    EXPECT_TRUE(found) << expected;
    // A refused change must leave no trace: same section, no mask, and a character that has not
    // started to walk.
    EXPECT_EQ(layer->getSectionIndex(), 0);
    EXPECT_FALSE(layer->getMask()->isVisible());
    EXPECT_EQ(layer->getCharacter()->getState(), StageCharacter::IDLE);

    // Its close button hides it again.
    auto buttons = descendants<TouchSprite>(notice);
    // Exactly one touch sprite is expected, which makes buttons[0] the close button.
    ASSERT_EQ(buttons.size(), 1u);
    tap(buttons[0]);
    seconds(kClickBounce + 0.3f);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(layer->getSectionIndex(), 0);
}

TEST_F(SceneSectionsTest, SectionChangeRunsBehindTheMaskAndIgnoresTaps) {
    openSection(2);
    // A count that differs from the first section's makes the collected label prove which section
    // is shown.
    SectionUserData::updateSectionAppleCount(2, 37);
    SceneStageSelect* layer = openScene();
    tapRightSectionArrow();
    // The click has just fired, so the mask and the walk have to start together with it.
    seconds(kClickBounce);
    EXPECT_TRUE(layer->getMask()->isVisible());
    EXPECT_EQ(layer->getCharacter()->getState(), StageCharacter::MOVE);

    // This reaches 1.9 s, halfway through the 0.3 s curtain. The section must not have changed
    // yet, or the swap would be visible.
    seconds(1.5f + 0.15f); // walked off, curtain half down
    EXPECT_EQ(layer->getSectionIndex(), 0);
    seconds(0.2f); // curtain down: the new section is behind it
    EXPECT_EQ(layer->getSectionIndex(), 1);
    EXPECT_TRUE(endsWith(areaPicture(layer), "area/area_2.png"));
    EXPECT_EQ(layer->getCollectedAppleLabel()->getString(),
              MsgManager::getInstance().getMsg("stage_select_msg_collected_apple", 37, 120));

    // Taps on the stage button, the page arrow and the arrow back all go nowhere.
    tap(128, 735);
    // The mask has to swallow this tap; otherwise the page would move while the section is
    // changing.
    tap(layer->getPageArrowRight());
    tapLeftSectionArrow();
    // The change ends 3.85 s after the tap (0.25 + 1.5 + 0.3 + 0.3 + 1.5). This wait brings the
    // timeline to about 3.8 s, so the mask must still be up.
    seconds(0.3f + 1.4f);
    EXPECT_TRUE(layer->getMask()->isVisible());
    // An unchanged running scene shows that the tap on the stage button started no stage.
    EXPECT_EQ(director().getRunningScene(), layer->getScene());
    EXPECT_EQ(layer->getPageIndex(), 0);
    EXPECT_FALSE(layer->isPageMoving());

    seconds(0.2f); // walked back in
    EXPECT_FALSE(layer->getMask()->isVisible());
    EXPECT_EQ(layer->getSectionIndex(), 1);
    EXPECT_EQ(visibleArrows(layer), (std::vector<int>{0, 5}));
}

TEST_F(SceneSectionsTest, SectionsReopenAtTheirLastPageOrTheirFirstOpenStage) {
    openSection(2, 14); // stages 1-13 cleared, 14 open: page 1
    SceneStageSelect* layer = openScene();
    flickToNextPage();
    flickToNextPage();
    ASSERT_EQ(layer->getPageIndex(), 2);

    tapRightSectionArrow();
    wholeSectionChange();
    ASSERT_EQ(layer->getSectionIndex(), 1);
    // On a first visit the page follows the first open stage: with 12 stages to a page, stage 14
    // lies on page (14 - 1) / 12 = 1.
    EXPECT_EQ(layer->getPageIndex(), 1);
    flickToNextPage();
    flickToNextPage();
    ASSERT_EQ(layer->getPageIndex(), 3);

    tapLeftSectionArrow();
    wholeSectionChange();
    ASSERT_EQ(layer->getSectionIndex(), 0);
    // The first section returns to the page it was left at, although its own first open stage is
    // on page 0.
    EXPECT_EQ(layer->getPageIndex(), 2);
    // Page 2 starts after 2 * 12 stages, hence number 25.
    EXPECT_EQ(numberOf(shownButtons(layer).front()), 25);

    tapRightSectionArrow();
    wholeSectionChange();
    // The remembered page 3 now wins over page 1, where the first open stage still is.
    EXPECT_EQ(layer->getPageIndex(), 3);
}

TEST_F(SceneSectionsTest, SectionWithoutAnOpenStageOpensAtItsFirstPage) {
    // Stores stages 1 to 59 as cleared and 60 as open; the next line clears that last one, leaving
    // no open stage to pick a page from.
    openSection(2, 60);
    StageUserData::updateStageStatus(2060, StageUserData::CLEAR); // everything cleared
    SceneStageSelect* layer = openScene();
    tapRightSectionArrow();
    wholeSectionChange();
    ASSERT_EQ(layer->getSectionIndex(), 1);
    EXPECT_EQ(layer->getPageIndex(), 0);
}

} // namespace
} // namespace stageselecttest
