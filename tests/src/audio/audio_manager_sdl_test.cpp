// AudioManager on the SDL_mixer engine under the dummy driver, with sound files of known length
// standing in for the game's, and once with the game's own files. The stand-in tracks are short, so
// the engine here streams from two seconds on: the tracks are streamed and the effects decoded, as
// with the game's files.

#include "audio/AudioManager.h"
#include "engine/audio/SdlAudioEngine.h"
#include "engine/core/FileUtils.h"
#include "runtime/engine_sdl/audio_fixtures.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using floe::AudioEngine;
using State = AudioEngine::AudioState;
using namespace std::chrono_literals;

namespace {

// Tests play through `manager` and check the result on two levels: `engine` gives the state of a
// sound by its id, `probe` the peak of the output. Tests that need the probe create it themselves,
// once the engine has its device open.
class AudioManagerSdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio_test::useDummyAudioDriver();
        previousRoot = floe::FileUtils::getInstance().getAssetRoot();
        floe::FileUtils::getInstance().setAssetRoot(dir.path().string());
        for (int type = 0; type < 10; ++type) {
            // Long tracks, and effects long enough to be caught mid-play.
            const std::string path = AudioManager::getFilePath(static_cast<AudioManager::eAUDIO_TYPE>(type));
            // Types 0 and 1 are the tracks: 3.0 s lies above the 2.0 s from which the engine
            // streams, 0.5 s below it. The pitch rises from 220 Hz for type 0 to 2200 Hz for type
            // 9, so the files differ.
            audio_test::writeToneWav(dir.file(path), type < 2 ? 3.0 : 0.5, 220.0 * (type + 1));
        }
        installEngine();
    }

    void TearDown() override {
        // What uses the engine goes before it: first the probe, then the manager, then the engine
        // itself with install(nullptr), after which `engine` must not be used until the next
        // installEngine(). The asset root is shared by the whole process, so the old one is put
        // back.
        probe.reset();
        manager.reset();
        AudioEngine::install(nullptr);
        floe::FileUtils::getInstance().setAssetRoot(previousRoot);
    }

    void installEngine() {
        auto sdl = std::make_unique<floe::SdlAudioEngine>(queue.poster(), 2.0);
        // Opened here because several tests below play at once, without going through
        // initialize().
        ASSERT_TRUE(sdl->openDevice());
        engine = sdl.get();
        AudioEngine::install(std::move(sdl));
        manager = std::make_unique<AudioManager>();
    }

    // Waits until the given number of preloads has succeeded, and a little longer for stragglers;
    // returns how often the start-up callback ran.
    int initializeAndWait(int successes = 10) {
        int calls = 0;
        manager->initialize([&] { ++calls; });
        queue.pumpUntil([&] { return manager->getPreloadCount() >= successes; });
        // A condition that is never true keeps the queue running for the full 100 ms, so that a
        // second callback or a late failure report shows up in the counts.
        queue.pumpUntil([] { return false; }, 100ms);
        return calls;
    }

    audio_test::TempDir dir;
    std::string previousRoot;
    audio_test::MainThreadQueue queue;
    floe::SdlAudioEngine* engine = nullptr;
    std::unique_ptr<AudioManager> manager;
    std::unique_ptr<audio_test::OutputProbe> probe;
};

TEST_F(AudioManagerSdlTest, TheTenthPreloadRunsTheCallbackOnceWithEverythingLoaded) {
    EXPECT_EQ(initializeAndWait(), 1);
    EXPECT_EQ(manager->getPreloadCount(), 10);
    for (int type = 0; type < 10; ++type) {
        const char* path = AudioManager::getFilePath(static_cast<AudioManager::eAUDIO_TYPE>(type));
        EXPECT_TRUE(engine->isLoaded(path)) << type;
        EXPECT_EQ(engine->isStreamed(path), type < 2) << type;
    }
}

// A missing effect, and a track that is no sound: the streamed track is still found at preload,
// though it is only opened there.
TEST_F(AudioManagerSdlTest, ABrokenFileHoldsTheStartUpAndIsNamed) {
    struct Case {
        const char* path;
        bool missing;
    };
    for (const Case& c : {Case{"audio/se/jump.mp3", true}, Case{"audio/bgm/puzzle.mp3", false}}) {
        SCOPED_TRACE(c.path);
        // Both cases need all ten files back and a new engine and manager, which this pair
        // provides. TearDown() comes first, or SetUp() would save the temporary asset root as the
        // one to restore.
        TearDown();
        SetUp();
        if (c.missing)
            std::filesystem::remove(dir.file(c.path));
        else
            std::ofstream(dir.file(c.path), std::ios::trunc) << "not a sound";
        std::vector<std::string> failed;
        manager->setPreloadFailureHandler([&](const char* path) { failed.push_back(path); });
        // With one of the ten files broken, nine successes are the most to wait for, and the
        // callback, due at ten, stays away.
        EXPECT_EQ(initializeAndWait(9), 0);
        EXPECT_EQ(manager->getPreloadCount(), 9);
        EXPECT_EQ(failed, std::vector<std::string>{c.path});
    }
}

TEST_F(AudioManagerSdlTest, ANewBackgroundTrackReplacesTheOld) {
    manager->playBgm(AudioManager::BGM_TITLE);
    const int title = manager->getBgmAudioId();
    ASSERT_TRUE(engine->isPlaying(title));
    manager->playBgm(AudioManager::BGM_PUZZLE);
    const int puzzle = manager->getBgmAudioId();
    EXPECT_NE(puzzle, title);
    EXPECT_EQ(engine->getState(title), State::NONE) << "two background tracks at once";
    EXPECT_TRUE(engine->isPlaying(puzzle));
    EXPECT_FLOAT_EQ(engine->getVolume(puzzle), 0.5f);
}

