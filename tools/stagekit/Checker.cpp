/*
 * Checks stages and turns each fault it finds into a line of text tied to the stage id. checkStage
 * goes from cheap to costly: the raw data, the stored hint on the model, the solver's optimum,
 * then the real board if asked for. A stage with bad data or one the model rejects leaves early,
 * because the later steps build on a sound board. The real-board half can also be run apart from
 * the rest, so that the model work may go on several threads and the engine work on one. Comparing
 * stages with each other is a separate pass over the whole list.
 */
#include "Checker.h"

#include "puzzle/Character.h"
#include "puzzle/Simulator.h"
#include "stagekit/board/TickPlay.h"

#include <chrono>
#include <map>
#include <set>

namespace stagekit {

namespace {

// k counts from 0 and the text from 1, so k = 0 reads "move 1".
std::string moveName(size_t k, int dir) {
    return "move " + std::to_string(k + 1) + " (" + directionLetter(dir) + ")";
}

} // namespace

// Goes on after a fault, so one call lists everything wrong with the data. checkStage and
// hintClearsOnModel build a Board only when the result is empty.
std::vector<std::string> dataProblems(const StageDef& def) {
    std::vector<std::string> out;
    const auto& s = def.stage;
    if (s.width < 4 || s.width > 8) {
        out.push_back("width " + std::to_string(s.width) + " is outside 4-8");
    }
    // Width 8 allows heights 4 to 10, a narrower board only up to its width: 6 wide takes 4 to 6.
    // At width 3 no height passes, so such a stage gets both messages.
    if (s.height < 4 || s.height > (s.width == 8 ? 10 : s.width)) {
        out.push_back("height " + std::to_string(s.height) + " does not fit a board of width " +
                      std::to_string(s.width));
    }
    const auto onBoard = [&](int x, int y) { return x >= 0 && y >= 0 && x < s.width && y < s.height; };
    if (!onBoard(s.startX, s.startY)) {
        out.push_back("the start (" + std::to_string(s.startX) + ", " + std::to_string(s.startY) +
                      ") is off the board");
    }
    // Stage 7 of section 3 must have id 3007.
    if (s.stageId != s.sectionId * 1000 + s.stageNo) {
        out.push_back("stage id is not section x 1000 + stage number");
    }
    int goals = 0;
    std::set<std::pair<int, int>> seen;
    for (const auto& q : def.squares) {
        if (!onBoard(q.x, q.y)) {
            out.push_back("square row (" + std::to_string(q.x) + ", " + std::to_string(q.y) +
                          ") is off the board");
        }
        // insert reports false in second when the pair is already there, so a third row for the
        // same square adds another message.
        if (!seen.insert({q.x, q.y}).second) {
            out.push_back("two square rows for (" + std::to_string(q.x) + ", " + std::to_string(q.y) + ")");
        }
        if (q.type == StageData::GOAL) {
            ++goals;
        }
        if (q.x == s.startX && q.y == s.startY &&
            (q.type == StageData::GOAL || q.type == StageData::ROCK || q.type == StageData::CRACK ||
             q.type == StageData::JUMP)) {
            out.push_back("the seal starts on a square it cannot start on (type " + std::to_string(q.type) +
                          ")");
        }
    }
    // Rows are counted, not squares: a GOAL row that is repeated or off the board counts too.
    if (goals != 1) {
        out.push_back("the stage has " + std::to_string(goals) + " apples, not one");
    }
    // Emptied so that a barricade may share its square with a square row; just two barricades on
    // one square clash.
    seen.clear();
    for (const auto& b : def.barricades) {
        const std::string at = "(" + std::to_string(b.x) + ", " + std::to_string(b.y) + ")";
        if (!onBoard(b.x, b.y)) {
            out.push_back("barricade row " + at + " is off the board");
        }
        if (!seen.insert({b.x, b.y}).second) {
            out.push_back("two barricade rows for " + at);
        }
        if (b.x == s.startX && b.y == s.startY &&
            (b.type == StageData::CRAP || b.type == StageData::ANIMAL)) {
            out.push_back("a stone or animal stands on the start " + at);
        }
        if (b.type == StageData::ANIMAL) {
            const auto dirs = parseAnimalDirections(b.param);
            if (dirs.empty()) {
                out.push_back("the animal at " + at + " has no directions");
            }
            // One message per animal is enough, hence the break at the first bad direction.
            for (int d : dirs) {
                if (d < 0 || d > 3) {
                    out.push_back("the animal at " + at + " has a direction outside 0-3 in \"" + b.param +
                                  "\"");
                    break;
                }
            }
        }
    }
    if (def.hints.empty()) {
        out.push_back("no hint rows");
    }
    const auto dirs = def.hintDirections();
    for (size_t k = 0; k < dirs.size(); ++k) {
        if (dirs[k] < 0 || dirs[k] > 3) {
            out.push_back("hint move " + std::to_string(k + 1) + " has direction " + std::to_string(dirs[k]));
        }
    }
    return out;
}

// Plays the hint flick by flick next to the model, then compares the simulator's hint pages with
// the same model states. Exceptions pass through to the caller; realBoardProblems turns them into
// a problem.
void checkOnRealBoard(const StageDef& def, floe::Node* parent, std::vector<std::string>& problems) {
    const std::vector<int> hint = def.hintDirections();
    const Board board(def);
    const ModelPlay model = playModel(board, hint, def.stage.moveLimit);

    TickPlay play(def, parent);
    size_t played = 0;
    for (int d : hint) {
        // A refused flick ends the play without a message here; the result check after the loop
        // reports a stage left uncleared.
        if (!play.play(d)) {
            break;
        }
        ++played;
        // states[0] is the board before any flick, so states[played] is the one after the flick
        // just made. The bound matters when the model stopped before the hint ran out.
        if (played < model.states.size() && play.describe() != board.describe(model.states[played])) {
            problems.push_back("the model and the real board disagree after " + moveName(played - 1, d) +
                               ":\n" + board.describe(model.states[played]) + "against\n" + play.describe());
            // Once the boards differ, later differences would merely follow from this one.
            return;
        }
        int modelCount = 0;
        // Adds up the flicks the model counted so far. With counted, uncounted, counted, the sum
        // after three flicks is 2. Comparing at each flick names the move where the counts part.
        for (size_t k = 0; k < played && k < model.moves.size(); ++k) {
            modelCount += model.moves[k].counted ? 1 : 0;
        }
        if (play.count() != modelCount) {
            problems.push_back("the model and the real board count differently after " +
                               moveName(played - 1, d));
            return;
        }
    }
    if (play.result() != TickPlay::Result::Cleared) {
        problems.push_back(
            std::string("played tick by tick, the hint ") +
            (play.result() == TickPlay::Result::Failed ? "fails the stage" : "does not reach the apple"));
    } else if (play.count() != def.stage.perfectCount) {
        problems.push_back("played tick by tick, the hint clears in " + std::to_string(play.count()) +
                           " counted moves, not perfectCount " + std::to_string(def.stage.perfectCount));
    }

    // The replay, page by page: before the p-th counted move, the board the model shows there.
    std::vector<size_t> pageMove; // index of the flick each page shows
    // With flicks counted, uncounted, counted, pageMove is {0, 2}: page 2 shows states[2], where
    // the uncounted flick has already been made, and the direction hint[2].
    for (size_t k = 0; k < model.moves.size(); ++k) {
        if (model.moves[k].counted) {
            pageMove.push_back(k);
        }
    }
    // A copy, since def is const and perfectCount is raised below for the second replay. The paged
    // simulator's block ends before that change.
    StageDef copy = def;
    const int pages = def.stage.perfectCount;
    {
        Simulator sim(copy.stage, copy.squares, copy.barricades, copy.hints);
        // pageMove is shorter than pages when the hint has fewer counted moves than perfectCount;
        // the second condition keeps the index in range.
        for (int p = 1; p <= pages && static_cast<size_t>(p) <= pageMove.size(); ++p) {
            sim.simulate(p);
            const size_t k = pageMove[p - 1];
            const std::string expected = board.describe(model.states[k]);
            const std::string shown = describeField(sim.getField(), sim.getCharacter().getNowIndex());
            if (sim.getMoveCount() != p - 1 || sim.getViewDirection() != hint[k] || shown != expected) {
                problems.push_back(
                    "hint page " + std::to_string(p) + " shows " + std::to_string(sim.getMoveCount()) +
                    " moves made and direction " + directionLetter(sim.getViewDirection()) + " instead of " +
                    std::to_string(p - 1) + " and " + directionLetter(hint[k]) +
                    (shown != expected ? ", on another board:\n" + shown + "instead of\n" + expected
                                       : std::string()));
                return;
            }
        }
    }
    // The replay to the end: one page past the last shows everything replayed.
    copy.stage.perfectCount = pages + 1;
    // With perfectCount 5, page 6 is asked for and 5 counted moves must have been made.
    Simulator whole(copy.stage, copy.squares, copy.barricades, copy.hints);
    whole.simulate(pages + 1);
    if (whole.getMoveCount() != pages) {
        problems.push_back("the hint replay counts " + std::to_string(whole.getMoveCount()) +
                           " moves for the whole hint, not perfectCount " + std::to_string(pages));
    }
}

// The parent is handed on to the real board and used for nothing else here. On an early return
// solved stays empty and hintClears false, so callers must test solved before reading it.
StageReport checkStage(const StageDef& def, floe::Node* parent, const CheckOptions& options) {
    StageReport report;
    const int id = def.stage.stageId;
    const auto add = [&](const std::string& text) { report.problems.push_back({id, text}); };
    const std::vector<std::string> data = dataProblems(def);
    for (const auto& text : data) {
        add(text);
    }
    if (!data.empty()) {
        return report;
    }
    // An optional lets the constructor run inside the try while the board lives on for the hint
    // and the solver.
    std::optional<Board> board;
    try {
        board.emplace(def);
    } catch (const std::exception& e) {
        add(std::string("cannot be modelled: ") + e.what());
        return report;
    }

    const std::vector<int> hint = def.hintDirections();
    const ModelPlay model = playModel(*board, hint, def.stage.moveLimit);
    report.hintClears = model.cleared;
    if (!model.cleared) {
        add(model.failed ? "the hint fails the stage after " + std::to_string(model.flicksUsed) + " flicks"
                         : "the hint does not reach the apple");
    } else {
        // A hint of 9 flicks that clears after 7 is reported as going on for 2.
        if (model.flicksUsed != hint.size()) {
            add("the hint goes on for " + std::to_string(hint.size() - model.flicksUsed) +
                " flicks after the apple");
        }
        if (model.count != def.stage.perfectCount) {
            add("the hint clears in " + std::to_string(model.count) + " counted moves, not perfectCount " +
                std::to_string(def.stage.perfectCount));
        }
        // The model keeps two counts, one per reading of the rule; a hint on which they differ is
        // reported even if the first equals perfectCount.
        if (model.countIfOnlyLeftSquares != model.count) {
            add("the hint's count depends on the reading of the counting rule: " +
                std::to_string(model.count) + " counting where slides end, " +
                std::to_string(model.countIfOnlyLeftSquares) + " counting only squares slid off");
        }
    }
    // Equality fails too: a perfectCount of 10 needs a moveLimit of at least 11.
    if (def.stage.moveLimit <= def.stage.perfectCount) {
        add("moveLimit " + std::to_string(def.stage.moveLimit) + " is not above perfectCount " +
            std::to_string(def.stage.perfectCount));
    }

    // The steady clock is immune to changes of the system time, and the span covers the solve
    // alone.
    const auto t0 = std::chrono::steady_clock::now();
    report.solved = solve(*board, options.limits);
    report.solveSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const SolveResult& solved = *report.solved;
    // Tested first, because a missing optimum proves the apple unreachable only if the search ran
    // to its end.
    if (!solved.complete) {
        add("the solver gave up after " + std::to_string(solved.states) + " states");
    } else if (!solved.optimum) {
        add("the apple cannot be reached");
    } else if (*solved.optimum != def.stage.perfectCount) {
        add("perfectCount " + std::to_string(def.stage.perfectCount) + " is not the optimum " +
            std::to_string(*solved.optimum) + " (" + directionLetters(solved.solution) + ")");
    }

    if (options.realBoard && model.cleared) {
        const std::vector<Problem> real = realBoardProblems(def, parent);
        report.problems.insert(report.problems.end(), real.begin(), real.end());
    }
    return report;
}

// Repeats the data check because it can be called without checkStage. A board that cannot be built
// counts as not clearing, so the caller gets false rather than an exception.
bool hintClearsOnModel(const StageDef& def) {
    if (!dataProblems(def).empty())
        return false;
    try {
        const Board board(def);
        return playModel(board, def.hintDirections(), def.stage.moveLimit).cleared;
    } catch (const std::exception&) {
        return false;
    }
}

// An exception becomes one more problem after those already found, so a caller going through many
// stages can carry on with the next.
std::vector<Problem> realBoardProblems(const StageDef& def, floe::Node* parent) {
    std::vector<std::string> real;
    try {
        checkOnRealBoard(def, parent, real);
    } catch (const std::exception& e) {
        real.push_back(std::string("the real board failed: ") + e.what());
    }
    std::vector<Problem> out;
    for (const auto& text : real) {
        out.push_back({def.stage.stageId, text});
    }
    return out;
}

// Stages are keyed by canonicalLayout, which must give mirror images the same string for them to
// be found.
std::vector<Problem> duplicateProblems(const std::vector<StageDef>& stages) {
    std::vector<Problem> out;
    std::map<std::string, int> first;
    for (const auto& def : stages) {
        // emplace leaves an existing entry alone, so the map keeps the earliest stage in list
        // order. If 1001, 2003 and 3004 are alike, both later ones name 1001.
        const auto [it, added] = first.emplace(canonicalLayout(def), def.stage.stageId);
        if (!added) {
            out.push_back({def.stage.stageId, "the same board as stage " + std::to_string(it->second) +
                                                  " (up to mirror images)"});
        }
    }
    return out;
}

} // namespace stagekit
