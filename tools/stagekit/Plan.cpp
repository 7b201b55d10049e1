/*
 * Plans the stages of a section, searches for boards that fit the plan, and writes the result as
 * SQL. stageTheme turns a section and place into search settings, and stageSeed gives the search
 * its repeatable starting number. generateSection runs the first search for each place on threads,
 * then checks the candidates one by one, searching again where one is refused. Accepted stages are
 * sorted by optimum within each board size, and only then get their final numbers and move limits.
 * stageScript takes such a list and builds the insert statements from it.
 */
#include "Plan.h"

#include "Checker.h"

#include <algorithm>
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

// Board sizes by place in a section, with the optimum growing across each size.
const Band kBands[] = {
    {1, 15, 4, 4, 2, 5},
    {16, 35, 6, 6, 4, 8},
    {36, 50, 8, 8, 6, 10},
    {51, 60, 8, 10, 8, 12},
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

// section counts from 1 and must not exceed the five entries here; a new section needs an entry in
// this table and in sectionNewKind.
unsigned sectionKinds(int section) {
    const unsigned kinds[] = {kGround | kRock, kGround | kRock | kCrack, kGround | kRock | kCrack | kJump,
                              kGround | kRock | kCrack | kJump | kStone,
                              kGround | kRock | kCrack | kJump | kStone | kAnimal};
    return kinds[section - 1];
}

// Section 1 gives 0 because it has no new kind to insist on.
unsigned sectionNewKind(int section) {
    const unsigned kinds[] = {0, kCrack, kJump, kStone, kAnimal};
    return kinds[section - 1];
}

} // namespace

