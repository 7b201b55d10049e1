// Saving from the editor into the data scripts: the editor's own script per version, blocks in id
// order replaced on a second save (the file then unchanged), ids of other scripts refused, free ids
// proposed; and the live solver handing out only the newest board's verdict.

#include "stagekit/StageFile.h"
#include "stagekit/StageScript.h"
#include "stagekit/StageSource.h"
#include "stagekit/editor/EditorModel.h"
#include "stagekit/editor/LiveSolver.h"
#include "stagekit/editor/StageScripts.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>
#include <tuple>

namespace {

using namespace stagekit;
using namespace stagekit::editor;
namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

StageDef stageWithId(int id) {
    EditorModel m(4, 4, id);
    m.paint(3, 3, Tool::Apple);
    m.paint(0, 3, Tool::Clod);
    return m.toStageDef({0, 2}, 2);
}

class Scripts : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy(fs::path(CORVALISSE_ASSETS_DIR) / "init", fs::path(dir.path()) / "init",
                 fs::copy_options::recursive);
    }
    std::string root() const { return dir.path(); }
    ScratchDir dir;
};

TEST_F(Scripts, TheEditorsScriptIsTheNextFreeDmlOfTheVersion) {
    EXPECT_EQ(fs::path(editorScriptPath(root(), "1.4.3")).filename(), "dml_1.sql");
    EXPECT_EQ(fs::path(editorScriptPath(root(), kStagesVersion)).filename(), "dml_1.sql");
    EXPECT_EQ(fs::path(editorScriptPath(root(), "1.0.0")).filename(), "dml_2.sql");
    EXPECT_THROW(editorScriptPath(root(), "9.9.9"), std::invalid_argument);
}

// Into the version whose generated script replaces every shipped board: the editor's script runs
// after it.
TEST_F(Scripts, SavingTwiceLeavesTheSameFileAndTheDatabaseBuildsWithTheStage) {
    std::vector<int> sections;
    auto stages = loadStages(root(), &sections);
    const auto shipped = stages;
    const std::string path = saveStageToScripts(root(), kStagesVersion, stageWithId(5061), stages, sections);
    stages.push_back(stageWithId(5061)); // as the editor reads the scripts again after a save
    saveStageToScripts(root(), kStagesVersion, stageWithId(5062), stages, sections);
    const std::string once = slurp(path);
    saveStageToScripts(root(), kStagesVersion, stageWithId(5061), stages, sections);
    EXPECT_EQ(slurp(path), once);
    EXPECT_EQ(stagesInScript(once), (std::vector<int>{5061, 5062}));

    // A changed board replaces its block.
    StageDef changed = stageWithId(5061);
    changed.stage.moveLimit = 9;
    saveStageToScripts(root(), kStagesVersion, changed, stages, sections);
    EXPECT_EQ(stagesInScript(slurp(path)).size(), 2u);

    const auto built = loadStages(root());
    ASSERT_EQ(built.size(), shipped.size() + 2);
    const auto it =
        std::find_if(built.begin(), built.end(), [](const auto& d) { return d.stage.stageId == 5061; });
    ASSERT_NE(it, built.end());
    EXPECT_EQ(it->stage.moveLimit, 9);
    EXPECT_EQ(it->hintDirections(), (std::vector<int>{0, 2}));
    EXPECT_EQ(canonicalLayout(*it), canonicalLayout(changed));
}

TEST_F(Scripts, AnIdOfAnotherScriptIsRefusedAndTheFilesStayAsTheyWere) {
    std::vector<int> sections;
    const auto shipped = loadStages(root(), &sections);
    // 4012 is in the stage scripts of both: the one it came with and the one that replaced it.
    for (const auto& [version, generated, next] : {std::tuple{"1.2.0", "dml_1.sql", "dml_2.sql"},
                                                   std::tuple{kStagesVersion, "dml_0.sql", "dml_1.sql"}}) {
        const fs::path dir = fs::path(root()) / "init" / version;
        const std::string before = slurp(dir / generated);
        EXPECT_THROW(saveStageToScripts(root(), version, stageWithId(4012), shipped, sections),
                     std::invalid_argument)
            << version;
        EXPECT_EQ(slurp(dir / generated), before) << version;
        EXPECT_FALSE(fs::exists(dir / next)) << version;
    }
    // Nor may an editor stage of one version be saved again into another.
    saveStageToScripts(root(), "1.4.3", stageWithId(5061), shipped, sections);
    EXPECT_THROW(saveStageToScripts(root(), "1.4.0", stageWithId(5061), loadStages(root()), sections),
                 std::invalid_argument);
}

