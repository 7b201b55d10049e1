// Every window shape a desktop or a browser gives the game, from the upright phone to a 21:9
// monitor in fullscreen: the scene never spreads wider than its widest upright shape, every tap
// target lies inside the scene the player sees, the rows of result buttons stand centred, and a
// window changed to a shape while a scene runs shows what a start at that shape shows.

#include "LayoutProbe.h"
#include "app/DisplayConfig.h"
#include "engine/event/FocusNavigator.h"
#include "game/EffectClear.h"
#include "src/game/controller_play_env.h"
#include "src/stage_select/SceneProbe.h"
#include "src/stage_select/StageSelectFixture.h"
#include "stage_select/StageBtn.h"
#include "ui/Mask.h"
#include "ui/TouchSprite.h"
#include "ui/Util.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using layoutprobe::contains;
using layoutprobe::str;
using layoutprobe::toWorld;

struct Window {
    float width, height;
};

std::string windowName(const ::testing::TestParamInfo<Window>& info) {
    return std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
}

// Upright phones, a tablet, ordinary monitors, an old 5:4 monitor and a 21:9 one.
const Window kWindows[] = {{640, 1136},  {1080, 1920}, {768, 1024}, {1280, 720},
                           {1920, 1080}, {1280, 1024}, {2560, 1080}};

// The window the game's own start-up rule would fit.
void openWindow(const Window& window) {
    floe::Director::getInstance().setFrameSize(window.width, window.height);
    DisplayConfig::apply();
}

floe::Rect visibleArea() {
    const floe::Size visible = Util::getDisplayVisibleSize();
    return floe::Rect(0, 0, visible.width, visible.height);
}

// The area a player sees is never wider than the widest upright shape, and it fills the window's
// height or width exactly (the rest is border).
void expectSceneShape(const Window& window) {
    const floe::Director& director = floe::Director::getInstance();
    const floe::Size visible = director.getVisibleSize();
    EXPECT_LE(visible.width, DisplayConfig::WIDEST_VISIBLE_WIDTH + 0.01f);
    EXPECT_FLOAT_EQ(visible.height, 1136);
    const floe::Rect viewport = director.getViewport();
    EXPECT_NEAR(viewport.getMidX(), window.width / 2, 0.5f) << "the scene stands in the window's middle";
    EXPECT_TRUE(std::abs(viewport.size.width - window.width) < 0.5f ||
                std::abs(viewport.size.height - window.height) < 0.5f);
}

template <class NameOf> void expectTargetsInside(floe::Node* root, const floe::Rect& area, NameOf nameOf) {
    for (const layoutprobe::Target& target : layoutprobe::liveTargets(root, nameOf))
        EXPECT_TRUE(contains(area, target.area))
            << target.name << " " << str(target.area) << " lies outside the scene " << str(area);
}

// The keys' focus reaches exactly the buttons a tap reaches (those it leaves to their own keys
// aside), and starts on `first`.
template <class NameOf>
void expectFocusReachesEveryTarget(floe::Node* root, NameOf nameOf, const std::string& first) {
    std::vector<std::string> tapped, focused;
    for (const layoutprobe::Target& target : layoutprobe::liveTargets(root, nameOf))
        if (target.widget->focusHint().inFocusOrder)
            tapped.push_back(target.name);
    floe::FocusNavigator& focus = floe::Director::getInstance().getFocusNavigator();
    for (const floe::FocusNavigator::Button& button : focus.focusOrder())
        if (auto* widget = dynamic_cast<TouchNode*>(button.listener->getAssociatedNode()))
            focused.push_back(nameOf(widget));
    std::sort(tapped.begin(), tapped.end());
    std::sort(focused.begin(), focused.end());
    EXPECT_EQ(focused, tapped);
    floe::EventListenerTouchOneByOne* start = focus.focused();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(nameOf(dynamic_cast<TouchNode*>(start->getAssociatedNode())), first);
}

// --- the stage select ---------------------------------------------------------------------------

class WideStageSelectTest : public stageselecttest::StageSelectTest,
                            public ::testing::WithParamInterface<Window> {
protected:
    void SetUp() override {
        StageSelectTest::SetUp();
        markGreetingsSaid();
        for (int section = 1; section <= 5; ++section)
            SectionUserData::insertIgnore(section, SectionUserData::OPEN, 0);
        fillSection(1, 12); // a whole page of open stages
        for (int stage = 1001; stage <= 1012; ++stage)
            StageUserData::insert(stage, StageUserData::OPEN);
    }

    static std::string nameOf(TouchNode* widget) {
        if (auto* stage = dynamic_cast<StageBtn*>(widget))
            return "stage " + std::to_string(stageselecttest::numberOf(stage));
        return layoutprobe::pictureOf(widget);
    }

    // Every target but the guide, who strolls where chance takes him.
    static std::vector<std::pair<std::string, floe::Rect>> fixedTargets(floe::Node* root) {
        std::vector<std::pair<std::string, floe::Rect>> found;
        for (const layoutprobe::Target& target : layoutprobe::liveTargets(root, nameOf))
            if (target.name.find("chara") == std::string::npos)
                found.emplace_back(target.name, target.area);
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return found;
    }
};

