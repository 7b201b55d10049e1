// The keys' focus over a scene's buttons: where it starts, how keys move it and press, what a cover
// (a dialog) does to it and how it comes back, what it never lands on, shortcuts, and when the
// arrows flick a board instead.

#include "engine/core/TransitionFade.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/FocusNavigator.h"
#include "engine/scene/Scene.h"
#include "node_test_support.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace floe::test {
namespace {

using Kind = FocusNavigator::Outcome::Kind;

class FocusTest : public EngineTest {
protected:
    Director& director = Director::getInstance();
    FocusNavigator& focus = director.getFocusNavigator();
    Scene* scene = nullptr;
    std::map<const EventListenerTouchOneByOne*, std::string> names;
    const Vec2 kFlickFrom{320, 540};

    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        director.runWithScene(scene);
    }

    // A button at `area` (world coordinates; the parent stands at the origin) that claims touches
    // inside it while it and its parents are shown.
    Node* button(const std::string& name, const Rect& area, Node* parent = nullptr, int rank = 0) {
        Node* node = Node::create();
        node->setName(name);
        (parent ? parent : scene)->addChild(node);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        l->onTouchBegan = [](Touch*, Event*) { return true; };
        l->wouldClaim = [area](const Vec2& p) { return area.containsPoint(p); };
        l->buttonArea = [area] { return std::optional<Rect>(area); };
        l->focusHint.rank = rank;
        names[l] = name;
        director.getEventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return node;
    }
    // A full-screen blocker in front of what came before it (a dialog's dimmed screen), holding
    // its own buttons.
    Node* cover(int z = 10) {
        Node* node = Node::create();
        scene->addChild(node, z);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        l->onTouchBegan = [node](Touch*, Event*) { return node->isVisible(); };
        l->wouldClaim = [node](const Vec2&) { return node->isVisible(); };
        director.getEventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return node;
    }
    std::string focused() {
        EventListenerTouchOneByOne* l = focus.focused();
        return l ? names[l] : "(none)";
    }
    FocusNavigator::Outcome key(KeyCode k) { return focus.handleKey(k, kFlickFrom); }
    // Moves, with the focus already shown; the name it lands on.
    std::string after(KeyCode k) {
        key(k);
        return focused();
    }
};

TEST_F(FocusTest, StartsOnTheHighestRankAndTabReadsRowsTopToBottomEachLeftToRight) {
    button("bottom", Rect(100, 100, 80, 60));
    button("top right", Rect(400, 900, 80, 60));
    button("top left", Rect(100, 905, 80, 60)); // a little higher, still the same row
    button("middle", Rect(250, 500, 80, 60), nullptr, 1);
    EXPECT_EQ(focused(), "middle");

    // The first key after nothing (or a pointer) only shows where the focus is.
    EXPECT_EQ(key(KeyCode::NEXT).kind, Kind::SHOWN);
    EXPECT_EQ(focused(), "middle");
    EXPECT_TRUE(focus.shownFocusArea());
    EXPECT_EQ(after(KeyCode::NEXT), "bottom");
    EXPECT_EQ(after(KeyCode::NEXT), "top left"); // round the end
    EXPECT_EQ(after(KeyCode::NEXT), "top right");
    EXPECT_EQ(after(KeyCode::PREVIOUS), "top left");

    // Enter presses the focused button at its middle.
    const FocusNavigator::Outcome press = key(KeyCode::PRESS);
    EXPECT_EQ(press.kind, Kind::PRESS);
    EXPECT_FLOAT_EQ(press.at.x, 140);
    EXPECT_FLOAT_EQ(press.at.y, 935);

    // A pointer hides it; the next move shows it again without moving.
    focus.pointerUsed();
    EXPECT_FALSE(focus.shownFocusArea());
    EXPECT_EQ(after(KeyCode::NEXT), "top left");
    EXPECT_TRUE(focus.shownFocusArea());
}

