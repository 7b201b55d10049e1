/*
 * Takes a stage from a code, holds it in a single slot and later turns it into rows of the
 * database and a running game. offer decodes and checks the code and fills the slot; pending and
 * startSoon look at the slot without emptying it. openIfPending empties it, gives the stage an id,
 * plays its hint on a hidden board and, when that clears, writes the rows and switches the scene.
 * The two scratch folder functions stand apart and touch neither the slot nor the database.
 */
#include "app/SharedStage.h"

#include "app/SceneUtil.h"
#include "app/TutorialsSeen.h"
#include "data/SectionData.h"
#include "data/SectionUserData.h"
#include "data/SqliteManager.h"
#include "data/StageUserData.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/SceneGameMain.h"
#include "localize/MsgManager.h"
#include "puzzle/Character.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/GameData.h"
#include "puzzle/MoveDriver.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace SharedStage {

namespace {

// The slot lives in a function's static, made at the first call; a second offer replaces a stage
// still waiting.
std::optional<CodedStage>& offered() {
    static std::optional<CodedStage> stage;
    return stage;
}

// Builds one script for the whole stage. The deletes come first, so rows left under the same id
// are replaced and not mixed with the new ones.
std::string rowsSql(const CodedStage& c) {
    const auto& s = c.stage;
    const std::string id = std::to_string(s.stageId);
    std::string sql;
    for (const char* table : {"stage", "stage_square", "stage_barricade", "stage_hint"}) {
        sql += std::string("delete from ") + table + " where stage_id = " + id + ";";
    }
    sql += "insert into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, "
           "perfect_count) values (" +
           id + ", " + std::to_string(s.sectionId) + ", " + std::to_string(s.stageNo) + ", " +
           std::to_string(s.width) + ", " + std::to_string(s.height) + ", " + std::to_string(s.startX) +
           ", " + std::to_string(s.startY) + ", " + std::to_string(s.moveLimit) + ", " +
           std::to_string(s.perfectCount) + ");";
    // Every value is a number the code reader made, the animals' turns digits and commas.
    for (const auto& q : c.squares) {
        sql += "insert into stage_square (stage_id, x, y, type, param) values (" + id + ", " +
               std::to_string(q.x) + ", " + std::to_string(q.y) + ", " + std::to_string(q.type) + ", '');";
    }
    for (const auto& b : c.barricades) {
        sql += "insert into stage_barricade (stage_id, x, y, type, param) values (" + id + ", " +
               std::to_string(b.x) + ", " + std::to_string(b.y) + ", " + std::to_string(b.type) + ", '" +
               b.param + "');";
    }
    for (const auto& h : c.hints) {
        sql += "insert into stage_hint (stage_id, move_no, direction) values (" + id + ", " +
               std::to_string(h.moveNo) + ", " + std::to_string(h.direction) + ");";
    }
    // The deletes above leave stage_user alone, and "or ignore" keeps a row already there under
    // the same key.
    sql += "insert or ignore into stage_user (stage_id, status) values (" + id + ", 1);";
    return sql;
}

// The stored hint played on a hidden board by the game's move driver, tick by tick as a play runs.
bool hintClears(CodedStage c) {
    GameCalculator::mData = {c.stage.width, c.stage.height};
    // Hung, unseen, on the running scene: the pieces' actions run only on nodes of a running scene.
    floe::Scene* running = floe::Director::getInstance().getRunningScene();
    // Without a running scene the hint cannot be played, which counts as a failed check.
    if (running == nullptr) {
        return false;
    }
    floe::RefPtr<floe::Node> hidden = floe::Node::create();
    hidden->setVisible(false);
    running->addChild(hidden.get());
    // Takes the hidden node off the scene on every way out. Declared before the field and the
    // seal, it runs after both are destroyed.
    struct Unhang {
        floe::Node* node;
        ~Unhang() { node->removeFromParent(); }
    } unhang{hidden.get()};
    Field field(c.stage, c.squares, c.barricades, false);
    // The start is a cell index counted row by row: x 2, y 3 on a board 8 wide gives 2 + 3 * 8 =
    // 26.
    Character seal(c.stage.startX + c.stage.startY * c.stage.width);
    hidden->addChild(field.getNode(), 0);
    hidden->addChild(seal.getNode(), 1);
    MoveDriver driver(field, seal, MoveCount(c.stage.moveLimit, c.stage.perfectCount));
    // Silent, as the hint's own replay is.
    GameData::isSimulate = true;
    // Clears the flag on every return and on an exception; left set, it would carry over into the
    // real play.
    struct Unmute {
        ~Unmute() { GameData::isSimulate = false; }
    } unmute;
    driver.begin();
    driver.tick();
    auto& actions = floe::Director::getInstance().getActionManager();
    try {
        // The callback moves the director's own action manager on by 1/60 s a call, so the replay
        // runs inside this function without waiting for real frames.
        for (const auto& h : c.hints) {
            if (!driver.playMove(static_cast<GameDefine::eDIRECTION>(h.direction),
                                 [&] { actions.update(1.0f / 60.0f); })) {
                break;
            }
        }
    } catch (const std::runtime_error&) {
        return false; // a board that never comes to rest
    }
    // A hint that runs out before the play has ended fails just like one that ends it without
    // clearing.
    return driver.isEnded() && driver.isCleared();
}

} // namespace