// A stage the game would never show is refused before a byte is written: a section the scripts
// do not make, and a number past a gap in its section.
TEST_F(Scripts, AStageTheGameWouldNeverShowIsRefusedBeforeAnythingIsWritten) {
    std::vector<int> sections;
    const auto shipped = loadStages(root(), &sections);
    ASSERT_EQ(sections, (std::vector<int>{1, 2, 3, 4, 5}));
    const struct {
        int id;
        const char* reason;
    } cases[] = {
        {6001, "section 6 is not one the scripts make"},
        {1070, "gap after stage 1060"},
        {2062, "save it as 2061"},
    };
    const fs::path script = editorScriptPath(root(), kStagesVersion);
    for (const auto& c : cases) {
        const auto why = whyScriptsCannotHold(stageWithId(c.id), sections, shipped);
        ASSERT_TRUE(why) << c.id;
        EXPECT_NE(why->find(c.reason), std::string::npos) << *why;
        EXPECT_THROW(saveStageToScripts(root(), kStagesVersion, stageWithId(c.id), shipped, sections),
                     std::invalid_argument);
        EXPECT_FALSE(fs::exists(script)) << c.id;
    }
    // The next number, and a shipped stage's own place, are fine.
    EXPECT_EQ(whyScriptsCannotHold(stageWithId(1061), sections, shipped), std::nullopt);
    EXPECT_EQ(whyScriptsCannotHold(stageWithId(3017), sections, shipped), std::nullopt);
}

TEST(EditorScriptText, AScriptThatIsNotTheEditorsIsNotTouched) {
    EXPECT_THROW(withStage("insert into stage values (1);\n", stageWithId(1061)), std::invalid_argument);
    EXPECT_THROW(stagesInScript(std::string(kEditorScriptHeader) + "\ninsert into x values (1);\n"),
                 std::invalid_argument);
}

TEST(ProposedStageId, TheSmallestFreeNumberOfTheSection) {
    EXPECT_EQ(proposeStageId(2, {}), 2001);
    EXPECT_EQ(proposeStageId(2, {2001, 2002, 2004, 3003}), 2003);
    std::vector<int> full;
    for (int n = 1; n <= 999; ++n) {
        full.push_back(3000 + n);
    }
    EXPECT_EQ(proposeStageId(3, full), 0);
}

