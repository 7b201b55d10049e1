#include "Plan.h"

#include "Checker.h"
#include "Difficulty.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>

namespace stagekit {

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<SectionPlan>& sectionPlans() {
    static const std::vector<SectionPlan> plans = {
        {1, "1.0.0", "clods and ice blocks"},
        {2, "1.0.0", "cracked ice, with clods and ice blocks"},
        {3, "1.0.0", "spring pads, with everything before"},
        {4, "1.2.0", "stones, with everything before"},
        {5, "1.4.0", "animals, with everything before"},
    };
    return plans;
}

namespace {

// A run of places sharing one board size. first and last are 1-based and inclusive; easiest and
// hardest are the target optimum at those two ends.
struct Band {
    int first;
    int last;
    int width;
    int height;
    int easiest;
    int hardest;
};

// Board sizes by place in a section, with the optimum growing across each size. A larger board
// starts near where the smaller one ended, so that the curve dips little where the size changes.
const Band kBands[] = {
    {1, 15, 4, 4, 2, 5},
    {16, 35, 6, 6, 5, 8},
    {36, 50, 8, 8, 7, 10},
    {51, 60, 8, 10, 9, 12},
};

// Only last is compared, so the bands must stay in ascending order without gaps. Place 16 fails
// the first band (last 15) and lands in the 6 by 6 one; place 61 throws.
const Band& bandOf(int stageNo) {
    for (const Band& b : kBands) {
        if (stageNo <= b.last) {
            return b;
        }
    }
    throw std::out_of_range("stage number " + std::to_string(stageNo) + " is past the plan");
}

// Section 1 gives 0 because it has no new kind to insist on.
unsigned sectionNewKind(int section) {
    const unsigned kinds[] = {0, kCrack, kJump, kStone, kAnimal};
    return kinds[section - 1];
}

// The first stages of a section show its new kind alone.
constexpr int kTeachingStages = 4;

} // namespace

// The older kinds a section brings back, one at a time: a stage that shows one must need it.
static unsigned returningKind(int section, int stageNo) {
    if (stageNo <= kTeachingStages || section < 3) {
        return 0;
    }
    if (section >= 4 && stageNo % 4 == 1) {
        return kJump;
    }
    if (section >= 5 && stageNo % 5 == 0) {
        return kStone;
    }
    return stageNo % 3 == 0 ? unsigned{kCrack} : 0u;
}

Theme stageTheme(int section, int stageNo) {
    const Band& b = bandOf(stageNo);
    Theme t;
    t.width = b.width;
    t.height = b.height;
    // A section opens by teaching its kind alone, with clods and ice blocks; later stages bring
    // back one older kind now and then, and then it has to matter too.
    t.mustMatter = sectionNewKind(section) | returningKind(section, stageNo);
    t.kinds = kGround | kRock | t.mustMatter;
    const int span = b.last - b.first;
    t.target = b.easiest + ((b.hardest - b.easiest) * (stageNo - b.first) + span / 2) / std::max(1, span);
    // Each section a little harder than the one before, the small boards less so: a 4 x 4 board
    // holds few long solutions.
    const int offsets[] = {0, 1, 3, 3, 4};
    t.target += b.width == 4 ? offsets[section - 1] / 2 : offsets[section - 1];
    t.minOptimum = 2;
    t.steps = 500 + 40 * b.width * b.height / 8;
    // From the larger boards on, following the apple never clears a stage.
    t.greedyProof = stageNo >= 16;
    if (section == 1 && stageNo == 1) {
        // The very first stage: one flick to the apple, and no free crawl over a clod before it.
        t.target = 1;
        t.minOptimum = 1;
        t.maxFlicks = 1;
        t.motifPercent = 0;
    }
    return t;
}

int stageSlack(int stageNo) {
    return stageNo <= 20 ? 3 : stageNo <= 40 ? 2 : 1;
}

// The three numbers are packed into one and then mixed by steps that can each be undone, so
// different small inputs keep different seeds. Changing a constant here changes the seeds, and
// with them the boards generated.
uint64_t stageSeed(int section, int stageNo, int attempt) {
    uint64_t x = 0x5ea1ULL;
    x = x * 1000003u + static_cast<uint64_t>(section);
    x = x * 1000003u + static_cast<uint64_t>(stageNo);
    x = x * 1000003u + static_cast<uint64_t>(attempt);
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return x;
}

// Gives the stage and its rows one id, built from the section and the place: section 3, place 7
// becomes 3007. Rows refer to their stage by this id, so they must change together.
void renumber(StageDef& def, int stageNo) {
    const int id = def.stage.sectionId * 1000 + stageNo;
    def.stage.stageId = id;
    def.stage.stageNo = stageNo;
    for (auto& q : def.squares) {
        q.stageId = id;
    }
    for (auto& b : def.barricades) {
        b.stageId = id;
    }
    for (auto& h : def.hints) {
        h.stageId = id;
    }
}

// A stage may move within its board size when the section is put in order, so it is made for the
// loosest limit of its size: what holds there (the greedy player failing above all) holds with
// fewer moves too.
// Seeds a place may try. Small boards stripped to what matters meet their twins often, and the
// tries are cheap there.
constexpr int kAttempts = 40;

static int generationSlack(int stageNo) {
    return stageSlack(bandOf(stageNo).first);
}

// A stage was made for the loosest limit of its board size; at its place the limit may be tighter,
// and a piece that only mattered with moves to spare would then be idle. Such pieces go now (the
// model's work on every stage at once, then the real board's check of each changed one, one at a
// time); a stage whose tidier board fails the check or meets a twin stays as it was.
static void tidyAtFinalLimits(std::vector<StageDef>& stages, const std::vector<Theme>& themes,
                              std::set<std::string>& used, std::vector<std::string>& taken,
                              const PlanOptions& options) {
    std::vector<std::optional<StageDef>> tidier(stages.size());
    {
        std::vector<std::thread> workers;
        const int jobs = std::max(1, options.jobs);
        for (int w = 0; w < jobs; ++w) {
            workers.emplace_back([&, w] {
                for (size_t k = static_cast<size_t>(w); k < stages.size(); k += static_cast<size_t>(jobs)) {
                    const StageDef& def = stages[k];
                    const Theme& theme = themes[k];
                    const int optimum = def.stage.perfectCount;
                    StageDef tidy = declutter(
                        def, theme.maxSearchStates, stageSeed(def.stage.sectionId, 0, def.stage.stageNo),
                        [&](const StageDef& less) { return meetsTheme(less, theme, optimum); });
                    if (tidy.squares.size() == def.squares.size() &&
                        tidy.barricades.size() == def.barricades.size()) {
                        continue;
                    }
                    const SolveResult r = solve(Board(tidy), {theme.maxSearchStates});
                    if (r.optimum == optimum && r.safeSolution) {
                        tidy.setHints(*r.safeSolution);
                        tidier[k] = std::move(tidy);
                    }
                }
            });
        }
        for (auto& t : workers) {
            t.join();
        }
    }
    for (size_t k = 0; k < stages.size(); ++k) {
        if (!tidier[k]) {
            continue;
        }
        const std::string before = canonicalLayout(stages[k]);
        const std::string after = canonicalLayout(*tidier[k]);
        if (used.count(after) || !checkStage(*tidier[k], options.parent, {true, {}}).problems.empty()) {
            continue;
        }
        used.erase(before);
        used.insert(after);
        std::replace(taken.begin(), taken.end(), before, after);
        stages[k] = std::move(*tidier[k]);
    }
}

// Puts the stages in order of their rating within each run of consecutive places of one group
// (group(n) for place n), and when asked numbers them by their new places (otherwise each keeps
// the number of the place it was made for).
static void sortWithinGroups(std::vector<StageDef>& stages, const std::function<int(int)>& group,
                             bool renumberStages) {
    std::vector<double> rating;
    for (const StageDef& def : stages) {
        RateOptions quick;
        quick.pieces = false;
        rating.push_back(rateStage(def, quick).rating);
    }
    std::vector<size_t> order(stages.size());
    for (size_t k = 0; k < order.size(); ++k) {
        order[k] = k;
    }
    for (size_t first = 0; first < stages.size();) {
        size_t last = first + 1;
        while (last < stages.size() &&
               group(static_cast<int>(last) + 1) == group(static_cast<int>(first) + 1)) {
            ++last;
        }
        std::stable_sort(order.begin() + static_cast<long>(first), order.begin() + static_cast<long>(last),
                         [&](size_t a, size_t b) { return rating[a] < rating[b]; });
        first = last;
    }
    std::vector<StageDef> sorted;
    for (size_t k : order) {
        sorted.push_back(std::move(stages[k]));
    }
    stages = std::move(sorted);
    for (size_t k = 0; renumberStages && k < stages.size(); ++k) {
        renumber(stages[k], static_cast<int>(k) + 1);
    }
}

std::vector<StageDef> generateSection(int section, std::vector<std::string>& taken,
                                      const PlanOptions& options) {
    const auto log = [&](const std::string& text) {
        if (options.log) {
            options.log(text);
        }
    };
    std::vector<std::optional<Generated>> found(kStagesPerSection);
    std::vector<int> foundAt(kStagesPerSection, 0); // the attempt (seed) that found it
    // The model-only search of every place at once, each place trying its seeds in turn until one
    // gives a stage; each place has its own seeds, so the threads change nothing in the outcome.
    {
        std::vector<std::thread> workers;
        const int jobs = std::max(1, options.jobs);
        for (int w = 0; w < jobs; ++w) {
            workers.emplace_back([&, w] {
                for (int n = 1 + w; n <= kStagesPerSection; n += jobs) {
                    for (int attempt = 0; !found[n - 1] && attempt <= kAttempts; ++attempt) {
                        found[n - 1] = generate(stageTheme(section, n), stageSeed(section, n, attempt),
                                                section * 1000 + n, generationSlack(n));
                        foundAt[n - 1] = attempt;
                    }
                }
            });
        }
        for (auto& t : workers) {
            t.join();
        }
    }

    std::set<std::string> used(taken.begin(), taken.end());
    std::vector<StageDef> stages;
    for (int n = 1; n <= kStagesPerSection; ++n) {
        std::optional<Generated> g = std::move(found[n - 1]);
        for (int attempt = foundAt[n - 1] + 1;; ++attempt) {
            if (g) {
                const std::string layout = canonicalLayout(g->def);
                const StageReport report = checkStage(g->def, options.parent, {true, {}});
                if (!used.count(layout) && report.problems.empty()) {
                    log("stage " + std::to_string(section * 1000 + n) + " (" +
                        themeName(stageTheme(section, n)) + "): optimum " +
                        std::to_string(g->def.stage.perfectCount) + ", " + std::to_string(g->solved.states) +
                        " states");
                    used.insert(layout);
                    taken.push_back(layout);
                    stages.push_back(g->def);
                    break;
                }
                for (const auto& p : report.problems) {
                    log("stage " + std::to_string(section * 1000 + n) + " attempt " +
                        std::to_string(attempt - 1) + " rejected: " + p.text);
                }
                if (used.count(layout)) {
                    log("stage " + std::to_string(section * 1000 + n) + " attempt " +
                        std::to_string(attempt - 1) + " rejected: the twin of an earlier stage");
                }
            }
            if (attempt > kAttempts) {
                throw std::runtime_error("no stage found for " + std::to_string(section * 1000 + n) + " (" +
                                         themeName(stageTheme(section, n)) + ")");
            }
            g = generate(stageTheme(section, n), stageSeed(section, n, attempt), section * 1000 + n,
                         generationSlack(n));
        }
    }

    // In order of the difficulty rating within each board size (the first stage of the game stays
    // first). The rating is taken with the limits of the place a stage was made for. Then a
    // section's first stages are the easiest of its smallest boards that show its kind alone (the
    // stages made to teach it are such boards, and so are others), the rest following in order.
    sortWithinGroups(
        stages, [&](int n) { return section == 1 && n == 1 ? -1 : bandOf(n).first; }, false);
    if (section >= 2) {
        const unsigned alone = kGround | kRock | sectionNewKind(section);
        const auto showsAlone = [&](const StageDef& def) {
            unsigned kinds = 0;
            for (const auto& q : def.squares) {
                kinds |= kindOfSquare(q.type);
            }
            for (const auto& b : def.barricades) {
                kinds |= kindOfBarricade(b.type);
            }
            return (kinds & ~alone) == 0;
        };
        const auto bandEnd = stages.begin() + bandOf(1).last;
        std::vector<StageDef> teaching, rest;
        for (auto it = stages.begin(); it != bandEnd; ++it) {
            (teaching.size() < kTeachingStages && showsAlone(*it) ? teaching : rest).push_back(*it);
        }
        teaching.insert(teaching.end(), rest.begin(), rest.end());
        std::copy(teaching.begin(), teaching.end(), stages.begin());
    }
    const auto sizeGroup = [&](int n) {
        if (section == 1 && n == 1) {
            return -1;
        }
        return section >= 2 && n <= kTeachingStages ? 0 : bandOf(n).first;
    };
    std::map<int, Theme> themeOf; // by the stage number it was made for
    for (int n = 1; n <= kStagesPerSection; ++n) {
        themeOf[stages[n - 1].stage.stageNo] = stageTheme(section, stages[n - 1].stage.stageNo);
    }
    std::vector<Theme> themes;
    for (int n = 1; n <= kStagesPerSection; ++n) {
        StageDef& def = stages[n - 1];
        themes.push_back(themeOf[def.stage.stageNo]);
        renumber(def, n);
        def.stage.moveLimit = def.stage.perfectCount + stageSlack(n);
    }
    tidyAtFinalLimits(stages, themes, used, taken, options);
    // The limits and the tidying moved the ratings a little: within each run of places of one
    // group and one slack (where a stage keeps its limit wherever it stands) the stages are put in
    // order again, so the curve climbs there without a dip.
    sortWithinGroups(
        stages, [&](int n) { return sizeGroup(n) * 10 + stageSlack(n); }, true);
    log("section " + std::to_string(section) + ": " + std::to_string(stages.size()) + " stages");
    return stages;
}

} // namespace stagekit
