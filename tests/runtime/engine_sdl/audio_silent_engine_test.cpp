// The engine that stands in when no sound device is installed, and installing engines.

#include "engine/core/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "runtime/engine_sdl/audio_fixtures.h"

#include <gtest/gtest.h>

using floe::AudioEngine;
using State = AudioEngine::AudioState;

namespace {

// Checks the engine that plays nothing but still verifies files, hands out ids and tracks looping
// sounds, and then how installing swaps the process-wide engine. Preload verdicts travel through a
// poster, which is a test queue, the scheduler's main-thread queue by default, or a function that
// drops them. The install test uses stub engines that count their end() calls.
TEST(SilentAudioEngine, PreloadReportsWhetherTheFileExistsOnTheMainThread) {
    audio_test::TempDir dir;
    audio_test::writeToneWav(dir.file("a.wav"), 0.01);
    audio_test::MainThreadQueue queue;
    auto engine = floe::createSilentAudioEngine(queue.poster());

    std::vector<bool> results;
    engine->preload(dir.file("a.wav"), [&](bool ok) { results.push_back(ok); });
    engine->preload(dir.file("missing.wav"), [&](bool ok) { results.push_back(ok); });
    // Both verdicts wait until runPending, then arrive in the order of the requests.
    EXPECT_TRUE(results.empty());
    queue.runPending();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST(SilentAudioEngine, ByDefaultCompletesThroughTheSchedulersMainThreadQueue) {
    audio_test::TempDir dir;
    audio_test::writeToneWav(dir.file("a.wav"), 0.01);
    auto& scheduler = floe::Director::getInstance().getScheduler();
    scheduler.runFunctionsQueuedForMainThread(); // nothing of earlier tests left over
    auto engine = floe::createSilentAudioEngine();
    int ok = 0;
    // Adds up successes only, so a false verdict would leave 0 and fail the last check.
    engine->preload(dir.file("a.wav"), [&](bool result) { ok += result ? 1 : 0; });
    EXPECT_EQ(ok, 0);
    scheduler.runFunctionsQueuedForMainThread();
    EXPECT_EQ(ok, 1);
}

TEST(SilentAudioEngine, TracksLoopingSoundsAndEndsOneShotsAtOnce) {
    audio_test::TempDir dir;
    audio_test::writeToneWav(dir.file("a.wav"), 0.01);
    // This poster discards whatever it is given, which is enough here because the test never
    // preloads.
    auto engine = floe::createSilentAudioEngine([](std::function<void()>) {});

    EXPECT_EQ(engine->play(dir.file("missing.wav"), true, 1.0f), AudioEngine::INVALID_AUDIO_ID);
    const int oneShot = engine->play(dir.file("a.wav"), false, 1.0f);
    EXPECT_NE(oneShot, AudioEngine::INVALID_AUDIO_ID);
    // A one-shot gets a valid id yet already reads NONE, so code that waits for a sound to end can
    // go on at once.
    EXPECT_EQ(engine->getState(oneShot), State::NONE);

    const int loop = engine->play(dir.file("a.wav"), true, 0.5f);
    EXPECT_NE(loop, oneShot);
    EXPECT_EQ(engine->getState(loop), State::PLAYING);
    engine->pauseAll();
    EXPECT_EQ(engine->getState(loop), State::PAUSED);
    engine->resumeAll();
    EXPECT_EQ(engine->getState(loop), State::PLAYING);
    // 7.0 is above the range and is held to 1.0.
    engine->setVolume(loop, 7.0f);
    EXPECT_FLOAT_EQ(engine->getVolume(loop), 1.0f);
    engine->stop(AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(engine->isPlaying(loop));
    engine->stopAll();
    EXPECT_EQ(engine->getState(loop), State::NONE);
}

// Counts end() calls, to see what install does with the engine it replaces.
class EndCountingEngine : public AudioEngine {
public:
    explicit EndCountingEngine(int& ends) : mEnds(ends) {}
    void preload(const std::string&, PreloadCallback) override {}
    int play(const std::string&, bool, float) override { return 42; }
    void stop(int) override {}
    void stopAll() override {}
    void pauseAll() override {}
    void resumeAll() override {}
    void setVolume(int, float) override {}
    float getVolume(int) const override { return 0; }
    State getState(int) const override { return State::NONE; }
    void end() override { ++mEnds; }

private:
    // Refers to a counter owned by the test, so the count can be read after the engine is gone.
    // The counter must outlive the engine.
    int& mEnds;
};

TEST(AudioEngineInstall, ReplacesAndEndsThePreviousEngine) {
    int firstEnds = 0;
    int secondEnds = 0;
    AudioEngine::install(std::make_unique<EndCountingEngine>(firstEnds));
    // 42 is the stub's fixed answer, so it proves that calls reach the installed engine; the
    // silent one would refuse a file that does not exist.
    EXPECT_EQ(AudioEngine::getInstance().play("x", false, 1), 42);

    AudioEngine::install(std::make_unique<EndCountingEngine>(secondEnds));
    // Installing the second engine ended the first exactly once and left the newcomer running.
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(secondEnds, 0);

    // Also takes the stub out before secondEnds goes out of scope, since the stub holds a
    // reference to it.
    AudioEngine::install(nullptr);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_EQ(AudioEngine::getInstance().play("surely/not/here.mp3", false, 1), AudioEngine::INVALID_AUDIO_ID)
        << "with nothing installed, the silent engine checks files";
}

} // namespace