TEST_F(AudioManagerSdlTest, StopAllSilencesTrackAndEffectsAndResets) {
    probe = std::make_unique<audio_test::OutputProbe>();
    manager->playBgm(AudioManager::BGM_PUZZLE);
    const int track = manager->getBgmAudioId();
    manager->playSe(AudioManager::SE_GAME_CLEAR);
    // Sound has to be heard first, or the silence after stopAll() would prove nothing.
    EXPECT_GT(probe->peakOfNextBuffers(), 0);
    manager->stopAll();
    EXPECT_EQ(engine->getState(track), State::NONE);
    EXPECT_EQ(probe->peakOfNextBuffers(), 0);
    EXPECT_EQ(manager->getCurrentBgm(), AudioManager::AUDIO_NONE);
    EXPECT_EQ(manager->getBgmAudioId(), -1);
}

TEST_F(AudioManagerSdlTest, AnEffectPausedInTheBackgroundPlaysOnWhenTheAppComesBack) {
    probe = std::make_unique<audio_test::OutputProbe>();
    manager->playBgm(AudioManager::BGM_TITLE);
    manager->playSe(AudioManager::SE_GAME_FAIL); // 0.5 s
    manager->pauseAll();
    EXPECT_EQ(engine->getState(manager->getBgmAudioId()), State::PAUSED);
    EXPECT_EQ(probe->peakOfNextBuffers(), 0);
    // The wait is in real time: an effect of 0.5 s that ran on despite the pause would be over
    // after 0.7 s, and the check at the end would hear nothing.
    std::this_thread::sleep_for(700ms); // longer than the effect

    manager->stopBgm(); // leaves only the effect to be heard
    manager->resumeAll();
    EXPECT_GT(probe->peakOfNextBuffers(2), 1000) << "the effect must still have been there to resume";
}

TEST_F(AudioManagerSdlTest, TheTrackPausesWithTheAppAndComesBackAtTheManagersVolume) {
    probe = std::make_unique<audio_test::OutputProbe>();
    manager->playBgm(AudioManager::BGM_PUZZLE);
    const int track = manager->getBgmAudioId();
    manager->pauseAll();
    EXPECT_EQ(engine->getState(track), State::PAUSED);
    EXPECT_EQ(probe->peakOfNextBuffers(), 0);
    // Set while the track is paused, so the new volume has to hold after the resume. At 0.25
    // instead of 0.5 the tone is half as loud, which fits the limit of 500 below where other tests
    // ask for 1000.
    manager->setVolume(0.25f);
    manager->resumeAll();
    EXPECT_EQ(engine->getState(track), State::PLAYING);
    EXPECT_FLOAT_EQ(engine->getVolume(track), 0.25f);
    EXPECT_GT(probe->peakOfNextBuffers(2), 500);
}

TEST_F(AudioManagerSdlTest, VolumeZeroSilencesTheTrackAtOnceAndLaterEffectsToo) {
    probe = std::make_unique<audio_test::OutputProbe>();
    manager->playBgm(AudioManager::BGM_TITLE);
    EXPECT_GT(probe->peakOfNextBuffers(), 1000);
    manager->setVolume(0.0f);
    EXPECT_EQ(probe->peakOfNextBuffers(), 0);
    // Still playing: the silence comes from the volume and not from a stopped track.
    EXPECT_TRUE(engine->isPlaying(manager->getBgmAudioId()));
    manager->playSe(AudioManager::SE_BTN);
    EXPECT_EQ(probe->peakOfNextBuffers(), 0);
}

TEST_F(AudioManagerSdlTest, TheGamesOwnSoundFilesAllPreload) {
    const std::filesystem::path assets = CORVALISSE_ASSETS_DIR;
    for (int type = 0; type < 10; ++type) {
        const auto file = assets / AudioManager::getFilePath(static_cast<AudioManager::eAUDIO_TYPE>(type));
        // The files are looked for before the fixture's engine is touched; the first one missing
        // skips the test.
        if (!std::filesystem::exists(file)) {
            GTEST_SKIP() << "the game's sound files are not in " << assets << " yet (" << file
                         << " is missing)";
        }
    }
    floe::FileUtils::getInstance().setAssetRoot(assets.string());
    // The engine the game installs: the two tracks are streamed, the effects decoded.
    manager.reset();
    AudioEngine::install(nullptr);
    // No streaming limit is passed here, unlike in installEngine(), so the engine's default
    // decides what is streamed.
    auto sdl = std::make_unique<floe::SdlAudioEngine>(queue.poster());
    engine = sdl.get();
    AudioEngine::install(std::move(sdl));
    manager = std::make_unique<AudioManager>();
    EXPECT_EQ(initializeAndWait(), 1);
    EXPECT_EQ(manager->getPreloadCount(), 10);
    for (int type = 0; type < 10; ++type) {
        const char* path = AudioManager::getFilePath(static_cast<AudioManager::eAUDIO_TYPE>(type));
        EXPECT_EQ(engine->isStreamed(path), type < 2) << path;
    }
    manager->playBgm(AudioManager::BGM_PUZZLE);
    EXPECT_TRUE(engine->isPlaying(manager->getBgmAudioId()));
}

} // namespace
