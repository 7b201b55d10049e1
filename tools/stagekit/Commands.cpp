#include "Commands.h"

#include "Checker.h"
#include "Headless.h"
#include "Plan.h"
#include "Render.h"
#include "Report.h"
#include "StageFile.h"
#include "StageSource.h"
#include "data/VersionFile.h"
#include "engine/core/FileUtils.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace stagekit {

namespace {

const char* const kUsage = R"(usage: stagekit <command> [options]

  solve    (--stage ID [--assets DIR] | --file FILE)
           optimal solution in counted moves, states searched, dead ends
  check    [--assets DIR] [--stage ID] [--model-only] [--times]
           every stage of the data scripts: its rating, then one line per problem, exit 1 when any
  generate --all [--assets DIR] [--jobs N]         rewrite the stage scripts of every section
           --section N [--out FILE] [--jobs N]     one section's script (stdout by default)
           --theme WxH:kinds:target [--seed S] [--count K] [--id ID]
                                                   random stages for a theme, as script rows
  render   (--stage ID [--assets DIR] | --file FILE) [--page P] [--png OUT.png]
           the board as text, or as a picture through the real board (at hint page P)
  sheets   [--assets DIR] --out DIR [--section N]  one contact sheet PNG per section
  report   [--assets DIR] [--out DIR] [--jobs N] [--compare OTHER_ASSETS]
           every stage's difficulty: features.csv, curve.png and flagged.txt in --out
           (default ./stagekit-report), a summary per section on stdout

  --assets defaults to ./assets; --help after any command prints this.
  Stage files are described in tools/stagekit/README.md.
)";

struct Args {
    std::string command;
    std::map<std::string, std::string> values;
    std::map<std::string, bool> flags;

