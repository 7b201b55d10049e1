// The difficulty report over a small set of stages: the table reads back as the features of each
// stage in game order, the flagged list and the curve are written, the ratings appear in `check`,
// and bad folders are refused with their names before anything is rated or overwritten.

#include "stagekit/Commands.h"
#include "stagekit/CurvePlot.h"
#include "stagekit/Report.h"
#include "stagekit/StageFile.h"
#include "stagekit/StageScript.h"
#include "stagekit/StageSource.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

using namespace stagekit;
namespace fs = std::filesystem;

// Parses a stage text and moves it to a place in the game: the id is section * 1000 + stageNo, so
// section 2, stage 1 becomes 2001. Square and hint rows carry the stage id themselves, so they
// must be renumbered together with the stage row.
StageDef placed(const char* text, int section, int stageNo) {
    StageDef def = parseStageFile(text);
    const int id = section * 1000 + stageNo;
    def.stage.stageId = id;
    def.stage.sectionId = section;
    def.stage.stageNo = stageNo;
    for (auto& q : def.squares) {
        q.stageId = id;
    }
    for (auto& h : def.hints) {
        h.stageId = id;
    }
    return def;
}

// Reads in binary mode so that line breaks inside quoted fields are compared as written. A file
// that cannot be opened gives an empty string, which then fails the caller's comparison instead of
// throwing.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// RFC 4180 read back: quoted fields may hold commas, doubled quotes and line breaks.
std::vector<std::vector<std::string>> parseCsv(const std::string& text) {
    // Starts with one row holding one empty field, so rows.back().back() is valid from the first
    // character on.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // The doubled quote has to be tested before the closing one: inside quotes, "" stands
            // for one quote character, and the extra ++i steps over its second half. The field
            // "say ""hi""" therefore reads back as say "hi".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                rows.back().back() += '"', ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                rows.back().back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            rows.back().emplace_back();
        } else if (c == '\n') {
            // The new row begins with one empty field, for the same reason as the first row.
            rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
    }
    // A final line break has already opened a row that nothing followed, and that row is dropped
    // here. The text of a single line break still gives one row with one empty field, which the
    // empty case of the quoting test relies on.
    if (rows.back() == std::vector<std::string>(1)) {
        rows.pop_back();
    }
    return rows;
}

TEST(Report, CsvFieldsAreQuotedOnlyWhenTheyMustBe) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a, b", "\"a, b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
    };
    // Each case is tested both ways: the exact text csvField writes, and that parseCsv turns it
    // back into the original value, so the table test can rely on the parser.
    for (const auto& [text, field] : cases) {
        EXPECT_EQ(csvField(text), field) << text;
        EXPECT_EQ(parseCsv(field + "\n"), std::vector<std::vector<std::string>>{{text}}) << text;
    }
}

// Three stages in two sections, written to the script out of game order; 2001 is a mirror image of
// 1001, which `check` reports.
class ReportFixture : public ::testing::Test {
protected:
    // Builds a small assets folder in the scratch directory: the shipped table definitions, a
    // single version 1.0.0, the two sections the stages belong to, and a stage script made from
    // the boards below.
    void SetUp() override {
        std::filesystem::create_directories(root / "init" / "1.0.0");
        fs::copy_file(fs::path(CORVALISSE_ASSETS_DIR) / "init/1.0.0/ddl_0.sql",
                      root / "init/1.0.0/ddl_0.sql");
        fs::create_directory_symlink(fs::path(CORVALISSE_ASSETS_DIR) / "fonts", root / "fonts");
        std::ofstream(root / "init/version.txt") << "1.0.0";
        std::ofstream(root / "init/1.0.0/dml_0.sql") << "insert or ignore into section (section_id, "
                                                        "section_no, name_key) values (1, 1, 'section_1');\n"
                                                        "insert or ignore into section (section_id, "
                                                        "section_no, name_key) values (2, 2, 'section_2');\n";
        // In stage 1001, U stops the seal below the ice block in the corner and R slides it onto
        // the apple, two counted moves. Stage 2001 is that board flipped left to right, so its
        // hint is UL.
        stages = {placed(R"(
#. .. .. ..
.. .. .. G.
.. .. #. ..
.@ .. .. #.
hint: UR
perfect: 2
limit: 4
)",
                         1, 1),
                  placed(R"(
.. .. .. ..
.. .. .. ..
.. .. .. ..
.@ .. .. G.
hint: R
perfect: 1
limit: 3
)",
                         1, 2),
                  placed(R"(
.. .. .. #.
G. .. .. ..
.. #. .. ..
#. .. .. .@
hint: UL
perfect: 2
limit: 4
)",
                         2, 1)};
        // The script lists 2001, 1002, 1001, so results in game order cannot simply be following
        // the script. The temporary stream closes at the end of the statement, so the file is
        // complete before a test reads it.
        std::ofstream(root / "init/1.0.0/dml_1.sql")
            << stageScript({stages[2], stages[1], stages[0]}, "stages for the report's tests");
    }

    // Must stay the first member: root and out are initialised from its path, and members are
    // initialised in order of declaration.
    ScratchDir scratch;
    fs::path root = fs::path(scratch.path()) / "assets";
    // Only named here, not created, so a test can tell from its existence whether the report wrote
    // anything.
    fs::path out = fs::path(scratch.path()) / "report";
    std::vector<StageDef> stages; // in game order
};

