#pragma once
// Plays stages headless through the real game scene: the scene and its controller built from the
// database, frames of 1/60 s, and flicks made of synthetic touches on the board.

#include "controller_test_env.h"
#include "data/SectionData.h"
#include "data/UserDefaultManager.h"
#include "engine/scene/Scene.h"
#include "game/GameController.h"
#include "game/SceneGameMain.h"
#include "game/UiPuzzle.h"
#include "puzzle/Character.h"
#include "puzzle/Field.h"
#include "puzzle/MoveCount.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace gametest {

class PlayTest : public GameTest {
protected:
    // Where flicks start: inside the play area on every board size.
    static constexpr float kTouchX = 320.0f;
    static constexpr float kTouchY = 520.0f;
    static constexpr int kFixtureSection = 9;

    void SetUp() override {
        GameTest::SetUp();
        // Every tutorial seen, so no dialog stands in front of the board.
        UserDefaultManager& settings = UserDefaultManager::getInstance();
        settings.setBool(UserDefaultManager::TUTORIAL_DONE, true);
        for (int kind = 0; kind <= 5; ++kind) {
            settings.setBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, std::to_string(kind), true);
            settings.setBool(UserDefaultManager::BARRICADE_TUTORIAL_SHOWN, std::to_string(kind), true);
        }
    }

    static SectionData::Section sectionOf(int sectionId) {
        for (const SectionData::Section& section : SectionData::selectSectionList())
            if (section.sectionId == sectionId)
                return section;
        SectionData::Section fixture;
        fixture.sectionId = sectionId;
        fixture.sectionNo = sectionId;
        fixture.nameKey = "section_1";
        return fixture;
    }

    // The Param the stage select hands over for a stage, with its progress read from the database.
    static SceneGameMain::Param paramFor(int stageId) {
        SceneGameMain::Param param;
        param.stage = StageData::selectStage(stageId);
        param.section = sectionOf(param.stage.sectionId);
        SectionUserData::selectSectionUser(param.sectionUser, param.stage.sectionId);
        param.stageUser = StageUserData::selectStageUser(stageId);
        return param;
    }

    // Runs the game scene of param directly (no fade) and plays its entry until flicks are taken.
    void begin(const SceneGameMain::Param& param) {
        floe::Scene* scene = SceneGameMain::createScene(param);
        director().runWithScene(scene);
        layer = dynamic_cast<SceneGameMain*>(scene->getChildren().at(0));
        ASSERT_NE(layer, nullptr);
        runUntil(
            [&] { return !c().isState(GameController::PREPARE) && !c().isState(GameController::START); });
        ASSERT_TRUE(c().isState(GameController::NORMAL));
    }
    void begin(int stageId) { begin(paramFor(stageId)); }

    GameController& c() const { return *layer->getController(); }
    int count() const { return c().getMoves().get(); }
    int seal() const { return c().getCharacter()->getNowIndex(); }

    // Frames until done() holds; fails the test after a generous limit.
    template <class Done> void runUntil(Done done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return;
            director().stepFrames(1);
        }
        FAIL() << "the play never reached the expected point";
    }

    // A swipe on the board: down at the touch point, one move by (dx, dy), up.
    void swipe(float dx, float dy, float x = kTouchX, float y = kTouchY) {
        director().handleTouchBegan(floe::Vec2(x, y));
        director().handleTouchMoved(floe::Vec2(x + dx, y + dy));
        director().handleTouchEnded(floe::Vec2(x + dx, y + dy));
    }
    void flick(GameDefine::eDIRECTION dir) {
        static const float dx[] = {0, 0, 60, -60};
        static const float dy[] = {60, -60, 0, 0};
        swipe(dx[dir], dy[dir]);
    }

    // The seal at rest and the board still, or the play decided.
    bool settled() const {
        if (!c().isState(GameController::NORMAL))
            return true;
        return c().getCharacter()->isState(Character::STOP) && !c().getField()->isEffect();
    }
    void settle() {
        runUntil([&] { return settled(); });
    }
    void play(GameDefine::eDIRECTION dir) {
        flick(dir);
        settle();
    }
    // "RUDL" letters, each flicked once the board is at rest.
    void play(const std::string& moves) {
        for (char m : moves)
            play(m == 'U'   ? GameDefine::UP
                 : m == 'D' ? GameDefine::DOWN
                 : m == 'R' ? GameDefine::RIGHT
                            : GameDefine::LEFT);
    }

    // A stage of the fixture section 9, rows top first: '.' ice, 'G' apple, 'g' ground, '#' rock,
    // 'c' cracked ice, 'S' start on ice, 's' start on ground, 'A' start on the apple; 'o' in the same
    // place of `stones` is a stone.
    int addStage(int stageNo, const std::vector<std::string>& rows, int moveLimit, int perfectCount,
                 const std::vector<std::string>& stones = {}) {
        const int stageId = kFixtureSection * 1000 + stageNo;
        const int height = int(rows.size());
        const int width = int(rows.at(0).size());
        int startX = -1;
        int startY = -1;
        std::string sql;
        for (int r = 0; r < height; ++r) {
            const int y = height - 1 - r;
            for (int x = 0; x < width; ++x) {
                int type = -1;
                switch (rows[r].at(x)) {
                case 'G':
                    type = 0;
                    break;
                case 'g':
                    type = 1;
                    break;
                case '#':
                    type = 2;
                    break;
                case 'c':
                    type = 3;
                    break;
                case 'A':
                    type = 0;
                    startX = x;
                    startY = y;
                    break;
                case 's':
                    type = 1;
                    [[fallthrough]];
                case 'S':
                    startX = x;
                    startY = y;
                    break;
                case '.':
                    break;
                default:
                    throw std::invalid_argument("unknown square letter");
                }
                if (type >= 0)
                    sql += "insert into stage_square values (" + std::to_string(stageId) + ", " +
                           std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(type) +
                           ", '');";
                if (!stones.empty() && stones[r].at(x) == 'o')
                    sql += "insert into stage_barricade values (" + std::to_string(stageId) + ", " +
                           std::to_string(x) + ", " + std::to_string(y) + ", 0, '');";
            }
        }
        sql += "insert into stage values (" + std::to_string(stageId) + ", " +
               std::to_string(kFixtureSection) + ", " + std::to_string(stageNo) + ", " +
               std::to_string(width) + ", " + std::to_string(height) + ", " + std::to_string(startX) + ", " +
               std::to_string(startY) + ", " + std::to_string(moveLimit) + ", " +
               std::to_string(perfectCount) + ");";
        sql +=
            "insert or ignore into section_user values (" + std::to_string(kFixtureSection) + ", 0, 0, 0);";
        sql += "insert or ignore into stage_user values (" + std::to_string(stageId) + ", 1);";
        exec(sql);
        return stageId;
    }

    SceneGameMain* layer = nullptr;
};

} // namespace gametest
