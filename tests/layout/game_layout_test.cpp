// The play's texts in both languages with the real fonts: the stage board's name inside the board
// picture for every section and stage number, the hint dialog's explanation clear of the direction
// and page labels, and the menu and every message inside their panels, each with its taps apart.

#include "LayoutProbe.h"
#include "data/SectionData.h"
#include "engine/backend/sdl/SdlTextRenderer.h"
#include "game/HintDialog.h"
#include "game/MenuDialog.h"
#include "game/UiButtons.h"
#include "game/UiPuzzle.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/MoveCount.h"
#include "puzzle/Simulator.h"
#include "src/game/menu_dialogs_test_support.h"
#include "ui/AlertDialog.h"
#include "ui/NumNode.h"

#include <SDL_ttf.h>
#include <memory>

namespace {

using layoutprobe::contains;
using layoutprobe::str;
using layoutprobe::toWorld;

// GoogleTest appends this to each test's name, so it may hold only letters, digits and underscores
// and must differ for each parameter. Every value but JAPANESE gets the second name; a third
// language in the suite needs its own branch here, or two tests would share a name.
std::string languageName(const ::testing::TestParamInfo<LocalizeManager::eTYPE>& info) {
    return info.param == LocalizeManager::JAPANESE ? "Japanese" : "HongKongChinese";
}

// The dialog fixture brings the scene and the frame stepping, and WithParamInterface adds the
// language, so each TEST_P below runs once per language.
class GameLayoutTest : public gametest::DialogScreenTest,
                       public ::testing::WithParamInterface<LocalizeManager::eTYPE> {
protected:
    // The language is changed before the message manager is initialised, and the section list is
    // read last, so each test body starts with all three in place.
    void SetUp() override {
        DialogScreenTest::SetUp();
        // SDL_ttf may still be up from an earlier test in the same process. TTF_Init runs only
        // when it is not, and both paths must give 0.
        ASSERT_EQ(TTF_WasInit() ? 0 : TTF_Init(), 0);
        floe::TextRenderer::install(std::make_unique<floe::SdlTextRenderer>(nullptr));
        LocalizeManager::getInstance().changeType(GetParam());
        MsgManager::getInstance().init();
        sections = SectionData::selectSectionList();
        // An empty list would let the loops over sections pass without checking anything, and
        // sections.front() below needs an element. A fatal failure here keeps the test body from
        // running.
        ASSERT_FALSE(sections.empty());
    }

    // Matches by the end of the picture's path, so callers may leave out the folders. Each match
    // replaces the one before, so the result is the last one drawn; it is null when nothing
    // matches, which callers assert on.
    static floe::Node* findPicture(floe::Node* root, const std::string& tail) {
        floe::Node* found = nullptr;
        layoutprobe::inDrawingOrder(root, [&](floe::Node* node) {
            const std::string picture = layoutprobe::pictureOf(node);
            // The size test must come before compare: with a shorter path the unsigned subtraction
            // would wrap round and compare would throw.
            if ((dynamic_cast<floe::Sprite*>(node) || dynamic_cast<floe::Scale9Sprite*>(node)) &&
                picture.size() >= tail.size() &&
                picture.compare(picture.size() - tail.size(), tail.size(), tail) == 0)
                found = node;
        });
        return found;
    }

    // The node's whole content box in world coordinates, transparent edges included, whereas text
    // is judged by its ink.
    static floe::Rect boxOf(floe::Node* node) {
        return toWorld(node, floe::Rect(floe::Vec2(), node->getContentSize()));
    }

    // A shown dialog's labels: inside its panel, apart from each other; its buttons apart too.
    static void checkDialog(floe::Node* scene, Dialog* dialog, const std::string& what) {
        SCOPED_TRACE(what);
        floe::Node* panel = findPicture(dialog, "image/common/dialog/dialog.png");
        // A fatal assertion leaves only this helper, so the calling test goes on to its next
        // dialog or text.
        ASSERT_NE(panel, nullptr);
        const floe::Rect frame = boxOf(panel);
        for (const layoutprobe::Ink& ink : layoutprobe::shownInk(dialog))
            EXPECT_TRUE(contains(frame, ink.area))
                << "\"" << ink.text << "\" " << str(ink.area) << " runs out of the panel " << str(frame);
        for (const std::string& overlap : layoutprobe::inkOverlaps(layoutprobe::shownInk(dialog)))
            ADD_FAILURE() << "labels run into each other: " << overlap;
        // Targets are gathered from the whole scene, not just the dialog, so a button elsewhere
        // that still takes taps under one of the dialog's buttons is reported too.
        const auto targets =
            layoutprobe::liveTargets(scene, [](TouchNode* widget) { return layoutprobe::pictureOf(widget); });
        for (const std::string& overlap : layoutprobe::targetOverlaps(targets))
            ADD_FAILURE() << "one tap, two targets: " << overlap;
    }

    std::vector<SectionData::Section> sections;
};

TEST_P(GameLayoutTest, TheStageBoardHoldsItsNameForEverySectionAndStage) {
    for (const SectionData::Section& section : sections) {
        // One digit at both ends of its range, then two digits, for different widths of the
        // finished text.
        for (int stageNo : {1, 9, 60}) {
            UiPuzzle::Data data;
            data.section = section;
            // Section 3, stage 9 gives 3009.
            data.stage.stageId = section.sectionId * 1000 + stageNo;
            data.stage.sectionId = section.sectionId;
            data.stage.stageNo = stageNo;
            data.stage.moveLimit = 13;
            data.stage.perfectCount = 11;
            // Declared before the hud that is built on it, so it is destroyed after the hud.
            MoveCount moves(data.stage.moveLimit, data.stage.perfectCount);
            UiPuzzle hud(data, moves);
            floe::Node* board = findPicture(hud.getNode(), "gaem_stage_board.png");
            ASSERT_NE(board, nullptr);
            // Inside the plate's dashed border (drawn 12 points in from its sides), with room to spare.
            floe::Rect frame = boxOf(board);
            // Moves the left edge in by 24 and takes 48 off the width, which leaves 24 free on
            // each side: a plate from 100 to 300 becomes 124 to 276. Top and bottom stay as they
            // are.
            frame.origin.x += 24;
            frame.size.width -= 48;
            const auto inks = layoutprobe::shownInk(hud.getNode());
            // The key is turned into the section's name first, since the board's message takes the
            // finished name as its argument.
            const std::string name = MsgManager::getInstance().getMsg(section.nameKey.c_str());
            const std::string text =
                MsgManager::getInstance().getMsg("game_stage_board", name.c_str(), stageNo);
            // The border and counter checks run only for a label whose text matches exactly.
            // Without this flag, a missing or differently worded label would pass unnoticed.
            bool seen = false;
            for (const layoutprobe::Ink& ink : inks) {
                if (ink.text != text)
                    continue;
                seen = true;
                EXPECT_TRUE(contains(frame, ink.area)) << "\"" << text << "\" " << str(ink.area)
                                                       << " runs past the board's border " << str(frame);
                // And it keeps clear of the move counter beside the board.
                for (floe::Node* digit : hud.getCountNum()->getChildren())
                    EXPECT_FALSE(layoutprobe::overlaps(ink.area, boxOf(digit)))
                        << "\"" << text << "\" runs into the move counter";
            }
            EXPECT_TRUE(seen) << text;
            for (const std::string& overlap : layoutprobe::inkOverlaps(inks))
                ADD_FAILURE() << overlap;
        }
    }
}

// The stage board beside the moves panel and under the two buttons, on the narrowest and the widest
// screen: the counters sit in the board node (shifted by half the extra width, as the play does),
// the buttons at the right edge of the visible area.
TEST_P(GameLayoutTest, TheStageBoardKeepsClearOfTheMovesPanelAndTheButtons) {
    // The moves panel is drawn into the top banner (tools/assets/pipeline/board.py, top_banner).
    const floe::Rect panel(22, 962, 246 - 22, 1124 - 962); // MOVES_PANEL_RIGHT there
    // What is measured below is the plate's box, not the text on it, so one section serves.
    const SectionData::Section& section = sections.front();
    for (const float width : {640.0f, 852.0f}) {
        SCOPED_TRACE(testing::Message() << "visible width " << width);
        // With the height fixed at 1136 and a frame just as high, the scale is 1 and the visible
        // width equals the frame's. Both calls come before the hud and the buttons are built, so
        // these are made at the width under test.
        director().setFrameSize(width, 1136);
        director().setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::FIXED_HEIGHT);
        ASSERT_FLOAT_EQ(director().getVisibleSize().width, width);
        floe::Node* boardNode = floe::Node::create();
        // 0 at width 640 and 106 at 852.
        boardNode->setPositionX((width - 640) / 2);
        scene->addChild(boardNode);

        UiPuzzle::Data data;
        data.section = section;
        data.stage.stageId = section.sectionId * 1000 + 60;
        data.stage.sectionId = section.sectionId;
        data.stage.stageNo = 60;
        data.stage.moveLimit = 13;
        data.stage.perfectCount = 11;
        MoveCount moves(data.stage.moveLimit, data.stage.perfectCount);
        UiPuzzle hud(data, moves);
        boardNode->addChild(hud.getNode());
        UiButtons buttons(UiButtons::Events{});
        scene->addChild(buttons.getNode());

        floe::Node* plate = findPicture(hud.getNode(), "gaem_stage_board.png");
        ASSERT_NE(plate, nullptr);
        const floe::Rect box = boxOf(plate);
        // The panel is given in the board node's coordinates and has to move with it: at width 852
        // its span of 22 to 246 becomes 128 to 352.
        const floe::Rect panelOnScreen = toWorld(boardNode, panel);
        EXPECT_FALSE(layoutprobe::overlaps(box, panelOnScreen))
            << "the stage board " << str(box) << " covers the moves panel " << str(panelOnScreen);
        EXPECT_TRUE(contains(floe::Rect(0, 0, width, 1136), box)) << "the stage board " << str(box);
        // The casts give the braced list a single element type, which the loop needs to deduce it.
        for (floe::Node* button : {static_cast<floe::Node*>(buttons.getHintButton()),
                                   static_cast<floe::Node*>(buttons.getMenuButton()),
                                   static_cast<floe::Node*>(buttons.getKiraIcon())}) {
            EXPECT_FALSE(layoutprobe::overlaps(box, boxOf(button)))
                << "the stage board " << str(box) << " runs into " << layoutprobe::pictureOf(button) << " "
                << str(boxOf(button));
        }
        // Takes the hud's node along with it. Both come off the scene so the next width starts
        // without them.
        boardNode->removeFromParent();
        buttons.getNode()->removeFromParent();
    }
}