TEST_F(ReportFixture, TheTableHoldsEveryFeatureOfEachStageInGameOrder) {
    ReportOptions options;
    options.assets = root.string();
    options.out = out.string();
    options.jobs = 2;
    const std::string summary = writeReport(options);

    const std::string text = readAll(out / "features.csv");
    const auto rows = parseCsv(text);
    ASSERT_EQ(rows.size(), 1 + stages.size());
    std::vector<std::string> header = {"stage", "section", "stage_no", "size"};
    // The middle columns are taken from featureNames(), so a new feature extends the expected
    // header without a change here.
    for (const auto& name : featureNames()) {
        header.push_back(name);
    }
    header.push_back("weaknesses");
    EXPECT_EQ(rows[0], header);
    bool quotedList = false;
    for (size_t k = 0; k < stages.size(); ++k) {
        const auto& row = rows[k + 1];
        const StageDef& def = stages[k];
        ASSERT_EQ(row.size(), header.size()) << def.stage.stageId;
        EXPECT_EQ(row[0], std::to_string(def.stage.stageId));
        EXPECT_EQ(row[1], std::to_string(def.stage.sectionId));
        EXPECT_EQ(row[2], std::to_string(def.stage.stageNo));
        EXPECT_EQ(row[3], "4x4");
        // Rated again here, alone: the threads change nothing and every column is its own feature.
        const Features f = rateStage(def, options.rate);
        const auto values = featureValues(f);
        // Leaves out the four fixed columns at the front and the weaknesses at the end; what
        // remains must match the feature values in order.
        EXPECT_EQ(std::vector<std::string>(row.begin() + 4, row.end() - 1), values) << def.stage.stageId;
        std::string reasons;
        for (const auto& w : weaknesses(f)) {
            reasons += (reasons.empty() ? "" : ", ") + w;
        }
        EXPECT_EQ(row.back(), reasons) << def.stage.stageId;
        quotedList = quotedList || reasons.find(',') != std::string::npos;
        // The parsed row no longer shows whether a field was quoted, so a list with a comma is
        // looked up in the raw text with its quotes.
        EXPECT_TRUE(reasons.find(',') == std::string::npos ||
                    text.find("\"" + reasons + "\"") != std::string::npos)
            << reasons;
    }
    // Without a stage that has at least two weaknesses, the quoting check above would pass without
    // testing anything.
    EXPECT_TRUE(quotedList) << "no stage of the fixture has a list of weaknesses that needs quoting";

    std::set<std::string> ids;
    for (const auto& def : stages) {
        ids.insert(std::to_string(def.stage.stageId));
    }
    std::istringstream flagged(readAll(out / "flagged.txt"));
    int named = 0;
    for (std::string line; std::getline(flagged, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        ++named;
        std::istringstream words(line);
        std::string stageWord, id;
        words >> stageWord >> id;
        EXPECT_EQ(stageWord, "stage") << line;
        EXPECT_TRUE(ids.count(id)) << line;
    }
    EXPECT_EQ(named, 3);

    // A row per section with its count of stages, then one for the whole; after a blank line, what
    // carries the rating: a line per term of the rating.
    std::istringstream lines(summary);
    std::vector<std::pair<std::string, int>> counts;
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && !line.empty()) {
        std::istringstream row(line);
        std::string name;
        int n = 0;
        // Only the first two words of a row are read, the section's name and its number of stages;
        // the columns after them are not checked here.
        row >> name >> n;
        counts.push_back({name, n});
    }
    EXPECT_EQ(counts, (std::vector<std::pair<std::string, int>>{{"1", 2}, {"2", 1}, {"all", 3}}));
    std::getline(lines, line);
    EXPECT_EQ(line, "what carries the rating:");
    std::getline(lines, line); // the columns' names
    size_t terms = 0;
    while (std::getline(lines, line) && !line.empty()) {
        ++terms;
    }
    // The expected number of lines comes from rating an unrelated one-row board, which relies on
    // the number of terms being the same for every stage.
    EXPECT_EQ(terms, ratingTerms(rateStage(parseStage({".@ .. .. G."}))).size());

    SDL_Surface* picture = IMG_Load((out / "curve.png").string().c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, kCurveWidth);
    EXPECT_EQ(picture->h, kCurveHeight);
    // Converted to four bytes per pixel so that the pixels can be read as uint32_t, one after
    // another without padding between rows.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB888, 0);
    const auto* pixels = static_cast<const uint32_t*>(rgb->pixels);
    std::set<uint32_t> colours(pixels, pixels + rgb->w * rgb->h);
    // A picture on which nothing was drawn would hold a single colour.
    EXPECT_GT(colours.size(), 1u);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(picture);
}

