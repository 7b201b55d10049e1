// The generator and the scripts it writes: a seed always gives the same stage, what it gives meets
// its theme, and the rows it writes read back through the game's own database build unchanged.

#include "stagekit/Checker.h"
#include "stagekit/Generator.h"
#include "stagekit/Headless.h"
#include "stagekit/Plan.h"
#include "stagekit/StageSource.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace stagekit;

// Not every seed gives a board that meets a theme (the plan tries further seeds): the first of a
// few that does.
std::optional<Generated> firstGenerated(const Theme& theme, uint64_t& seed, int stageId, int slack) {
    for (uint64_t tries = 0; tries < 12; ++tries, ++seed) {
        if (auto g = generate(theme, seed, stageId, slack)) {
            return g;
        }
    }
    return std::nullopt;
}

TEST(Generator, TheSameSeedGivesTheSameStage) {
    const Theme theme = parseTheme("6x6:grC:5");
    uint64_t seed = 7;
    const auto a = firstGenerated(theme, seed, 2001, 2);
    const auto b = generate(theme, seed, 2001, 2);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(canonicalLayout(a->def), canonicalLayout(b->def));
    EXPECT_EQ(a->def.hintDirections(), b->def.hintDirections());
}

TEST(Generator, AStageMeetsItsThemeAndPassesTheCheck) {
    HeadlessEngine engine(CORVALISSE_ASSETS_DIR);
    for (const char* text : {"4x4:gr:3", "6x6:grcJ:5", "6x6:grS:5", "6x6:grA:4"}) {
        const Theme theme = parseTheme(text);
        uint64_t seed = 11;
        const auto g = firstGenerated(theme, seed, 9001, 2);
        ASSERT_TRUE(g) << text;
        const StageDef& def = g->def;
        EXPECT_EQ(def.stage.width, theme.width) << text;
        EXPECT_GE(def.stage.perfectCount, theme.minOptimum) << text;
        EXPECT_LE(std::abs(def.stage.perfectCount - theme.target), 2) << text;
        EXPECT_EQ(def.stage.moveLimit, def.stage.perfectCount + 2) << text;
        EXPECT_TRUE(kindsMatter(def, theme.mustMatter, def.stage.perfectCount, theme.maxStates) ||
                    theme.mustMatter == 0)
            << text;
        const auto report = checkStage(def, engine.scene());
        EXPECT_TRUE(report.problems.empty()) << text << ": " << report.problems.front().text;
    }
}

TEST(Generator, BadThemesAreRefusedWithTheReason) {
    // One fault each: missing parts, a size of 9x9, the unknown kind x, a count of 0, and letters
    // where the size's numbers belong.
    for (const char* text : {"6x6", "9x9:gr:3", "6x6:grx:3", "6x6:gr:0", "axb:gr:3"}) {
        EXPECT_THROW(parseTheme(text), std::invalid_argument) << text;
    }
}

TEST(StageScript, RowsReadBackThroughTheGamesBuildUnchanged) {
    // A copy of the shipped assets' scripts with one version whose stage script is ours.
    ScratchDir scratch;
    const auto root = std::filesystem::path(scratch.path()) / "assets";
    std::filesystem::create_directories(root / "init" / "1.0.0");
    std::filesystem::copy_file(std::filesystem::path(CORVALISSE_ASSETS_DIR) / "init/1.0.0/ddl_0.sql",
                               root / "init/1.0.0/ddl_0.sql");
    std::ofstream(root / "init/version.txt") << "1.0.0";
    std::ofstream(root / "init/1.0.0/dml_0.sql")
        << "insert or ignore into section (section_id, section_no, name_key) values (1, 1, 'section_1');";
    uint64_t seed = 3;
    const auto made = firstGenerated(parseTheme("6x6:grcjsA:4"), seed, 1001, 1);
    ASSERT_TRUE(made);
    StageDef def = made->def;
    // A quote in a text must survive: an empty placeholder row (type 7) on a free square.
    for (int i = 0;; ++i) {
        const int x = i % 6, y = i / 6;
        const bool taken = std::any_of(def.barricades.begin(), def.barricades.end(),
                                       [&](const auto& b) { return b.x == x && b.y == y; });
        if (!taken) {
            def.barricades.push_back({1001, x, y, 7, "it''s"});
            break;
        }
    }
    std::ofstream(root / "init/1.0.0/dml_1.sql") << stageScript({def}, "test */ stages");

    const auto back = loadStages(root.string());
    ASSERT_EQ(back.size(), 1u);
    const StageDef& got = back[0];
    EXPECT_EQ(got.stage.stageId, def.stage.stageId);
    EXPECT_EQ(got.stage.moveLimit, def.stage.moveLimit);
    EXPECT_EQ(got.stage.perfectCount, def.stage.perfectCount);
    EXPECT_EQ(canonicalLayout(got), canonicalLayout(def));
    EXPECT_EQ(got.hintDirections(), def.hintDirections());
    ASSERT_EQ(got.barricades.size(), def.barricades.size());
    EXPECT_TRUE(std::any_of(got.barricades.begin(), got.barricades.end(),
                            [](const auto& b) { return b.type == 7 && b.param == "it''s"; }));
}

} // namespace

namespace {

// Makes section 1 afresh and holds it against the stages in the assets. A change to the generator
// or the plan that alters any of these stages fails here until the shipped scripts are made again
// to match.
TEST(ShippedStages, AreTheGeneratorsOutput) {
    // Section 1 is quick to make; the other sections come from the same plan and code.
    stagekit::HeadlessEngine engine(CORVALISSE_ASSETS_DIR);
    std::vector<std::string> taken;
    stagekit::PlanOptions options;
    options.parent = engine.scene();
    const auto made = stagekit::generateSection(1, taken, options);
    std::vector<stagekit::StageDef> shipped;
    for (auto& def : stagekit::loadStages(CORVALISSE_ASSETS_DIR)) {
        if (def.stage.sectionId == 1) {
            shipped.push_back(def);
        }
    }
    // Has to stop the test on a mismatch: the loop below reads both lists at the same index and
    // would run past the end of a shorter shipped list.
    ASSERT_EQ(made.size(), shipped.size());
    for (size_t k = 0; k < made.size(); ++k) {
        const auto& a = made[k];
        const auto& b = shipped[k];
        // Stages are paired by position, so a difference in order shows up here as differing ids.
        EXPECT_EQ(a.stage.stageId, b.stage.stageId);
        EXPECT_EQ(a.stage.moveLimit, b.stage.moveLimit) << a.stage.stageId;
        EXPECT_EQ(a.stage.perfectCount, b.stage.perfectCount) << a.stage.stageId;
        EXPECT_EQ(canonicalLayout(a), canonicalLayout(b)) << a.stage.stageId;
        EXPECT_EQ(a.hintDirections(), b.hintDirections()) << a.stage.stageId;
    }
}

} // namespace
