// Stage codes, the one line a designer sends a friend: every shipped stage comes back from its
// code row for row, and a damaged or hostile code is refused with a reason, never read as a board
// the game cannot build.

#include "app/SharedStage.h"
#include "data/StageCode.h"
#include "stagekit/Checker.h"
#include "stagekit/StageSource.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

using namespace stagekit;

// The rows in a fixed order: a code holds the board, not the order its rows were written in.
std::string rowsOf(const CodedStage& c) {
    const auto& s = c.stage;
    std::vector<std::string> rows;
    for (const auto& q : c.squares) {
        rows.push_back("s" + std::to_string(q.x) + "," + std::to_string(q.y) + "=" + std::to_string(q.type));
    }
    for (const auto& b : c.barricades) {
        rows.push_back("b" + std::to_string(b.x) + "," + std::to_string(b.y) + "=" + std::to_string(b.type) +
                       b.param);
    }
    std::sort(rows.begin(), rows.end());
    std::string text = std::to_string(s.width) + "x" + std::to_string(s.height) + " " +
                       std::to_string(s.startX) + "," + std::to_string(s.startY) + " " +
                       std::to_string(s.moveLimit) + "/" + std::to_string(s.perfectCount) + ":";
    for (const auto& r : rows) {
        text += " " + r;
    }
    for (const auto& h : c.hints) {
        text += " h" + std::to_string(h.moveNo) + "=" + std::to_string(h.direction);
    }
    return text;
}

CodedStage coded(const StageDef& def) {
    return {def.stage, def.squares, def.barricades, def.hints};
}

const std::vector<StageDef>& shipped() {
    static const std::vector<StageDef> stages = loadStages(CORVALISSE_ASSETS_DIR);
    return stages;
}

TEST(StageCode, EveryShippedStageComesBackFromItsCode) {
    size_t longest = 0;
    for (const StageDef& def : shipped()) {
        const std::string code = StageCode::encode(coded(def));
        longest = std::max(longest, code.size());
        const CodedStage back = StageCode::decode(code, 9001);
        EXPECT_EQ(rowsOf(back), rowsOf(coded(def))) << def.stage.stageId << " " << code;
        EXPECT_EQ(back.stage.stageId, 9001);
        EXPECT_EQ(back.squares.empty() ? 9001 : back.squares.front().stageId, 9001);
    }
    // One line: the 8 x 10 boards with animals and long hints are the longest.
    EXPECT_LE(longest, 120u);
}

TEST(StageCode, ADamagedOrHostileCodeIsRefusedWithItsReason) {
    const std::string good = StageCode::encode(coded(shipped().front()));
    const struct {
        std::string code;
        const char* reason;
    } cases[] = {
        {"", "not a stage code"},
        {"https://example.invalid/", "not a stage code"},
        {"cv9-" + good.substr(4), "version"},
        {good.substr(0, good.size() - 3), "damaged"}, // its check is lost with its end
        {good.substr(0, 6), "cut short"},
        {good + "AAAA", "damaged"},
        {good.substr(0, 10) + "!" + good.substr(11), "character"},
        {good.substr(0, 10) + (good[10] == 'A' ? "B" : "A") + good.substr(11), "damaged"},
        {"cv1-" + std::string(300, 'A'), "longer"},
    };
    for (const auto& c : cases) {
        try {
            StageCode::decode(c.code, 9001);
            ADD_FAILURE() << "read: " << c.code;
        } catch (const StageCodeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.code << ": " << e.what();
        }
    }
}

// Random changes of real codes, and random text after the prefix: each is refused or read as a
// board whose data the checks accept as buildable (a size, a start and kinds the game knows).
TEST(StageCode, NoCodeReadsAsABoardTheGameCannotBuild) {
    std::mt19937 dice(27);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    int read = 0;
    for (int k = 0; k < 20000; ++k) {
        std::string code;
        if (k % 2 == 0) {
            code = StageCode::encode(coded(shipped()[dice() % shipped().size()]));
            code[4 + dice() % (code.size() - 4)] = alphabet[dice() % alphabet.size()];
        } else {
            code = "cv1-";
            for (unsigned n = 12 + dice() % 100; n > 0; --n) {
                code += alphabet[dice() % alphabet.size()];
            }
        }
        try {
            const CodedStage c = StageCode::decode(code, 9001);
            ++read;
            StageDef def{c.stage, c.squares, c.barricades, c.hints};
            for (const auto& p : dataProblems(def)) {
                EXPECT_EQ(p.find("width"), std::string::npos) << code << ": " << p;
                EXPECT_EQ(p.find("off the board"), std::string::npos) << code << ": " << p;
            }
        } catch (const StageCodeError&) {
        }
    }
    // A change that keeps the check is a change of a character's spare bits, now and then.
    EXPECT_LT(read, 200);
}

// A code that reads may still hold no stage to play: the game refuses it before it starts.
TEST(SharedStage, ACodeOfNoPlayableStageIsRefusedBeforeTheGameStarts) {
    const StageDef& base = shipped().front(); // 1001: one apple, the start free, a hint
    EXPECT_NO_THROW(SharedStage::offer(StageCode::encode(coded(base))));
    EXPECT_TRUE(SharedStage::pending());
    const struct {
        const char* name;
        std::function<void(CodedStage&)> spoil;
        const char* reason;
    } cases[] = {
        {"no apple",
         [](CodedStage& c) { std::erase_if(c.squares, [](auto& q) { return q.type == StageData::GOAL; }); },
         "0 apples"},
        {"a stone on the start",
         [](CodedStage& c) {
             c.barricades.push_back({0, c.stage.startX, c.stage.startY, StageData::CRAP, ""});
         },
         "under a stone"},
        {"no hint", [](CodedStage& c) { c.hints.clear(); }, "no hint"},
        {"perfect over the limit", [](CodedStage& c) { c.stage.perfectCount = c.stage.moveLimit + 1; },
         "perfect"},
    };
    for (const auto& k : cases) {
        CodedStage c = coded(base);
        k.spoil(c);
        try {
            SharedStage::offer(StageCode::encode(c));
            ADD_FAILURE() << k.name << " offered";
        } catch (const StageCodeError& e) {
            EXPECT_NE(std::string(e.what()).find(k.reason), std::string::npos) << k.name << ": " << e.what();
        }
    }
}

} // namespace