TEST_F(ReportFixture, CheckPrintsEachRatingBeforeTheProblems) {
    ::testing::internal::CaptureStdout();
    const int code = runCommand({"check", "--assets", root.string(), "--model-only"});
    const std::string printed = ::testing::internal::GetCapturedStdout();
    // The mirrored pair is a problem, so the command returns 1 even though every stage was rated.
    EXPECT_EQ(code, 1);
    std::istringstream lines(printed);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) {
        all.push_back(line);
    }
    // Three ratings and one problem make four lines. This is an ASSERT because the loop below
    // indexes into them.
    ASSERT_EQ(all.size(), stages.size() + 1) << printed;
    for (size_t k = 0; k < stages.size(); ++k) {
        EXPECT_THAT(all[k],
                    ::testing::MatchesRegex("stage " + std::to_string(stages[k].stage.stageId) +
                                            ": rating [0-9]+\\.[0-9] \\(optimum [0-9]+, traps [0-9]+, "
                                            "greedy [0-9]+%\\)"));
    }
    EXPECT_EQ(all.back(), "stage 2001: the same board as stage 1001 (up to mirror images)");
}

TEST_F(ReportFixture, BadFoldersAreRefusedByNameAndNothingIsLost) {
    const fs::path empty = fs::path(scratch.path()) / "empty";
    fs::create_directories(empty);
    const fs::path file = fs::path(scratch.path()) / "not-a-folder";
    std::ofstream(file) << "keep";
    struct Case {
        std::string assets, out, named;
    };
    // In turn: an assets folder with nothing in it, an output path that is an ordinary file, and
    // an output path below that file. The third value is the path the error message must contain.
    const Case cases[] = {
        {empty.string(), out.string(), empty.string()},
        {root.string(), file.string(), file.string()},
        {root.string(), (file / "report").string(), (file / "report").string()},
    };
    for (const Case& c : cases) {
        try {
            runCommand({"report", "--assets", c.assets, "--out", c.out});
            ADD_FAILURE() << "no error for --assets " << c.assets << " --out " << c.out;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.named));
        }
    }
    EXPECT_EQ(readAll(file), "keep");
    // The first case named this folder as its output, so a refused assets folder must not leave an
    // output folder behind.
    EXPECT_FALSE(fs::exists(out));
    // A job count of 0 is answered with exit code 2, not with an exception as the bad folders are.
    EXPECT_EQ(runCommand({"report", "--assets", root.string(), "--jobs", "0"}), 2);
}

TEST(ReportCommand, HelpAfterACommandPrintsTheUsage) {
    for (const char* command : {"report", "check", "solve"}) {
        ::testing::internal::CaptureStdout();
        // An EXPECT, not an ASSERT, so that a wrong code still reaches the next line, which ends
        // the capture; a second capture cannot start while one is open.
        EXPECT_EQ(runCommand({command, "--help"}), 0) << command;
        EXPECT_THAT(::testing::internal::GetCapturedStdout(), ::testing::HasSubstr("report   [--assets DIR]"))
            << command;
    }
}

} // namespace