// Returns the first problem found, or an empty string when there is none. It judges the data
// alone; whether the hint really clears the stage is left to hintClears, which needs a running
// scene.
std::string problemOf(const CodedStage& c) {
    const auto& s = c.stage;
    int apples = 0;
    for (const auto& q : c.squares) {
        apples += q.type == StageData::GOAL ? 1 : 0;
        if (q.x == s.startX && q.y == s.startY && q.type == StageData::ROCK) {
            return "the seal starts inside an ice block";
        }
    }
    if (apples != 1) {
        return "the stage has " + std::to_string(apples) + " apples, not one";
    }
    for (const auto& b : c.barricades) {
        // Any barricade on the start cell is refused, whatever its type, while among the squares
        // only a rock is.
        if (b.x == s.startX && b.y == s.startY) {
            return "the seal starts under a stone or an animal";
        }
    }
    if (c.hints.empty()) {
        return "the stage has no hint to check it by";
    }
    // With a move limit of 10, perfect counts 1 to 10 pass and 0 or 11 fail; a limit below 1 fails
    // with any count.
    if (s.perfectCount < 1 || s.perfectCount > s.moveLimit) {
        return "the stage's perfect count is not within its move limit";
    }
    return {};
}

void offer(const std::string& code) {
    CodedStage stage = StageCode::decode(code, 1999);
    if (const std::string why = problemOf(stage); !why.empty()) {
        throw StageCodeError(why);
    }
    // Reached only when decoding and checking both succeed, so a refused code leaves an earlier
    // offer in place.
    offered() = std::move(stage);
}

bool pending() {
    return offered().has_value();
}

// Queues start on the main thread instead of calling it here. False means nothing is pending and
// start is dropped, so the caller goes on by itself, as the title does by showing its tap label.
bool startSoon(std::function<void()> start) {
    if (!pending()) {
        return false;
    }
    floe::Director::getInstance().getScheduler().performFunctionInMainThread(std::move(start));
    return true;
}

std::string makeScratchDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvalisse-shared-XXXXXX").string();
    // mkdtemp writes the folder's unique name over the X's in place, so pattern holds the real
    // path afterwards. Removing the folder is up to the caller.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a data folder for the shared stage under " +
                                 std::filesystem::temp_directory_path().string());
    }
    return pattern;
}

void removeScratchDataFolder(const std::string& path) {
    std::error_code ignored;
    // With an error code remove_all reports a failure there instead of throwing, and the result is
    // dropped.
    std::filesystem::remove_all(path, ignored);
}

bool openIfPending() {
    if (!offered()) {
        return false;
    }
    CodedStage c = std::move(*offered());
    // Moving the stage out leaves the optional still holding a value, so it is reset by hand. This
    // comes before the checks below: a stage that fails them is not tried again.
    offered().reset();
    const auto sections = SectionData::selectSectionList();
    if (sections.empty()) {
        std::fprintf(stderr, "shared stage: the database has no section to put it in\n");
        return false;
    }
    // After the first section's last stage: a place no shipped stage has.
    const SectionData::Section section = sections.front();
    // Section 1 with 20 stages gives id 1 * 1000 + 20 + 1 = 1021, and the stage number below is
    // 1021 % 1000 = 21.
    const int id =
        section.sectionId * 1000 + static_cast<int>(StageData::selectStageList(section.sectionId).size()) + 1;
    c.stage.stageId = id;
    c.stage.sectionId = section.sectionId;
    c.stage.stageNo = id % 1000;
    for (auto& q : c.squares) {
        q.stageId = id;
    }
    for (auto& b : c.barricades) {
        b.stageId = id;
    }
    for (auto& h : c.hints) {
        h.stageId = id;
    }
    // Checked before the rows are written, so a stage that fails leaves the database as it was; on
    // false the title opens the stage select instead.
    if (!hintClears(c)) {
        std::fprintf(stderr, "shared stage: its hint does not clear it on the game's board; not opened\n");
        return false;
    }
    SqliteManager::getInstance().create(rowsSql(c));
    // What the stage select would have read first: the messages of the player's language.
    MsgManager::getInstance().init();
    // A friend's stage is the stage itself, not the lessons: those belong to the game's own first
    // stages (and this run's settings are thrown away with its folder).
    markTutorialsSeen();
    SceneGameMain::Param param;
    // Read back from the database, so the rows must be written before this.
    param.stage = StageData::selectStage(id);
    param.section = section;
    SectionUserData::selectSectionUser(param.sectionUser, section.sectionId);
    param.stageUser = StageUserData::selectStageUser(id);
    SceneUtil::replaceScene(SceneGameMain::createScene(param));
    return true;
}

} // namespace SharedStage