Theme stageTheme(int section, int stageNo) {
    const Band& b = bandOf(stageNo);
    Theme t;
    t.width = b.width;
    t.height = b.height;
    t.kinds = sectionKinds(section);
    // The new kind is what a section is about; beyond it, older kinds come back for variety.
    if (section >= 3) {
        // Cracks return on every third place: in section 3, place 6 has them and place 7 does not.
        t.kinds &= ~kCrack;
        if (stageNo % 3 == 0) {
            t.kinds |= kCrack;
        }
    }
    // Pads stay only on places 1, 5, 9 and so on. In section 5, place 9 therefore has both cracks
    // and pads, while place 2 has neither.
    if (section >= 4 && stageNo % 4 != 1) {
        t.kinds &= ~kJump;
    }
    // The removals above only touch kinds older than the section's own, so the kind demanded here
    // is still among t.kinds.
    t.mustMatter = sectionNewKind(section);
    const int span = b.last - b.first;
    // Linear interpolation in whole numbers; adding span / 2 rounds to nearest instead of down.
    // Place 8 in the first band: span 14, (3 * 7 + 7) / 14 = 2, so the target is 2 + 2 = 4. The
    // max avoids dividing by zero for a band of one place.
    t.target = b.easiest + ((b.hardest - b.easiest) * (stageNo - b.first) + span / 2) / std::max(1, span);
    t.target += section >= 4 ? 1 : 0;
    t.minOptimum = 2;
    // The effort grows with the area: 580 for a 4 by 4 board, 900 for 8 by 10.
    t.steps = 500 + 40 * b.width * b.height / 8;
    if (section == 1 && stageNo == 1) {
        // The very first stage: one flick to the apple.
        t.target = 1;
        // The floor of 2 set above would rule out a target of 1, so it has to drop too.
        t.minOptimum = 1;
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

// taken is read and extended: layouts already in it are refused, and each accepted one is
// appended, so passing the same list on keeps later sections from repeating a board.
std::vector<StageDef> generateSection(int section, std::vector<std::string>& taken,
                                      const PlanOptions& options) {
    const auto log = [&](const std::string& text) {
        if (options.log) {
            options.log(text);
        }
    };
    // Sized before the threads start and never resized while they run; each thread writes only its
    // own slots, so no lock is needed.
    std::vector<std::optional<Generated>> found(kStagesPerSection);
    // The model-only search of every place at once; each place has its own seed, so the threads
    // change nothing in the outcome.
    {
        std::vector<std::thread> workers;
        const int jobs = std::max(1, options.jobs);
        for (int w = 0; w < jobs; ++w) {
            workers.emplace_back([&, w] {
                // Places are dealt out in turn, which spreads the large late boards over the
                // threads. With 4 jobs, the first takes 1, 5, 9 and so on.
                for (int n = 1 + w; n <= kStagesPerSection; n += jobs) {
                    found[n - 1] = generate(stageTheme(section, n), stageSeed(section, n, 0),
                                            section * 1000 + n, stageSlack(n));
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
        // On entry g holds the result of seed attempt - 1, the first being the threads' seed 0.
        // Seeds 0 to 12 are tried, thirteen in all, before the section is given up.
        for (int attempt = 1;; ++attempt) {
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
            }
            if (attempt > 12) {
                throw std::runtime_error("no stage found for " + std::to_string(section * 1000 + n) + " (" +
                                         themeName(stageTheme(section, n)) + ")");
            }
            g = generate(stageTheme(section, n), stageSeed(section, n, attempt), section * 1000 + n,
                         stageSlack(n));
        }
    }

    // In order of difficulty within each board size (the first stage of the game stays first).
    for (const Band& b : kBands) {
        // The 1-based inclusive band becomes a half-open range: places 16 to 35 are indexes 15 to
        // 34. The sort is stable, so equal optimums keep their order and the result stays
        // repeatable.
        const auto first = stages.begin() + (b.first - 1) + (section == 1 && b.first == 1 ? 1 : 0);
        const auto last = stages.begin() + b.last;
        std::stable_sort(first, last, [](const StageDef& a, const StageDef& c) {
            return a.stage.perfectCount < c.stage.perfectCount;
        });
    }
    for (int n = 1; n <= kStagesPerSection; ++n) {
        StageDef& def = stages[n - 1];
        renumber(def, n);
        // Set after sorting because the slack belongs to the final place: an optimum of 5 at place
        // 10 allows 8 moves.
        def.stage.moveLimit = def.stage.perfectCount + stageSlack(n);
    }
    log("section " + std::to_string(section) + ": " + std::to_string(stages.size()) + " stages");
    return stages;
}

namespace {

// Makes an SQL string literal, doubling inner quotes: it's becomes 'it''s', and empty text becomes
// ''.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') {
            out += "''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

} // namespace

std::string stageScript(const std::vector<StageDef>& stages, const std::string& header) {
    std::string comment = header;
    // Each replacement splits one pair and cannot form another, so the search from the start comes
    // to an end.
    for (size_t at = comment.find("*/"); at != std::string::npos; at = comment.find("*/")) {
        comment.replace(at, 2, "* /"); // the header must not end the comment early
    }
    std::string out = "/* " + comment + " */\n";
    for (const StageDef& d : stages) {
        const auto& s = d.stage;
        // "or ignore" skips a row that clashes with a unique key already present, instead of
        // stopping the script.
        out +=
            "insert or ignore into stage (stage_id, section_id, stage_no, width, height, start_x, start_y, "
            "move_limit, perfect_count) values (" +
            std::to_string(s.stageId) + ", " + std::to_string(s.sectionId) + ", " +
            std::to_string(s.stageNo) + ", " + std::to_string(s.width) + ", " + std::to_string(s.height) +
            ", " + std::to_string(s.startX) + ", " + std::to_string(s.startY) + ", " +
            std::to_string(s.moveLimit) + ", " + std::to_string(s.perfectCount) + ");\n";
        // Writes one statement for the whole list. An empty list must write nothing, since
        // "values" without a row is not valid SQL; the last row ends in a semicolon, the others in
        // a comma.
        const auto rows = [&](const char* table, const auto& list) {
            if (list.empty()) {
                return;
            }
            out += std::string("insert or ignore into ") + table + " (stage_id, x, y, type, param) values\n";
            for (size_t k = 0; k < list.size(); ++k) {
                const auto& r = list[k];
                out += "  (" + std::to_string(r.stageId) + ", " + std::to_string(r.x) + ", " +
                       std::to_string(r.y) + ", " + std::to_string(r.type) + ", " + quoted(r.param) + ")" +
                       (k + 1 < list.size() ? ",\n" : ";\n");
            }
        };
        rows("stage_square", d.squares);
        rows("stage_barricade", d.barricades);
        if (!d.hints.empty()) {
            out += "insert or ignore into stage_hint (stage_id, move_no, direction) values\n";
            for (size_t k = 0; k < d.hints.size(); ++k) {
                const auto& h = d.hints[k];
                out += "  (" + std::to_string(h.stageId) + ", " + std::to_string(h.moveNo) + ", " +
                       std::to_string(h.direction) + ")" + (k + 1 < d.hints.size() ? ",\n" : ";\n");
            }
        }
    }
    return out;
}

} // namespace stagekit