TEST_P(GameLayoutTest, TheHintExplanationKeepsClearOfTheDirectionAndThePage) {
    // Shared static state, set to the stage's 4 by 4 size before the simulators are made.
    GameCalculator::mData = {4, 4};
    StageData::Stage stage{9001, 9, 1, 4, 4, 0, 0, 8, 4};
    std::vector<StageData::StageSquare> squares{{9001, 1, 1, StageData::GOAL, ""}};
    // One hint for each direction, all tied to the stage by the id 9001.
    std::vector<StageData::StageHint> hints{{9001, 1, GameDefine::UP},
                                            {9001, 2, GameDefine::RIGHT},
                                            {9001, 3, GameDefine::DOWN},
                                            {9001, 4, GameDefine::LEFT}};
    std::vector<StageData::StageBarricade> barricades;
    auto* odd = new Simulator(stage, squares, barricades, hints);
    auto* even = new Simulator(stage, squares, barricades, hints);
    HintDialog* dialog = HintDialog::create(odd, even, 12, [] {});
    ASSERT_NE(dialog, nullptr);
    scene->addChild(dialog, 7);
    dialog->show();
    frames(gametest::kDialogFrames);
    // Each pass swaps the explanation in the same open dialog and checks it anew, with the
    // direction label's text naming the pass in a failure.
    for (GameDefine::eDIRECTION d : {GameDefine::UP, GameDefine::DOWN, GameDefine::RIGHT, GameDefine::LEFT}) {
        dialog->makeHintLabel(d);
        checkDialog(scene, dialog, dialog->getDirectionLabel()->getString());
    }
    // Set by hand, because this stage has only four hints. The explanation beside it is still the
    // one for LEFT, from the loop's last pass.
    dialog->getPageLabel()->setString("12 / 12"); // the widest page number a stage has
    checkDialog(scene, dialog, "the last page");
}

