// The checker: a sound stage passes, and each kind of broken stage is reported for what is wrong
// with it; so is a stage that repeats another up to mirror images.

#include "stagekit/Checker.h"
#include "stagekit/Headless.h"
#include "stagekit/StageFile.h"

#include <gtest/gtest.h>

namespace {

using namespace stagekit;

// Up until the ice block, then right onto the apple: optimum 2.
const char* const kSound = R"(
#. .. .. ..
.. .. .. G.
.. .. #. ..
.@ .. .. #.
hint: UR
perfect: 2
limit: 4
)";

// Parses the text anew on each call, so a test may spoil its copy without touching the next one.
StageDef sound() {
    return parseStageFile(kSound);
}

class Check : public ::testing::Test {
protected:
    // Keeps only the texts of the problems, so that a failed comparison prints what the checker
    // said.
    std::vector<std::string> problems(const StageDef& def) {
        std::vector<std::string> texts;
        for (const auto& p : checkStage(def, engine.scene()).problems) {
            texts.push_back(p.text);
        }
        return texts;
    }
    HeadlessEngine engine{CORVALISSE_ASSETS_DIR};
};

::testing::AssertionResult reports(const std::vector<std::string>& problems, const std::string& words) {
    // One match is enough, since a single defect may lead to several problems. If none matches,
    // the failure message lists all that were reported.
    for (const auto& p : problems) {
        if (p.find(words) != std::string::npos) {
            return ::testing::AssertionSuccess();
        }
    }
    std::string all;
    for (const auto& p : problems) {
        all += "\n  " + p;
    }
    return ::testing::AssertionFailure() << "no problem mentions \"" << words << "\":" << all;
}

TEST_F(Check, ASoundStagePasses) {
    EXPECT_EQ(problems(sound()), std::vector<std::string>{});
}

TEST_F(Check, EachBrokenStageIsReportedForWhatIsWrong) {
    struct Case {
        const char* words;
        std::function<void(StageDef&)> breakIt;
    };
    // In the hints 0 is up and 2 is right, so {0, 2} is the sound solution UR. The first case
    // raises perfectCount to 4 and the limit to 6 to suit its four-move hint, leaving only the
    // optimum to complain about. A limit equal to perfectCount is already too low, and on a board
    // four squares wide the columns run from 0 to 3, so a start at 4 is just outside.
    const Case cases[] = {
        {"is not the optimum 2",
         [](StageDef& d) {
             d.setHints({2, 3, 0, 2}), d.stage.perfectCount = 4, d.stage.moveLimit = 6;
         }},
        {"not perfectCount 3", [](StageDef& d) { d.stage.perfectCount = 3; }},
        {"does not reach the apple", [](StageDef& d) { d.setHints({0}); }},
        {"fails the stage",
         [](StageDef& d) {
             d.stage.moveLimit = 1, d.setHints({2, 3, 0, 2});
         }},
        {"after the apple",
         [](StageDef& d) {
             d.setHints({0, 2, 1});
         }},
        {"not above perfectCount", [](StageDef& d) { d.stage.moveLimit = 2; }},
        {"apples, not one",
         [](StageDef& d) {
             d.squares.push_back({d.stage.stageId, 1, 3, StageData::GOAL, ""});
         }},
        {"start (4, 0) is off the board", [](StageDef& d) { d.stage.startX = 4; }},
        {"is off the board",
         [](StageDef& d) {
             d.squares.push_back({d.stage.stageId, 1, 7, StageData::ROCK, ""});
         }},
        {"has no directions",
         [](StageDef& d) {
             d.barricades.push_back({d.stage.stageId, 2, 0, StageData::ANIMAL, ""});
         }},
        {"outside 0-3",
         [](StageDef& d) {
             d.barricades.push_back({d.stage.stageId, 2, 0, StageData::ANIMAL, "2,7"});
         }},
        {"width 9", [](StageDef& d) { d.stage.width = 9; }},
        {"no hint rows", [](StageDef& d) { d.hints.clear(); }},
    };
    for (const Case& c : cases) {
        // Each case breaks a fresh stage, so defects never add up from one case to the next.
        StageDef def = sound();
        c.breakIt(def);
        EXPECT_TRUE(reports(problems(def), c.words)) << c.words;
    }
}

TEST_F(Check, AHintWhoseCountDependsOnTheReadingIsReported) {
    // From the clod straight onto the apple: one move when every square passed counts, none when only
    // the squares slid off do.
    StageDef def = parseStageFile(R"(
.. .. .. ..
.. .. .. ..
.. .. .. ..
g@ G. .. ..
hint: R
perfect: 1
limit: 3
)");
    EXPECT_TRUE(reports(problems(def), "depends on the reading"));
}

// The second board is the first with every row reversed. The third differs from it only in the
// block of the third row, which is at column 2 instead of 1, and so is no twin. The two later
// texts have no hint or count lines, and the mirrored one is still found, so the board alone
// decides.
TEST(CheckTwins, MirrorImagesOfAStageAreTheSameStage) {
    StageDef a = parseStageFile(kSound);
    StageDef mirrored = parseStageFile(R"(
.. .. .. #.
G. .. .. ..
.. #. .. ..
#. .. .. .@
)",
                                       "mirror");
    mirrored.stage.stageId = 1002;
    StageDef other = parseStageFile(R"(
.. .. .. #.
G. .. .. ..
.. .. #. ..
#. .. .. .@
)",
                                    "other");
    other.stage.stageId = 1003;
    const auto twins = duplicateProblems({a, mirrored, other});
    // A pair gives one problem, not two: it is booked on the later stage, 1002, and its text names
    // the earlier one, 9001.
    ASSERT_EQ(twins.size(), 1u);
    EXPECT_EQ(twins[0].stageId, 1002);
    EXPECT_EQ(twins[0].text, "the same board as stage 9001 (up to mirror images)");
}

} // namespace