TEST_P(WideStageSelectTest, EveryButtonLiesInsideTheSceneAndAResizeLaysItOutAsAStartWould) {
    openWindow(GetParam());
    expectSceneShape(GetParam());
    SceneStageSelect* fresh = openScene();
    seconds(1.0f);
    expectTargetsInside(fresh, visibleArea(), nameOf);
    const auto expected = fixedTargets(fresh);
    ASSERT_GE(expected.size(), 12u) << "the page's stage buttons are among the targets";
    // The greeting keeps every tap out until its bubble is open; the keys too.
    for (int i = 0; i < 100 && fresh->getMask()->isVisible(); ++i)
        seconds(0.1f);
    expectFocusReachesEveryTarget(fresh, nameOf, "stage 1");
    director().reset();
    floe::AutoreleasePool::getInstance().clear();

    // The same screen opened in an upright window that then changes to this shape.
    openWindow({640, 1136});
    SceneStageSelect* resized = openScene();
    seconds(0.5f);
    openWindow(GetParam());
    seconds(0.5f);
    const auto got = fixedTargets(resized);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, expected[i].first);
        EXPECT_NEAR(got[i].second.getMidX(), expected[i].second.getMidX(), 0.5f) << got[i].first;
        EXPECT_NEAR(got[i].second.getMidY(), expected[i].second.getMidY(), 0.5f) << got[i].first;
        EXPECT_NEAR(got[i].second.size.width, expected[i].second.size.width, 0.5f) << got[i].first;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, WideStageSelectTest, ::testing::ValuesIn(kWindows), windowName);

// --- the play and its clear ---------------------------------------------------------------------

class WidePlayTest : public gametest::PlayTest, public ::testing::WithParamInterface<Window> {
protected:
    static std::string nameOf(TouchNode* widget) { return layoutprobe::pictureOf(widget); }

    // The play's backdrop: the widest picture the scene draws.
    floe::Rect backdrop() const {
        floe::Rect widest;
        layoutprobe::inDrawingOrder(layer, [&](floe::Node* node) {
            if (auto* sprite = dynamic_cast<floe::Sprite*>(node)) {
                const floe::Rect box = toWorld(sprite, floe::Rect(floe::Vec2(), sprite->getContentSize()));
                if (box.size.width > widest.size.width)
                    widest = box;
            }
        });
        return widest;
    }

    // Inside the window's scene and on the play's own backdrop, not on the border beside it.
    void expectPlayTargetsInside(const std::string& when) {
        SCOPED_TRACE(when);
        const floe::Rect scene = visibleArea();
        expectTargetsInside(layer, scene, nameOf);
        const floe::Rect drawn = backdrop();
        for (const layoutprobe::Target& target : layoutprobe::liveTargets(layer, nameOf))
            EXPECT_TRUE(target.area.getMinX() >= drawn.getMinX() && target.area.getMaxX() <= drawn.getMaxX())
                << target.name << " " << str(target.area) << " lies off the play's backdrop " << str(drawn);
    }

    const std::vector<std::string> kBoard{"...G", "....", "....", "S..."};
};

TEST_P(WidePlayTest, TheButtonsStayOnThePlayAndTheClearRowStandsCentred) {
    openWindow(GetParam());
    const int first = addStage(1, kBoard, 9, 9);
    addStage(2, kBoard, 9, 9); // so the clear offers the next stage too
    begin(first);
    expectPlayTargetsInside("playing");

    play("UR"); // up the left column, then along the top row onto the apple
    EffectClear* clear = c().getEffectClear();
    ASSERT_NE(clear, nullptr);
    runUntil([&] { return clear->getNextButton() && layoutprobe::shownOnScreen(clear->getNextButton()); });
    director().stepFrames(30);
    expectPlayTargetsInside("the clear's buttons up");
    expectFocusReachesEveryTarget(layer, nameOf, "image/game_main/ui/btn_next.png");

    float left = 1e9f, right = -1e9f;
    for (TouchSprite* button : {clear->getExitButton(), clear->getAgainButton(), clear->getNextButton()}) {
        const floe::Rect box = toWorld(button, button->getHitRect());
        left = std::min(left, box.getMinX());
        right = std::max(right, box.getMaxX());
    }
    EXPECT_NEAR((left + right) / 2, Util::getDisplayCenterPos().x, 3.0f)
        << "the row " << left << ".." << right << " in a scene " << Util::getDisplayVisibleSize().width
        << " wide";
}

TEST_P(WidePlayTest, AWindowChangedMidPlayShowsWhatAStartAtThatShapeShows) {
    openWindow(GetParam());
    begin(addStage(1, kBoard, 9, 9));
    auto expected = layoutprobe::liveTargets(layer, nameOf);
    const float boardX = layer->getBoardNode()->getPositionX();
    director().reset();
    floe::AutoreleasePool::getInstance().clear();

    openWindow({640, 1136});
    begin(addStage(2, kBoard, 9, 9));
    openWindow(GetParam());
    director().stepFrames(1);
    EXPECT_FLOAT_EQ(layer->getBoardNode()->getPositionX(), boardX);
    auto got = layoutprobe::liveTargets(layer, nameOf);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].name, expected[i].name);
        EXPECT_NEAR(got[i].area.getMidX(), expected[i].area.getMidX(), 0.5f) << got[i].name;
        EXPECT_NEAR(got[i].area.getMidY(), expected[i].area.getMidY(), 0.5f) << got[i].name;
    }
    expectPlayTargetsInside("after the change");
}

INSTANTIATE_TEST_SUITE_P(Windows, WidePlayTest, ::testing::ValuesIn(kWindows), windowName);

} // namespace