TEST_P(GameLayoutTest, TheMenuAndEveryMessageHoldTheirTexts) {
    for (const SectionData::Section& section : sections) {
        MenuDialog* menu = MenuDialog::create(section.nameKey, 60, [](MenuDialog::eMENU_TYPE) {});
        ASSERT_NE(menu, nullptr);
        scene->addChild(menu, 7);
        menu->show();
        frames(gametest::kDialogFrames);
        checkDialog(scene, menu, "menu of " + section.nameKey);
        // checkDialog looks at targets in the whole scene, so a menu left behind would count
        // against the next one.
        menu->removeFromParent();
    }
    // The notice for a closed section names the next section, the shown one and the apples needed;
    // the messages after a clear name an opened section, an apple milestone and the grand finales.
    auto& messages = MsgManager::getInstance();
    std::vector<std::string> texts;
    for (size_t i = 0; i < sections.size(); ++i) {
        const std::string shown = messages.getMsg(sections[i].nameKey.c_str());
        texts.push_back(messages.getMsg("clear_msg", shown.c_str(), 1));
        // The last section has no next one and so no notice: three sections would give three clear
        // messages and two notices.
        if (i + 1 < sections.size()) {
            const std::string next = messages.getMsg(sections[i + 1].nameKey.c_str());
            texts.push_back(messages.getMsg("not_open_section", next.c_str(), shown.c_str(), 120));
        }
    }
    // These three do not depend on a section, so they are added once, after the loop.
    texts.push_back(messages.getMsg("clear_progress_msg", 100, 2));
    texts.push_back(messages.getMsg("game_clear_all_clear"));
    texts.push_back(messages.getMsg("game_clear_all_perfect"));
    // Each text gets a fresh dialog, which is opened, stepped and removed before the next, and the
    // text itself labels any failure.
    for (const std::string& text : texts) {
        AlertDialog* notice = AlertDialog::create(text, [] {});
        ASSERT_NE(notice, nullptr);
        scene->addChild(notice, 7);
        notice->show();
        frames(gametest::kDialogFrames);
        checkDialog(scene, notice, text);
        notice->removeFromParent();
    }
}

// Four tests in two languages make eight cases.
INSTANTIATE_TEST_SUITE_P(BothLanguages, GameLayoutTest,
                         ::testing::Values(LocalizeManager::JAPANESE, LocalizeManager::CHINESE_HK),
                         languageName);

} // namespace
