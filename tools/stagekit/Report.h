#pragma once
// The difficulty of every stage at once, for whoever tunes the curve of the game: the features of
// each stage as a table, the rating over the whole game as a picture, the stages that fall short of
// their neighbours, and a summary per section.

#include "Difficulty.h"
#include "StageDef.h"

#include <functional>
#include <string>
#include <vector>

namespace stagekit {

struct RatedStage {
    StageData::Stage stage;
    Features features;
    // Why the stage could not be rated at all (a board the model cannot hold); its features are then
    // left unsolvable, so one broken stage leaves the rest of the report standing.
    std::string error;
};

// What is said against the stage: weaknesses() of its features, or why it has none.
std::vector<std::string> reasonsAgainst(const RatedStage& rated);

// Rates the stages on `jobs` threads; the result is in the stages' order and does not depend on
// `jobs` (each stage is rated alone, with its own dice).
std::vector<RatedStage> rateAll(const std::vector<StageDef>& stages, const RateOptions& options, int jobs);

// One field of a CSV row, quoted when it holds a comma, a quote or a line break (RFC 4180).
std::string csvField(const std::string& text);

// A header (stage, section, number, size, every feature, the weaknesses) and a row per stage.
std::string featuresCsv(const std::vector<RatedStage>& rated);

// A stage against the stages around it: its rating minus the median rating of the stages of its
// section on the same board size (a 4 x 4 stage is not weak for being easier than an 8 x 10 one).
struct WeakStage {
    size_t index = 0; // into the rated stages
    double bandMedian = 0;
    double shortfall = 0; // rating - bandMedian; the most negative first
};

// The `count` weakest stages, the weakest first (ties in game order).
std::vector<WeakStage> weakestStages(const std::vector<RatedStage>& rated, size_t count);

// The weakest ten stages, one line each, with what weaknesses() says against them.
std::string flaggedText(const std::vector<RatedStage>& rated);

// One line per section: stages, the rating's median, minimum and maximum, the greedy player's
// median share, the share of idle pieces, and how many stages from stage 16 on the greedy player
// ever clears.
std::string sectionSummary(const std::vector<RatedStage>& rated);

// Per term of the rating: its mean points over the stages and their spread, one line each.
std::string ratingCarriers(const std::vector<RatedStage>& rated);

struct ReportOptions {
    std::string assets = "assets";
    std::string out = "stagekit-report";
    std::string compare; // other assets whose curve is drawn in grey behind; empty for none
    int jobs = 1;
    RateOptions rate;
    std::function<void(const std::string&)> log; // progress and the files written
};

// Rates the stages of options.assets and writes features.csv, curve.png and flagged.txt into
// options.out; returns the section summary (with the compared assets' after it). Throws
// std::runtime_error naming the folder when the scripts cannot be read or the report cannot be
// written; the output folder is tried before the stages are rated, and every file is replaced whole.
std::string writeReport(const ReportOptions& options);

} // namespace stagekit
