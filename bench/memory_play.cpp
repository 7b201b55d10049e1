// The game's resident memory at the title and in play, from whole runs of the real program: a fresh
// install started headless (--fixed-step) plays an input script that waits on the title, enters the
// stage select, opens the first stage (its first "how to play" dialog shows), closes both dialogs,
// plays on the board and clears the stage with one flick. At each moment the script writes a
// picture, and the moment it appears this program reads the game's VmRSS (and VmHWM, the peak so
// far) from /proc/PID/status while the game waits on that screen:
//   title      the title screen;
//   play       the first stage with its first dialog open;
//   board      five seconds after both dialogs were closed, the board waiting for a flick;
//   clear      the clear animation finished, its buttons shown.
//
// Run twice: with the game's assets as they are, and with the two music tracks replaced by a short
// sound effect, which shows what the decoded music costs (the rest of the game is the same).
// Counters are MB (10^6 bytes); the closing lines give the figures. CORVALISSE_BENCH_GAME names
// another build of the program to measure (an older one, to compare).

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Sample {
    double rssMB = 0, hwmMB = 0;
};

constexpr const char* kMoments[] = {"title", "play", "board", "clear"};
constexpr size_t kMomentCount = std::size(kMoments);

struct Outcome {
    std::string error;       // empty when the run went through
    Sample at[kMomentCount]; // in the order of kMoments
};

std::optional<Sample> readStatus(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    Sample s;
    int found = 0;
    while (std::getline(in, line)) {
        double* slot = line.rfind("VmRSS:", 0) == 0   ? &s.rssMB
                       : line.rfind("VmHWM:", 0) == 0 ? &s.hwmMB
                                                      : nullptr;
        if (slot) {
            *slot = std::stod(line.substr(6)) * 1024 / 1e6; // kB (KiB) -> MB
            ++found;
        }
    }
    return found == 2 ? std::optional<Sample>(s) : std::nullopt;
}

// A copy of the assets (links to every file) whose music tracks are a short sound effect instead.
fs::path assetsWithShortMusic(const fs::path& assets, const fs::path& into) {
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        const fs::path relative = fs::relative(entry.path(), assets);
        const fs::path target = into / relative;
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else {
            const bool music = relative.parent_path() == "audio/bgm";
            fs::create_symlink(music ? assets / "audio/se/btn.mp3" : entry.path(), target);
        }
    }
    return into;
}

Outcome playOnce(const fs::path& assets, const fs::path& work) {
    Outcome outcome;
    const fs::path data = work / "data";
    fs::create_directories(data);
    fs::path shots[kMomentCount];
    for (size_t i = 0; i < kMomentCount; ++i)
        shots[i] = work / (std::string(kMoments[i]) + ".png");
    // Design points on a 640 x 1136 window. The waits on a screen are frames: long enough to read
    // the figures while the game stays there.
    const fs::path script = work / "memory.script";
    std::ofstream(script) << "wait 30s\n"
                          << "screenshot " << shots[0].string() << "\n"
                          << "wait 600\n"
                          << "tap 320 600\n"
                          << "wait 4s\n"
                          << "tap 380 965\n"
                          << "wait 1s\n"
                          << "tap 128 735\n"
                          << "wait 3s\n"
                          << "screenshot " << shots[1].string() << "\n"
                          << "wait 600\n"
                          << "tap 320 253\n" // the first dialog's button
                          << "wait 1.5s\n"
                          << "tap 320 164\n" // the second's
                          << "wait 5s\n"
                          << "screenshot " << shots[2].string() << "\n"
                          << "wait 600\n"
                          << "key left\n" // onto the apple
                          << "wait 8s\n"
                          << "screenshot " << shots[3].string() << "\n"
                          << "wait 600\n"
                          << "quit\n";
    const char* other = std::getenv("CORVALISSE_BENCH_GAME");
    std::vector<std::string> args = {other && *other ? other : CORVALISSE_GAME_BINARY,
                                     "--headless",
                                     "--fixed-step",
                                     "--size",
                                     "640x1136",
                                     "--data-dir",
                                     data.string(),
                                     "--assets",
                                     assets.string(),
                                     "--script",
                                     script.string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        outcome.error = std::string("cannot start ") + argv[0];
        return outcome;
    }
    std::optional<Sample> samples[kMomentCount];
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            outcome.error = "the game did not finish its script in two minutes";
            return outcome;
        }
        for (size_t i = 0; i < kMomentCount; ++i)
            if (!samples[i] && fs::exists(shots[i])) {
                std::this_thread::sleep_for(20ms); // past the screenshot's own buffers
                samples[i] = readStatus(pid);
            }
        std::this_thread::sleep_for(2ms);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        outcome.error = "the game exited with status " + std::to_string(status);
    for (size_t i = 0; outcome.error.empty() && i < kMomentCount; ++i) {
        if (!samples[i])
            outcome.error = std::string("the game ended before the ") + kMoments[i] + " screen was read";
        else
            outcome.at[i] = *samples[i];
    }
    return outcome;
}

std::map<std::string, Outcome>& outcomes() {
    static std::map<std::string, Outcome> all;
    return all;
}

void measure(benchmark::State& state, bool shortMusic) {
    const fs::path work = fs::temp_directory_path() / ("corvalisse_memory_" + std::to_string(getpid()));
    Outcome outcome;
    for (auto _ : state) {
        fs::remove_all(work);
        fs::create_directories(work);
        const fs::path assets = shortMusic ? assetsWithShortMusic(CORVALISSE_ASSETS_DIR, work / "assets")
                                           : fs::path(CORVALISSE_ASSETS_DIR);
        outcome = playOnce(assets, work);
    }
    fs::remove_all(work);
    if (!outcome.error.empty()) {
        state.SkipWithError(outcome.error.c_str());
        return;
    }
    for (size_t i = 0; i < kMomentCount; ++i)
        state.counters[std::string(kMoments[i]) + "_rss_MB"] = outcome.at[i].rssMB;
    state.counters["peak_MB"] = outcome.at[kMomentCount - 1].hwmMB;
    outcomes()[shortMusic ? "music replaced by a short sound" : "the game's assets"] = outcome;
}

void BM_MemoryTitleAndPlay(benchmark::State& state) {
    measure(state, false);
}
BENCHMARK(BM_MemoryTitleAndPlay)->Iterations(1)->Unit(benchmark::kSecond);

void BM_MemoryTitleAndPlayShortMusic(benchmark::State& state) {
    measure(state, true);
}
BENCHMARK(BM_MemoryTitleAndPlayShortMusic)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [what, o] : outcomes()) {
        std::printf("memory_play (%s): resident", what.c_str());
        for (size_t i = 0; i < kMomentCount; ++i)
            std::printf("%s %.1f MB %s", i ? "," : "", o.at[i].rssMB, kMoments[i]);
        std::printf("; peak %.1f MB\n", o.at[kMomentCount - 1].hwmMB);
    }
    return 0;
}