    bool has(const std::string& key) const { return values.count(key) != 0; }
    std::string get(const std::string& key, const std::string& fallback = "") const {
        const auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
    int number(const std::string& key, int fallback) const {
        if (!has(key)) {
            return fallback;
        }
        try {
            size_t used = 0;
            const int n = std::stoi(get(key), &used);
            if (used == get(key).size()) {
                return n;
            }
        } catch (const std::exception&) {
        }
        throw std::invalid_argument("--" + key + " wants a number, not \"" + get(key) + "\"");
    }
    bool flag(const std::string& key) const { return flags.count(key) != 0; }
};

Args parse(const std::vector<std::string>& raw, const std::vector<std::string>& valued,
           const std::vector<std::string>& boolean) {
    Args a;
    a.command = raw.empty() ? "help" : raw[0];
    for (size_t i = 1; i < raw.size(); ++i) {
        const std::string& word = raw[i];
        if (word.rfind("--", 0) != 0) {
            throw std::invalid_argument("unexpected argument \"" + word + "\"");
        }
        const std::string key = word.substr(2);
        if (std::find(boolean.begin(), boolean.end(), key) != boolean.end()) {
            a.flags[key] = true;
        } else if (std::find(valued.begin(), valued.end(), key) != valued.end()) {
            if (i + 1 >= raw.size()) {
                throw std::invalid_argument(word + " needs a value");
            }
            a.values[key] = raw[++i];
        } else {
            throw std::invalid_argument("unknown option " + word + " for " + a.command);
        }
    }
    return a;
}

std::string assetsOf(const Args& a) {
    return a.get("assets", "assets");
}

// The stage named by --stage (from the scripts) or --file.
StageDef stageOf(const Args& a) {
    if (a.has("file")) {
        return loadStageFile(a.get("file"));
    }
    if (!a.has("stage")) {
        throw std::invalid_argument("name a stage with --stage ID or --file FILE");
    }
    const int id = a.number("stage", 0);
    for (auto& def : loadStages(assetsOf(a))) {
        if (def.stage.stageId == id) {
            return def;
        }
    }
    throw std::invalid_argument("no stage " + std::to_string(id) + " in the scripts under " + assetsOf(a));
}

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int runSolve(const Args& a) {
    const StageDef def = stageOf(a);
    const Board board(def);
    const auto t0 = std::chrono::steady_clock::now();
    const SolveResult r = solve(board);
    const double seconds = secondsSince(t0);
    std::printf("stage %d (%d x %d)\n", def.stage.stageId, def.stage.width, def.stage.height);
    std::printf("%s", board.describe(board.initial()).c_str());
    if (r.optimum) {
        std::printf("optimum: %d counted moves: %s\n", *r.optimum, directionLetters(r.solution).c_str());
        std::printf("hint-safe solution: %s\n", r.safeSolution ? directionLetters(*r.safeSolution).c_str()
                                                               : "(none reaches the optimum)");
        std::printf("optimal first flicks: %d\n", r.optimalFirstMoves);
    } else {
        std::printf("optimum: none (the apple cannot be reached)\n");
    }
    std::printf("states: %zu%s in %.3f ms (%.0f states/s)\n", r.states, r.complete ? "" : " (gave up)",
                seconds * 1e3, static_cast<double>(r.states) / std::max(seconds, 1e-9));
    std::printf("stuck states: %zu, dead ends: %zu\n", r.stuckStates, r.deadStates);
    std::printf("trap within moveLimit %d (lost without a wasted move): %s\n", def.stage.moveLimit,
                r.hasTrapWithin(def.stage.moveLimit) ? "yes" : "no");
    return r.optimum ? 0 : 1;
}

// A stage the model cannot hold gets no rating (an empty line); its problem lines say why.
std::string ratingLine(const StageDef& def, const RateOptions& options) {
    char line[160] = "";
    try {
        const Features f = rateStage(def, options);
        if (f.solvable) {
            std::snprintf(line, sizeof line, "stage %d: rating %.1f (optimum %d, traps %d, greedy %.0f%%)\n",
                          def.stage.stageId, f.rating, f.optimum, f.trapSteps, 100 * f.greedyClear);
        } else {
            std::snprintf(line, sizeof line, "stage %d: rating %.1f (not solved)\n", def.stage.stageId,
                          f.rating);
        }
    } catch (const std::invalid_argument&) {
    }
    return line;
}

// Runs work(i) for i in [0, n) on every processor the process may use; work must not touch the
// engine (single-threaded) and writes only its own slot of whatever it fills. The caller's thread
// first runs alongside() (the engine's work), then joins in.
void forEachInParallel(size_t n, const std::function<void(size_t)>& work,
                       const std::function<void()>& alongside) {
    const size_t threads = std::min<size_t>(n, static_cast<size_t>(usableProcessors()));
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto worker = [&] {
        for (size_t i; (i = next.fetch_add(1)) < n;) {
            try {
                work(i);
            } catch (...) {
                std::lock_guard lock(failureLock);
                if (!failure)
                    failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    for (size_t t = 1; t < std::max<size_t>(threads, 2); ++t)
        pool.emplace_back(worker);
    try {
        alongside();
    } catch (...) {
        std::lock_guard lock(failureLock);
        if (!failure)
            failure = std::current_exception();
    }
    worker();
    for (std::thread& t : pool)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

int runCheck(const Args& a) {
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<StageDef> stages = loadStages(assetsOf(a));
    if (a.has("stage")) {
        const int id = a.number("stage", 0);
        std::erase_if(stages, [&](const StageDef& d) { return d.stage.stageId != id; });
        if (stages.empty()) {
            throw std::invalid_argument("no stage " + std::to_string(id) + " in the scripts");
        }
    }
    const bool realBoard = !a.flag("model-only");
    // Without the solve per piece: the rating without idle pieces costs about what the check does.
    RateOptions rating;
    rating.pieces = false;
    // The model, the solver and the rating on every processor; the real board after, on the
    // engine's thread, for the stages whose hint clears on the model.
    std::vector<StageReport> reports(stages.size());
    std::vector<std::string> ratings(stages.size());
    std::vector<std::vector<Problem>> onRealBoard(stages.size());
    // The later sections hold the larger boards: taken first, they do not leave one processor
    // finishing the hardest stage while the others wait.
    forEachInParallel(
        stages.size(),
        [&](size_t k) {
            const size_t i = stages.size() - 1 - k;
            reports[i] = checkStage(stages[i], nullptr, CheckOptions{false, {}});
            ratings[i] = ratingLine(stages[i], rating);
        },
        [&] {
            if (!realBoard)
                return;
            // Started here, the engine's start overlaps the model's work.
            HeadlessEngine engine(assetsOf(a));
            for (size_t i = 0; i < stages.size(); ++i)
                if (hintClearsOnModel(stages[i]))
                    onRealBoard[i] = realBoardProblems(stages[i], engine.scene());
        });
    std::vector<Problem> problems;
    double slowest = 0;
    int slowestId = 0;
    for (size_t i = 0; i < stages.size(); ++i) {
        const StageDef& def = stages[i];
        StageReport& report = reports[i];
        report.problems.insert(report.problems.end(), onRealBoard[i].begin(), onRealBoard[i].end());
        std::fputs(ratings[i].c_str(), stdout);
        problems.insert(problems.end(), report.problems.begin(), report.problems.end());
        if (report.solveSeconds > slowest) {
            slowest = report.solveSeconds;
            slowestId = def.stage.stageId;
        }
        if (a.flag("times") && report.solved) {
            std::printf("stage %d: %zu states, solved in %.3f ms\n", def.stage.stageId, report.solved->states,
                        report.solveSeconds * 1e3);
        }
    }
    if (!a.has("stage")) {
        const auto twins = duplicateProblems(stages);
        problems.insert(problems.end(), twins.begin(), twins.end());
    }
    for (const Problem& p : problems) {
        std::printf("stage %d: %s\n", p.stageId, p.text.c_str());
    }
    std::fprintf(stderr, "checked %zu stages in %.2f s (slowest solve: stage %d, %.1f ms): %zu problems\n",
                 stages.size(), secondsSince(t0), slowestId, slowest * 1e3, problems.size());
    return problems.empty() ? 0 : 1;
}

int defaultJobs() {
    return static_cast<int>(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
}

// A script is replaced whole or not at all, so a failed run never leaves half a file behind.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    if (!floe::FileUtils::writeFileAtomically(path.string(), text)) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

int runGenerate(const Args& a) {
    PlanOptions options;
    options.jobs = a.number("jobs", defaultJobs());
    options.log = [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); };
    if (a.has("theme")) {
        const Theme theme = parseTheme(a.get("theme"));
        const int count = a.number("count", 1);
        const int id = a.number("id", 9001);
        const uint64_t seed = static_cast<uint64_t>(a.number("seed", 1));
        HeadlessEngine engine(assetsOf(a));
        std::vector<StageDef> stages;
        for (int k = 0; k < count; ++k) {
            for (int attempt = 0;; ++attempt) {
                auto g = generate(theme, seed + static_cast<uint64_t>(k) * 1000 + attempt, id + k, 2);
                if (g && checkStage(g->def, engine.scene()).problems.empty()) {
                    stages.push_back(g->def);
                    break;
                }
                if (attempt == 12) {
                    throw std::runtime_error("no stage meets the theme " + themeName(theme));
                }
            }
        }
        std::printf("%s", stageScript(stages, "Stages for the theme " + themeName(theme)).c_str());
        return 0;
    }
    const std::string assets = assetsOf(a);
    HeadlessEngine engine(assets);
    options.parent = engine.scene();
    std::vector<std::string> taken;
    const auto header = [](const std::vector<int>& sections) {
        std::string text = "Stages of section";
        text += sections.size() > 1 ? "s " : " ";
        for (size_t k = 0; k < sections.size(); ++k) {
            text += std::to_string(sections[k]) + (k + 1 < sections.size() ? ", " : "");
        }
        return text + ". Written by `stagekit generate --all`; do not edit by hand.";
    };
    if (a.flag("all")) {
        // Every stage goes into one version that replaces the boards of the versions before it;
        // their stage scripts stay as they shipped. Checked before the long search: rows of a
        // version the version file does not list would never reach a database.
        const auto versionFile =
            std::filesystem::absolute(std::filesystem::path(assets) / "init" / "version.txt");
        const VersionFile::Parsed listed =
            VersionFile::parse(floe::FileUtils::getInstance().getStringFromFile(versionFile.string()));
        if (!listed.ok()) {
            throw std::invalid_argument(versionFile.string() + ": " + listed.error);
        }
        if (std::find(listed.versions.begin(), listed.versions.end(), kStagesVersion) ==
            listed.versions.end()) {
            throw std::invalid_argument(versionFile.string() + " does not list " + kStagesVersion +
                                        ", the version the stage script belongs to");
        }
        std::vector<int> sections;
        std::vector<StageDef> all;
        for (const auto& plan : sectionPlans()) {
            auto stages = generateSection(plan.section, taken, options);
            sections.push_back(plan.section);
            all.insert(all.end(), stages.begin(), stages.end());
        }
        const auto dir = std::filesystem::path(assets) / "init" / kStagesVersion;
        std::filesystem::create_directories(dir);
        const auto path = dir / kStagesScriptName;
        writeFile(path, stageScript(all, header(sections), ScriptMode::Replace));
        std::fprintf(stderr, "wrote %s\n", path.string().c_str());
        return 0;
    }
    if (!a.has("section")) {
        throw std::invalid_argument("generate wants --all, --section N or --theme T");
    }
    const int section = a.number("section", 0);
    if (section < 1 || section > kSections) {
        throw std::invalid_argument("sections are 1-" + std::to_string(kSections));
    }
    const std::string script = stageScript(generateSection(section, taken, options), header({section}));
    if (a.has("out")) {
        writeFile(a.get("out"), script);
    } else {
        std::printf("%s", script.c_str());
    }
    return 0;
}

int runRender(const Args& a) {
    const StageDef def = stageOf(a);
    const int page = a.number("page", 0);
    if (a.has("png")) {
        renderPng(def, page, a.get("png"), assetsOf(a));
        return 0;
    }
    std::printf("%s", renderText(def, page).c_str());
    return 0;
}

int runSheets(const Args& a) {
    if (!a.has("out")) {
        throw std::invalid_argument("sheets wants --out DIR");
    }
    const std::vector<StageDef> stages = loadStages(assetsOf(a));
    std::filesystem::create_directories(a.get("out"));
    const int only = a.number("section", 0);
    std::map<int, std::vector<StageDef>> bySection;
    for (const auto& def : stages) {
        if (only == 0 || def.stage.sectionId == only) {
            bySection[def.stage.sectionId].push_back(def);
        }
    }
    for (const auto& [section, list] : bySection) {
        const auto path =
            std::filesystem::path(a.get("out")) / ("section_" + std::to_string(section) + ".png");
        renderContactSheet(list, path.string(), assetsOf(a));
        std::printf("%s\n", path.string().c_str());
    }
    return 0;
}

int runReport(const Args& a) {
    ReportOptions options;
    options.assets = assetsOf(a);
    options.out = a.get("out", options.out);
    options.compare = a.get("compare");
    options.jobs = a.number("jobs", defaultJobs());
    if (options.jobs < 1) {
        throw std::invalid_argument("--jobs wants 1 or more");
    }
    options.log = [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); };
    std::printf("%s", writeReport(options).c_str());
    return 0;
}

} // namespace

int runCommand(const std::vector<std::string>& raw) {
    const std::string command = raw.empty() ? "help" : raw[0];
    const bool help =
        std::any_of(raw.begin(), raw.end(), [](const std::string& w) { return w == "--help" || w == "-h"; });
    if (command == "help" || help) {
        std::printf("%s", kUsage);
        return 0;
    }
    try {
        if (command == "solve") {
            return runSolve(parse(raw, {"stage", "file", "assets"}, {}));
        }
        if (command == "check") {
            return runCheck(parse(raw, {"stage", "assets"}, {"model-only", "times"}));
        }
        if (command == "generate") {
            return runGenerate(
                parse(raw, {"section", "out", "jobs", "theme", "seed", "count", "id", "assets"}, {"all"}));
        }
        if (command == "render") {
            return runRender(parse(raw, {"stage", "file", "assets", "page", "png"}, {}));
        }
        if (command == "sheets") {
            return runSheets(parse(raw, {"assets", "out", "section"}, {}));
        }
        if (command == "report") {
            return runReport(parse(raw, {"assets", "out", "jobs", "compare"}, {}));
        }
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "stagekit %s: %s\n(stagekit help lists the commands and options)\n",
                     command.c_str(), e.what());
        return 2;
    }
    std::fprintf(stderr, "stagekit: unknown command \"%s\"\n%s", command.c_str(), kUsage);
    return 2;
}

} // namespace stagekit
