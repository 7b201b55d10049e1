// What the editor shows beside the board, without a window: the stage browser's ratings and
// problems, the recent files kept between sessions, and the path, losing flicks and idle pieces
// the board draws from the analysis.

#include "puzzle/GameDefine.h"
#include "stagekit/StageSource.h"
#include "stagekit/editor/Analysis.h"
#include "stagekit/editor/EditorModel.h"
#include "stagekit/editor/RecentFiles.h"
#include "stagekit/editor/StageCatalog.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace stagekit;
using namespace stagekit::editor;
namespace fs = std::filesystem;

// Up, then right onto the apple; a flick right at the start runs into the clods' row and loses
// within the limit of 3. The ice block behind the apple matters; the clods and the crack do not.
EditorModel drawnStage(int id = 1061) {
    EditorModel m(4, 4, id);
    m.paint(2, 3, Tool::Apple);
    m.paint(3, 3, Tool::IceBlock);
    m.paint(1, 1, Tool::Clod);
    m.paint(2, 1, Tool::Clod);
    m.paint(3, 0, Tool::CrackedIce);
    m.paint(0, 2, Tool::Start);
    m.setMoveLimit(3);
    return m;
}

using Squares = std::vector<std::pair<int, int>>;

TEST(EditorAnalysis, ThePathSquareBySquareTheLosingFlicksAndTheIdlePieces) {
    const Analysis a = analyze(drawnStage().toStageDef(), SolveLimits{});
    ASSERT_EQ(a.solution, (std::vector<int>{GameDefine::UP, GameDefine::RIGHT}));
    ASSERT_EQ(a.path.size(), 2u);
    EXPECT_EQ(a.path[0].squares, (Squares{{0, 2}, {0, 3}}));
    EXPECT_EQ(a.path[1].squares, (Squares{{0, 3}, {1, 3}, {2, 3}}));
    ASSERT_TRUE(a.features);
    const Features& f = *a.features;
    ASSERT_EQ(f.losingAtStep.size(), 2u);
    EXPECT_TRUE(f.losingAtStep[0] & (1u << GameDefine::RIGHT));
    EXPECT_FALSE(f.losingAtStep[0] & (1u << GameDefine::UP)); // the path's own flick never loses
    EXPECT_EQ(f.trapSteps, static_cast<int>(std::count_if(f.losingAtStep.begin(), f.losingAtStep.end(),
                                                          [](unsigned m) { return m != 0; })));
    Squares idle = f.idleSquares;
    std::sort(idle.begin(), idle.end());
    EXPECT_EQ(idle, (Squares{{1, 1}, {2, 1}, {3, 0}}));
    EXPECT_EQ(f.idlePieces, 3);
    // Without the rating (a search called off, or asked so), there is nothing to mark.
    EXPECT_FALSE(analyze(drawnStage().toStageDef(), SolveLimits{}, 0, nullptr, false).features);
}

TEST(StageCatalog, EveryStageWithItsRatingAndWhatCheckSaysAgainstIt) {
    EditorModel good = drawnStage(1001);
    StageDef wrongCount = drawnStage(1002).toStageDef({GameDefine::UP, GameDefine::RIGHT}, 3);
    EditorModel twin = drawnStage(1003);
    twin.mirror(twin.whole(), Flip::UpDown);
    StageCatalog catalog({good.toStageDef({GameDefine::UP, GameDefine::RIGHT}, 2), wrongCount,
                          twin.toStageDef({GameDefine::DOWN, GameDefine::RIGHT}, 2)});
    catalog.wait();
    ASSERT_EQ(catalog.size(), 3u);
    EXPECT_EQ(catalog.rated(), 3u);
    const auto mentions = [](const CatalogEntry& e, const std::string& words) {
        return std::any_of(e.problems.begin(), e.problems.end(),
                           [&](const std::string& p) { return p.find(words) != std::string::npos; });
    };
    const CatalogEntry first = catalog.entry(0);
    EXPECT_TRUE(first.rated);
    ASSERT_TRUE(first.rating);
    EXPECT_GT(*first.rating, 0);
    EXPECT_EQ(first.problems, std::vector<std::string>{}) << first.problems.front();
    EXPECT_TRUE(mentions(catalog.entry(1), "perfect")) << catalog.entry(1).problems.size();
    EXPECT_TRUE(mentions(catalog.entry(2), "1001")); // the twin names the stage it repeats
}

TEST(RecentFiles, NewestFirstOnceEachKeptBetweenSessions) {
    ScratchDir dir;
    const std::string list = dir.path() + "/config/stagekit/recent-files";
    {
        RecentFiles recent(list);
        EXPECT_TRUE(recent.files().empty()); // no list yet
        for (int k = 0; k < 10; ++k) {
            EXPECT_TRUE(recent.add(dir.path() + "/stage_" + std::to_string(k) + ".txt"));
        }
        EXPECT_TRUE(recent.add(dir.path() + "/./stage_5.txt")); // the same file, named otherwise
        ASSERT_EQ(recent.files().size(), RecentFiles::kKept);
        EXPECT_EQ(recent.files()[0], dir.path() + "/stage_5.txt");
        EXPECT_EQ(recent.files()[1], dir.path() + "/stage_9.txt");
    }
    const RecentFiles again(list);
    ASSERT_EQ(again.files().size(), RecentFiles::kKept);
    EXPECT_EQ(again.files()[0], dir.path() + "/stage_5.txt");
    EXPECT_EQ(again.files().back(), dir.path() + "/stage_2.txt"); // 0 and 1 went first
    // A list that cannot be written is kept for the session; nothing else is lost.
    fs::create_directories(dir.path() + "/taken");
    RecentFiles unwritable(dir.path() + "/taken");
    EXPECT_FALSE(unwritable.add(dir.path() + "/stage_1.txt"));
    EXPECT_EQ(unwritable.files().size(), 1u);
}

} // namespace