TEST_F(FocusTest, DirectionsGoToTheNearestButtonThatWayInLineFirstAndStopAtTheEdge) {
    // A grid of 3 x 2, and an arrow off to the right between its rows.
    const char* const grid[2][3] = {{"a1", "a2", "a3"}, {"b1", "b2", "b3"}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            button(grid[row][col], Rect(80 + 190 * col, 700 - 175 * row, 120, 120), nullptr,
                   row == 0 && col == 0);
    button("arrow", Rect(595, 600, 40, 60));
    key(KeyCode::RIGHT); // shows
    struct Step {
        KeyCode key;
        const char* lands;
    };
    const Step walk[] = {{KeyCode::RIGHT, "a2"},
                         {KeyCode::RIGHT, "a3"},
                         {KeyCode::DOWN, "b3"},
                         {KeyCode::DOWN, "b3"},
                         {KeyCode::RIGHT, "arrow"},
                         {KeyCode::LEFT, "b3"},
                         {KeyCode::LEFT, "b2"},
                         {KeyCode::UP, "a2"},
                         {KeyCode::UP, "a2"},
                         {KeyCode::DOWN, "b2"},
                         {KeyCode::LEFT, "b1"},
                         {KeyCode::LEFT, "b1"},
                         {KeyCode::UP, "a1"},
                         {KeyCode::RIGHT, "a2"},
                         {KeyCode::RIGHT, "a3"},
                         // Nothing in line any more: the arrow off to the side.
                         {KeyCode::RIGHT, "arrow"}};
    for (const Step& step : walk)
        EXPECT_EQ(after(step.key), step.lands);
}

TEST_F(FocusTest, ACoverTakesTheFocusToItsOwnButtonsAndGivesItBackWhenItGoes) {
    button("play", Rect(100, 100, 80, 60), nullptr, 1);
    Node* opener = button("menu", Rect(500, 1000, 80, 60));
    key(KeyCode::NEXT);
    EXPECT_EQ(after(KeyCode::NEXT), "menu");

    Node* dialog = cover();
    button("dialog quit", Rect(150, 500, 100, 60), dialog);
    button("dialog close", Rect(270, 300, 100, 60), dialog, 1);
    EXPECT_EQ(focused(), "dialog close");
    // Only the dialog's buttons count while it shows.
    EXPECT_EQ(focus.focusOrder().size(), 2u);
    EXPECT_EQ(after(KeyCode::NEXT), "dialog quit");
    EXPECT_EQ(after(KeyCode::NEXT), "dialog close");

    // A second dialog over the first, then both go, one after the other.
    Node* second = cover(20);
    button("second close", Rect(270, 200, 100, 60), second);
    EXPECT_EQ(focused(), "second close");
    second->setVisible(false);
    EXPECT_EQ(focused(), "dialog close");
    dialog->removeFromParent();
    EXPECT_EQ(focused(), "menu");
    EXPECT_EQ(opener->getName(), "menu");
}

TEST_F(FocusTest, NeverOnAHiddenDisabledOrOffScreenButtonAndAGoneButtonLeavesItToTheNearest) {
    Node* hidden = button("hidden", Rect(100, 900, 80, 60), nullptr, 5);
    hidden->setVisible(false);
    button("off screen", Rect(700, 900, 80, 60), nullptr, 5);
    Node* disabled = button("disabled", Rect(300, 900, 80, 60), nullptr, 5);
    auto listenerOf = [&](Node* node) {
        for (auto& [l, name] : names)
            if (name == node->getName())
                return const_cast<EventListenerTouchOneByOne*>(l);
        return static_cast<EventListenerTouchOneByOne*>(nullptr);
    };
    listenerOf(disabled)->buttonArea = [] { return std::optional<Rect>(); };
    Node* near = button("near", Rect(100, 600, 80, 60));
    button("far", Rect(500, 100, 80, 60));
    Node* going = button("going", Rect(100, 400, 80, 60), nullptr, 1);
    EXPECT_EQ(focused(), "going");
    key(KeyCode::NEXT);
    for (int i = 0; i < 4; ++i) {
        const std::string at = after(KeyCode::NEXT);
        EXPECT_TRUE(at == "near" || at == "far" || at == "going") << at;
    }
    while (focused() != "going")
        key(KeyCode::NEXT);
    going->removeFromParent();
    EXPECT_EQ(focused(), "near");
    near->setVisible(false);
    EXPECT_EQ(focused(), "far");
}

TEST_F(FocusTest, AShortcutPressesTheFrontMostButtonATapReachesWhereverTheFocusIs) {
    Node* hint = button("hint", Rect(400, 1000, 80, 60));
    button("other", Rect(100, 100, 80, 60), nullptr, 1);
    for (auto& [l, name] : names)
        if (name == "hint")
            const_cast<EventListenerTouchOneByOne*>(l)->focusHint = {false, 0, {letterKey('h')}};
    EXPECT_EQ(focused(), "other");
    const FocusNavigator::Outcome press = key(letterKey('H'));
    EXPECT_EQ(press.kind, Kind::PRESS);
    EXPECT_FLOAT_EQ(press.at.x, 440);
    // Out of the focus order: Tab never lands there.
    EXPECT_EQ(after(KeyCode::NEXT), "other");
    // Under a cover the shortcut reaches nothing.
    cover();
    EXPECT_EQ(key(letterKey('h')).kind, Kind::NONE);
    EXPECT_TRUE(hint->isRunning());
}

TEST_F(FocusTest, ArrowsFlickABoardUnlessACoverStandsOverItAndFlickWhereThereIsNoButton) {
    // Nothing at all: the arrows flick as they always did.
    EXPECT_EQ(key(KeyCode::LEFT).kind, Kind::FLICK);

    auto* board = EventListenerTouchOneByOne::create();
    board->onTouchBegan = [](Touch*, Event*) { return true; };
    board->takesArrowFlicks = true;
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(board, scene);
    button("menu", Rect(500, 1000, 80, 60));
    EXPECT_EQ(key(KeyCode::UP).kind, Kind::FLICK);
    EXPECT_EQ(key(KeyCode::NEXT).kind, Kind::SHOWN); // Tab still moves among the buttons

    Node* dialog = cover();
    button("close", Rect(270, 300, 100, 60), dialog);
    EXPECT_EQ(key(KeyCode::UP).kind, Kind::SHOWN);
    EXPECT_EQ(focused(), "close");
    dialog->setVisible(false);
    EXPECT_EQ(key(KeyCode::DOWN).kind, Kind::FLICK);
}

TEST_F(FocusTest, ANewSceneStartsAfreshAndATransitionTakesNoKeys) {
    button("old", Rect(100, 100, 80, 60), nullptr, 1);
    EXPECT_EQ(focused(), "old");
    scene = Scene::create();
    director.replaceScene(scene);
    director.stepFrames(1);
    button("new low", Rect(100, 100, 80, 60));
    button("new high", Rect(300, 300, 80, 60), nullptr, 2);
    EXPECT_EQ(focused(), "new high");

    director.replaceScene(TransitionFade::create(1.0f, Scene::create()));
    director.stepFrames(1);
    ASSERT_TRUE(director.isInTransition());
    EXPECT_EQ(key(KeyCode::PRESS).kind, Kind::NONE);
    EXPECT_TRUE(focus.liveButtons().empty());
}

} // namespace
} // namespace floe::test