TEST(LiveSolver, OnlyTheNewestBoardsVerdictIsHandedOut) {
    LiveSolver solver(SolveLimits{100'000}, 2);
    // A large open board first (slow), then a small solvable one that supersedes it.
    EditorModel big(8, 10);
    big.paint(7, 9, Tool::Apple);
    for (int k = 0; k < 6; ++k) {
        big.paint(k, k + 2, Tool::Stone);
    }
    solver.submit(1, big.toStageDef());
    solver.submit(2, stageWithId(1061));
    solver.wait();
    const auto r = solver.take();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->revision, 2);
    ASSERT_TRUE(r->optimum);
    EXPECT_EQ(*r->optimum, 2);
    EXPECT_FALSE(solver.take()); // handed out once
    EXPECT_FALSE(solver.busy());
}

// The older search is held until the newer board's verdict is out, and only then ends: its verdict
// must be dropped, also when the caller gave both boards one revision.
TEST(LiveSolver, AnOlderBoardsVerdictIsNeverHandedOutOnceANewerBoardWasSubmitted) {
    for (const auto& [older, newer] : {std::pair{1, 2}, std::pair{4, 4}}) {
        const std::string what = "revisions " + std::to_string(older) + ", " + std::to_string(newer);
        std::mutex m;
        std::condition_variable changed;
        bool olderStarted = false;
        bool release = false;
        LiveSolverSeams seams;
        seams.analyze = [&](const StageDef& def, const SolveLimits&, int revision, const std::atomic<bool>*) {
            Analysis a;
            a.revision = revision;
            a.states = static_cast<size_t>(def.stage.stageId); // which board it was
            if (def.stage.stageId == 1061) {
                std::unique_lock lock(m);
                olderStarted = true;
                changed.notify_all();
                changed.wait(lock, [&] { return release; });
            }
            return a;
        };
        LiveSolver solver(SolveLimits{}, 2, seams);
        // Declared after the solver, so a failed assertion still lets the held search end before
        // the solver waits for it.
        struct Release {
            std::mutex& m;
            std::condition_variable& changed;
            bool& release;
            void now() {
                std::lock_guard lock(m);
                release = true;
                changed.notify_all();
            }
            ~Release() { now(); }
        } releaser{m, changed, release};

        solver.submit(older, stageWithId(1061));
        {
            std::unique_lock lock(m);
            changed.wait(lock, [&] { return olderStarted; });
        }
        solver.submit(newer, stageWithId(1062));
        solver.wait();
        const auto r = solver.take();
        ASSERT_TRUE(r) << what;
        EXPECT_EQ(r->states, 1062u) << what;

        releaser.now();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (solver.dropped() == 0 && std::chrono::steady_clock::now() < deadline) {
            if (const auto late = solver.take()) {
                ADD_FAILURE() << what << ": the verdict on board " << late->states << " was handed out";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(solver.dropped(), 1) << what;
        EXPECT_FALSE(solver.take()) << what;
        EXPECT_FALSE(solver.busy()) << what;
    }
}

// A system that refuses threads from some point on: the solver goes on with the threads it got
// (its own and the helpers), and without a thread of its own it says so instead of aborting.
TEST(LiveSolver, ThreadsThatCannotBeStartedAreDoneWithout) {
    struct Case {
        int refusedFrom; // the first call refused: the helpers are started first, then its own
        int threads;     // 0: the constructor throws
        int helpers;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{2, 0, 2}, Case{3, 1, 2}, Case{4, 2, 2}}) {
        const std::string what = "refused from call " + std::to_string(c.refusedFrom);
        int calls = 0;
        LiveSolverSeams seams;
        seams.start = [&](std::function<void()> run) {
            if (calls++ >= c.refusedFrom) {
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            }
            return std::thread(std::move(run));
        };
        SolveLimits limits{100'000};
        limits.helperThreads = 2;
        if (c.threads == 0) {
            EXPECT_THROW(LiveSolver(limits, 2, seams), std::runtime_error) << what;
            continue;
        }
        LiveSolver solver(limits, 2, seams);
        EXPECT_EQ(solver.threads(), c.threads) << what;
        EXPECT_EQ(solver.helperThreads(), c.helpers) << what;
        solver.submit(1, stageWithId(1061));
        solver.wait();
        const auto r = solver.take();
        ASSERT_TRUE(r) << what;
        EXPECT_EQ(r->optimum, std::optional<int>(2)) << what;
    }
}

// The verdict does not wait for the rating: it is handed out first, the rating after it for the
// same board, and a board superseded while it is rated never has its rating handed out.
TEST(LiveSolver, TheVerdictComesFirstAndTheRatingAfterIt) {
    std::mutex gate;
    std::condition_variable opened;
    bool open = false;
    LiveSolverSeams seams;
    seams.rate = [&](const StageDef&, const SolveLimits&, Analysis& a, const std::atomic<bool>* cancel) {
        std::unique_lock lock(gate);
        opened.wait(lock, [&] { return open || cancel->load(); });
        if (!cancel->load()) {
            a.features = Features{};
            a.features->rating = 42;
        }
    };
    const auto release = [&] {
        const std::lock_guard lock(gate);
        open = true;
        opened.notify_all();
    };
    LiveSolver solver(SolveLimits{100'000}, 2, seams);
    solver.submit(1, stageWithId(1061));
    solver.waitVerdict();
    auto verdict = solver.take();
    ASSERT_TRUE(verdict);
    EXPECT_EQ(verdict->optimum, std::optional<int>(2));
    EXPECT_TRUE(verdict->ratingToCome);
    EXPECT_FALSE(verdict->features);
    EXPECT_TRUE(solver.busy());
    release();
    solver.wait();
    const auto rated = solver.take();
    ASSERT_TRUE(rated);
    EXPECT_FALSE(rated->ratingToCome);
    ASSERT_TRUE(rated->features);
    EXPECT_EQ(rated->features->rating, 42);

    // Superseded while rated: the newer board's verdict and rating only.
    {
        const std::lock_guard lock(gate);
        open = false;
    }
    solver.submit(2, stageWithId(1061));
    solver.waitVerdict();
    ASSERT_TRUE(solver.take());
    solver.submit(3, stageWithId(1061));
    solver.waitVerdict();
    release();
    solver.wait();
    const auto last = solver.take();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->revision, 3);
    EXPECT_TRUE(last->features);
    EXPECT_FALSE(solver.take());
}

TEST(LiveSolver, ItsThreadsTakeBoardAfterBoard) {
    // More boards in turn than it has threads: each verdict comes back, so the threads go on
    // taking boards after their first.
    LiveSolver solver(SolveLimits{100'000}, 2);
    for (int revision = 1; revision <= 5; ++revision) {
        solver.submit(revision, stageWithId(1061));
        solver.wait();
        const auto r = solver.take();
        ASSERT_TRUE(r) << "revision " << revision;
        EXPECT_EQ(r->revision, revision);
        EXPECT_EQ(r->optimum, std::optional<int>(2));
    }
    EXPECT_EQ(solver.dropped(), 0);
}

TEST(Analysis, TheVerdictOfABoard) {
    // Solvable: up, then right onto the apple; the readings agree and the stage cannot be lost
    // within a wide limit.
    EditorModel m(4, 4);
    m.paint(3, 3, Tool::Apple);
    m.setMoveLimit(9);
    Analysis a = analyze(m.toStageDef(), SolveLimits{});
    ASSERT_TRUE(a.complete);
    ASSERT_TRUE(a.optimum);
    EXPECT_EQ(*a.optimum, 2);
    EXPECT_TRUE(a.hint);
    EXPECT_TRUE(a.readingsAgree());
    EXPECT_EQ(a.countWhereSlidesEnd, 2);

    // Walled off by ice blocks: no optimum.
    m.paint(2, 3, Tool::IceBlock);
    m.paint(3, 2, Tool::IceBlock);
    a = analyze(m.toStageDef(), SolveLimits{});
    EXPECT_TRUE(a.complete);
    EXPECT_FALSE(a.optimum);

    // Over the state limit: reported, no verdict.
    a = analyze(m.toStageDef(), SolveLimits{2});
    EXPECT_FALSE(a.complete);
    EXPECT_FALSE(a.optimum);
    EXPECT_EQ(a.stateLimit, 2u);
}

} // namespace
