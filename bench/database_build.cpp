// The database build of the shipped scripts against the sqlite3 command line running the same
// scripts (one transaction per version), in one run; prints the ratio at the end.
//
// The game's side includes what a first start really does: opening per-version transactions and
// storing each version's marker in the settings (an atomic, flushed file write). The command
// line's side includes starting the sqlite3 process. Each side keeps its own way of reaching the
// disk: the command line syncs at every commit, the game's first build once before its ledger
// records the versions (see AppDataMaker), so the two files are as safe against a power cut.

#include "data/AppDataMaker.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "ratio_main.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string freshDir() {
    char pattern[] = "/tmp/corvalisse-bench-XXXXXX";
    return mkdtemp(pattern);
}

// One text for the command line: each version's scripts between BEGIN and COMMIT.
std::string cliScript() {
    auto& files = floe::FileUtils::getInstance();
    std::string text;
    for (const auto& version : AppDataMaker::getVersionList()) {
        text += "BEGIN;\n";
        for (const char* kind : {"ddl", "dml"})
            for (int n = 0;; ++n) {
                const std::string path = "init/" + version + "/" + kind + "_" + std::to_string(n) + ".sql";
                if (!files.isFileExist(path))
                    break;
                text += files.getStringFromFile(path) + "\n";
            }
        text += "COMMIT;\n";
    }
    return text;
}

void BM_GameBuild(benchmark::State& state) {
    floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = freshDir();
        floe::FileUtils::getInstance().setWritablePath(dir);
        floe::UserDefault::getInstance().setFilePath(dir + "/UserDefault.xml");
        state.ResumeTiming();

        AppDataMaker::make([](int) {}, [] {});

        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameBuild)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sqlite3Cli(benchmark::State& state) {
    floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
    const std::string script = cliScript();
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = freshDir();
        const std::string command = "sqlite3 -bail '" + dir + "/corvalisse.db'";
        state.ResumeTiming();

        FILE* cli = popen(command.c_str(), "w");
        if (!cli) {
            state.SkipWithError("cannot start sqlite3");
            break;
        }
        std::fwrite(script.data(), 1, script.size(), cli);
        if (pclose(cli) != 0) {
            state.SkipWithError("sqlite3 failed on the scripts");
            break;
        }

        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Sqlite3Cli)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return bench::runWithRatio(argc, argv, "BM_GameBuild", "BM_Sqlite3Cli",
                               "database build / sqlite3 command line");
}
