// The rules pinned down: the solver's answers on every shipped stage (the optimum, an optimal
// solution and the hint-safe one, the states, stuck states and dead ends, the right first moves,
// whether the stage has a trap) and how each stored hint ends on the model and on the real board,
// played tick by tick (under the stage's limit and the tightest limits around the hint: its final
// board, counts and result), hashed stage by stage and compared with stage_digest.txt beside this file. A
// change to a rule of the game or of the model that moves any of them shows here as a changed stage, with
// what the stage gives now.
//
// When the change is meant: run the test with CORVALISSE_UPDATE_DIGEST=1 (for instance
// `CORVALISSE_UPDATE_DIGEST=1 build/debug/tests/test_stagekit --gtest_filter='StageDigest.*'`),
// which writes the file anew, and look at what changed in it before committing it.

#include "stagekit/Headless.h"
#include "stagekit/Solver.h"
#include "stagekit/StageSource.h"
#include "stagekit/board/TickPlay.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace stagekit;

const std::string kDigestFile = CORVALISSE_SOURCE_DIR "/tests/tools/stagekit/stage_digest.txt";

// FNV-1a, 64 bits: the same on every machine and every run, unlike std::hash.
uint64_t fnv1a(const std::string& text, uint64_t h = 14695981039346656037ull) {
    for (const unsigned char c : text) {
        h = (h ^ c) * 1099511628211ull;
    }
    return h;
}

std::string hex(uint64_t h) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

std::string resultName(TickPlay::Result r) {
    return r == TickPlay::Result::Cleared ? "cleared" : r == TickPlay::Result::Failed ? "failed" : "playing";
}

// Everything the digest holds of one stage, as text (what a failure shows).
std::string recordOf(const StageDef& def, floe::Node* parent) {
    std::ostringstream out;
    const Board board(def);
    const SolveResult r = solve(board);
    out << "solver: complete " << r.complete << ", optimum "
        << (r.optimum ? std::to_string(*r.optimum) : "none") << ", solution " << directionLetters(r.solution)
        << ", hint-safe " << (r.safeSolution ? directionLetters(*r.safeSolution) : "none") << ", states "
        << r.states << ", stuck " << r.stuckStates << ", dead " << r.deadStates << ", right first moves "
        << r.optimalFirstMoves << ", trap " << r.hasTrapWithin(def.stage.moveLimit) << "\n";
    // The hint under the stage's own limit, and under the tightest limits around it: the last allowed
    // move may still end on the apple, one fewer may not.
    const std::vector<int> hint = def.hintDirections();
    for (const int limit : {def.stage.moveLimit, def.stage.perfectCount, def.stage.perfectCount - 1}) {
        const ModelPlay model = playModel(board, hint, limit);
        out << "limit " << limit << ", on the model: " << model.flicksUsed << " flicks, " << model.count
            << " counted, "
            << (model.cleared  ? "cleared"
                : model.failed ? "failed"
                               : "playing")
            << "\n";
        StageDef limited = def;
        limited.stage.moveLimit = limit;
        TickPlay play(limited, parent);
        size_t played = 0;
        while (played < hint.size() && play.play(hint[played])) {
            ++played;
        }
        out << "limit " << limit << ", on the real board: " << played << " flicks, " << play.count()
            << " counted, " << resultName(play.result()) << ", ending\n"
            << play.describe();
    }
    return out.str();
}

struct Digest {
    std::map<int, std::string> stages; // hash by stage id
    std::string all;                   // over every stage, in id order
};

Digest readDigest(const std::string& path) {
    Digest d;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string key;
        std::string hash;
        fields >> key >> hash;
        if (key == "all") {
            d.all = hash;
        } else {
            d.stages[std::stoi(key)] = hash;
        }
    }
    return d;
}

void writeDigest(const std::string& path, const Digest& d) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "# The solver's answers and each hint's final real board on every shipped stage, hashed (FNV-1a,\n"
           "# 64 bits) by tests/tools/stagekit/stage_digest_test.cpp. Written by that test with\n"
           "# CORVALISSE_UPDATE_DIGEST=1; never by hand.\n"
        << "all " << d.all << "\n";
    for (const auto& [id, hash] : d.stages) {
        out << id << " " << hash << "\n";
    }
}

TEST(StageDigest, TheShippedStagesGiveTheAnswersPinnedInTheDigestFile) {
    HeadlessEngine engine(CORVALISSE_ASSETS_DIR);
    const std::vector<StageDef> stages = loadStages(CORVALISSE_ASSETS_DIR);
    ASSERT_GE(stages.size(), 300u);
    Digest actual;
    std::map<int, std::string> records;
    uint64_t all = fnv1a("");
    for (const StageDef& def : stages) {
        const std::string record = recordOf(def, engine.scene());
        records[def.stage.stageId] = record;
        actual.stages[def.stage.stageId] = hex(fnv1a(record));
        all = fnv1a(std::to_string(def.stage.stageId) + "\n" + record, all);
    }
    actual.all = hex(all);

    if (const char* update = std::getenv("CORVALISSE_UPDATE_DIGEST"); update && *update == '1') {
        writeDigest(kDigestFile, actual);
        GTEST_SKIP() << "digest written to " << kDigestFile << "; look at what changed before committing it";
    }
    ASSERT_TRUE(std::filesystem::exists(kDigestFile)) << kDigestFile << " is missing";
    const Digest pinned = readDigest(kDigestFile);
    int shown = 0;
    for (const auto& [id, hash] : actual.stages) {
        const auto it = pinned.stages.find(id);
        if (it == pinned.stages.end() || it->second != hash) {
            // The first few in full; the rest by id, so a rule that moves every stage stays readable.
            if (shown++ < 5) {
                ADD_FAILURE() << "stage " << id << " now gives\n" << records[id];
            } else {
                ADD_FAILURE() << "stage " << id << " changed too";
            }
        }
    }
    for (const auto& [id, hash] : pinned.stages) {
        EXPECT_TRUE(actual.stages.count(id)) << "stage " << id << " is in the digest but no longer shipped";
    }
    EXPECT_EQ(actual.all, pinned.all)
        << "the digest over all stages; if the change is meant, refresh it with "
           "CORVALISSE_UPDATE_DIGEST=1 (see the top of this test)";
}

} // namespace
