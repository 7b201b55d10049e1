// A replacing stage script over rows already in the database gives its stages exactly its own
// boards (no square, obstacle or hint move of an old board survives), however often it runs, and
// leaves the stages it does not hold alone. A build that fails puts the writable path back.

#include "engine/core/FileUtils.h"
#include "stagekit/StageScript.h"
#include "stagekit/StageSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace stagekit;
namespace fs = std::filesystem;

// Every row of a stage in a fixed order, so boards read back from the database compare whole.
std::string rowsOf(const StageDef& def) {
    const auto& s = def.stage;
    std::string text = "stage " + std::to_string(s.stageId) + " " + std::to_string(s.sectionId) + " " +
                       std::to_string(s.stageNo) + " " + std::to_string(s.width) + "x" +
                       std::to_string(s.height) + " start " + std::to_string(s.startX) + "," +
                       std::to_string(s.startY) + " limit " + std::to_string(s.moveLimit) + " perfect " +
                       std::to_string(s.perfectCount) + "\n";
    std::vector<std::string> rows;
    for (const auto& q : def.squares) {
        rows.push_back("square " + std::to_string(q.stageId) + " " + std::to_string(q.x) + "," +
                       std::to_string(q.y) + " " + std::to_string(q.type) + " '" + q.param + "'");
    }
    for (const auto& b : def.barricades) {
        rows.push_back("barricade " + std::to_string(b.stageId) + " " + std::to_string(b.x) + "," +
                       std::to_string(b.y) + " " + std::to_string(b.type) + " '" + b.param + "'");
    }
    for (const auto& h : def.hints) {
        rows.push_back("hint " + std::to_string(h.stageId) + " " + std::to_string(h.moveNo) + " " +
                       std::to_string(h.direction));
    }
    std::sort(rows.begin(), rows.end());
    for (const auto& r : rows) {
        text += r + "\n";
    }
    return text;
}

StageDef board(const std::vector<std::string>& rows, const std::vector<std::string>& animals,
               const std::vector<int>& hint, int limit, int stageId = 1001) {
    StageDef def = parseStage(rows, animals, stageId);
    def.setHints(hint);
    def.stage.moveLimit = limit;
    def.stage.perfectCount = static_cast<int>(hint.size());
    return def;
}

// The old board has squares where the new one has none, an animal and a stone, and a longer hint.
const StageDef kOld =
    board({"G. .. #. ..", ".. .0 .. ..", ".. .. c. .o", ".@ .. .. g."}, {"2,3"}, {0, 2, 1}, 6);
const StageDef kNew = board({".. .. .. G.", ".. .. .. ..", ".. g. .. ..", ".@ .. .. .."}, {}, {0, 2}, 4);
const StageDef kOther =
    board({".. .. .. G.", ".. .. .. ..", ".. .. .. ..", ".@ .. .. .."}, {}, {0, 2}, 5, 1002);

class StageScriptModes : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(scratch.path()) / "assets";
        fs::create_directories(root / "init/1.0.0");
        fs::copy_file(fs::path(CORVALISSE_ASSETS_DIR) / "init/1.0.0/ddl_0.sql",
                      root / "init/1.0.0/ddl_0.sql");
        write("1.0.0/dml_0.sql",
              "insert or ignore into section (section_id, section_no, name_key) values (1, 1, 'section_1');");
        write("1.0.0/dml_1.sql", stageScript({kOld, kOther}, "the first boards"));
        write("2.0.0/dml_0.sql", stageScript({kNew}, "new boards", ScriptMode::Replace));
        write("2.0.1/dml_0.sql", stageScript({kNew}, "new boards", ScriptMode::Replace));
    }
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((root / "init" / path).parent_path());
        std::ofstream(root / "init" / path, std::ios::binary) << text;
    }
    ScratchDir scratch;
    fs::path root;
};

TEST_F(StageScriptModes, AReplacedStageHoldsExactlyItsNewBoard) {
    const struct {
        const char* versions;
        const StageDef& stage1001;
    } cases[] = {
        {"1.0.0", kOld},
        {"1.0.0;2.0.0", kNew},
        {"1.0.0;2.0.0;2.0.1", kNew}, // replaced twice, as a build run again does
    };
    for (const auto& c : cases) {
        std::ofstream(root / "init/version.txt") << c.versions;
        const auto stages = loadStages(root.string());
        ASSERT_EQ(stages.size(), 2u) << c.versions;
        EXPECT_EQ(rowsOf(stages[0]), rowsOf(c.stage1001)) << c.versions;
        EXPECT_EQ(rowsOf(stages[1]), rowsOf(kOther)) << c.versions; // not in the replacing script
    }
}

// A broken script (DataError from the data maker) and a version with no scripts at all: the
// error names the cause, and the toolkit writes where it wrote before, never into the scratch
// folder the failed build leaves behind.
TEST_F(StageScriptModes, AFailedBuildIsAnErrorAndPutsTheWritablePathBack) {
    write("3.0.0/dml_0.sql", "insert into no_such_table values (1);");
    const struct {
        const char* versions;
        const char* cause;
    } cases[] = {
        {"1.0.0;3.0.0", "no_such_table"},
        {"1.0.0;4.0.0", "4.0.0"},
    };
    auto& files = floe::FileUtils::getInstance();
    const std::string before = files.getWritablePath();
    for (const auto& c : cases) {
        std::ofstream(root / "init/version.txt") << c.versions;
        try {
            loadStages(root.string());
            ADD_FAILURE() << c.versions << " built";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << e.what();
        }
        EXPECT_EQ(files.getWritablePath(), before) << c.versions;
    }
    std::ofstream(root / "init/version.txt") << "1.0.0";
    EXPECT_EQ(loadStages(root.string()).size(), 2u); // and the next build works
}

} // namespace
