// AudioManager against a recording engine: exactly which engine calls each operation makes.

#include "audio/AudioManager.h"
#include "src/audio/RecordingAudioEngine.h"

#include <gtest/gtest.h>

using Calls = std::vector<std::string>;

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto fake = std::make_unique<RecordingAudioEngine>();
        // Kept for reading the log after ownership has passed to install(); it is set again
        // whenever SetUp() runs.
        engine = fake.get();
        floe::AudioEngine::install(std::move(fake));
        manager = std::make_unique<AudioManager>();
    }
    void TearDown() override {
        // Destroying the manager calls end() on the engine, so the engine must still be installed
        // at this point.
        manager.reset();
        floe::AudioEngine::install(nullptr);
    }

    // The calls made since the last look.
    Calls take() { return std::exchange(engine->calls, {}); }

    RecordingAudioEngine* engine = nullptr;
    std::unique_ptr<AudioManager> manager;
};

// The index of each path is the numeric value of its eAUDIO_TYPE. Both the path lookup and the
// preload order are checked against this table, so a new sound must be added at the matching
// place.
const char* const kFiles[] = {
    "audio/bgm/title_stage_select.mp3",
    "audio/bgm/puzzle.mp3",
    "audio/se/btn.mp3",
    "audio/se/slip.mp3",
    "audio/se/collide.mp3",
    "audio/se/jump.mp3",
    "audio/se/rock_move.mp3",
    "audio/se/ice_break.mp3",
    "audio/se/game_clear.mp3",
    "audio/se/game_fail.mp3",
};

TEST_F(AudioManagerTest, StartsWithNothingPlayingAtHalfVolume) {
    EXPECT_EQ(manager->getCurrentBgm(), AudioManager::AUDIO_NONE);
    EXPECT_EQ(manager->getBgmAudioId(), -1);
    EXPECT_EQ(manager->getPreloadCount(), 0);
    EXPECT_FLOAT_EQ(manager->getVolume(), 0.5f);
}

TEST_F(AudioManagerTest, FilePathsAndTypesThatNameNoFile) {
    for (int type = 0; type < 10; ++type) {
        EXPECT_STREQ(AudioManager::getFilePath(static_cast<AudioManager::eAUDIO_TYPE>(type)), kFiles[type]);
    }
    // The values just past the last file, one far beyond it and a negative one must all be
    // refused.
    for (int bad : {10, 11, 1000, -1}) {
        SCOPED_TRACE(bad);
        // Written out by hand because EXPECT_THROW checks only the type of what is thrown, and
        // here the value must be 1 too. ADD_FAILURE reports the case in which nothing is thrown.
        try {
            AudioManager::getFilePath(static_cast<AudioManager::eAUDIO_TYPE>(bad));
            ADD_FAILURE() << "no error";
        } catch (int error) {
            EXPECT_EQ(error, 1);
        }
    }
}

TEST_F(AudioManagerTest, InitializePreloadsTheTenFilesInTypeOrder) {
    // The callback can be empty, as no completion is delivered and only the requests are compared.
    manager->initialize([] {});
    Calls expected;
    for (const char* file : kFiles) {
        expected.push_back(std::string("preload ") + file);
    }
    EXPECT_EQ(take(), expected);
}

TEST_F(AudioManagerTest, TheTenthSuccessfulPreloadRunsTheCallbackOnce) {
    struct Case {
        const char* name;
        std::vector<bool> outcomes; // in delivery order
        int callbacks;
        int counted;
    };
    // One failure keeps the count at 9 wherever it falls, in the middle or at the very end, and
    // the callback needs 10.
    const std::vector<Case> cases = {
        {"all ten succeed", std::vector<bool>(10, true), 1, 10},
        {"one fails", {true, true, false, true, true, true, true, true, true, true}, 0, 9},
        {"the last fails", {true, true, true, true, true, true, true, true, true, false}, 0, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a fresh engine and manager, so preloads begin at index 0 and the
        // count at zero. The fixture's own TearDown() runs once more after the last case and finds
        // the manager already gone.
        SetUp();
        int callbacks = 0;
        // Records the count from inside the callback, which shows that the tenth success is
        // already counted when the callback runs.
        std::vector<int> countWhenCalled;
        manager->initialize([&] {
            ++callbacks;
            countWhenCalled.push_back(manager->getPreloadCount());
        });
        ASSERT_EQ(engine->preloads.size(), 10u);
        for (size_t i = 0; i < 10; ++i) {
            engine->preloads[i].completion(c.outcomes[i]);
            // The tenth completion is left out here, because whether it may run the callback
            // depends on the case.
            if (i < 9) {
                EXPECT_EQ(callbacks, 0) << "called after only " << i + 1 << " completions";
            }
        }
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(manager->getPreloadCount(), c.counted);
        if (c.callbacks == 1) {
            EXPECT_EQ(countWhenCalled, std::vector<int>{10});
        }
        TearDown();
    }
}

TEST_F(AudioManagerTest, ASecondInitializeDropsTheFirstCallback) {
    int first = 0;
    int second = 0;
    manager->initialize([&] { ++first; });
    manager->initialize([&] { ++second; });
    // The engine now holds twenty completions, and the first ten come from the first call.
    // Delivered after the second call, they run the second callback, since the first has been
    // replaced.
    for (size_t i = 0; i < 10; ++i) {
        engine->preloads[i].completion(true);
    }
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AudioManagerTest, ANewBackgroundTrackStopsTheOldOneFirst) {
    manager->playBgm(AudioManager::BGM_TITLE);
    // The engine is asked to play at full volume and is then set to the manager's 0.5 by a second
    // call, using the id that play returned.
    EXPECT_EQ(take(), (Calls{"play audio/bgm/title_stage_select.mp3 loop 1.000000 -> 100",
                             "setVolume 100 0.500000"}));
    EXPECT_EQ(manager->getCurrentBgm(), AudioManager::BGM_TITLE);
    EXPECT_EQ(manager->getBgmAudioId(), 100);

    manager->playBgm(AudioManager::BGM_PUZZLE);
    // The stop must come before the new play, or two tracks would sound together for a moment. Ids
    // are not reused, so the new track is 101.
    EXPECT_EQ(take(), (Calls{"stop 100", "play audio/bgm/puzzle.mp3 loop 1.000000 -> 101",
                             "setVolume 101 0.500000"}));
    EXPECT_EQ(manager->getCurrentBgm(), AudioManager::BGM_PUZZLE);
    EXPECT_EQ(manager->getBgmAudioId(), 101);

    manager->playBgm(AudioManager::BGM_PUZZLE); // restarts a track already playing
    EXPECT_EQ(take(), (Calls{"stop 101", "play audio/bgm/puzzle.mp3 loop 1.000000 -> 102",
                             "setVolume 102 0.500000"}));
}

TEST_F(AudioManagerTest, ABackgroundTypeThatNamesNoFileStopsTheOldTrackThenThrows) {
    manager->playBgm(AudioManager::BGM_TITLE);
    take();
    // The old track is stopped and forgotten before the path is looked up. The lookup throws, so
    // the log holds the stop but no play.
    EXPECT_THROW(manager->playBgm(AudioManager::AUDIO_NONE), int);
    EXPECT_EQ(take(), Calls{"stop 100"});
    EXPECT_EQ(manager->getCurrentBgm(), AudioManager::AUDIO_NONE);
}

TEST_F(AudioManagerTest, EffectsPlayOnceAtTheManagersVolumeAndLeaveTheTrackAlone) {
    manager->playBgm(AudioManager::BGM_TITLE);
    take();
    manager->playSe(AudioManager::SE_ICE_BREAK);
    // Effects draw their ids from the same counter as tracks, hence 101, but the manager goes on
    // naming 100 as its background track.
    EXPECT_EQ(take(), (Calls{"play audio/se/ice_break.mp3 once 1.000000 -> 101", "setVolume 101 0.500000"}));
    EXPECT_EQ(manager->getBgmAudioId(), 100);
    EXPECT_EQ(manager->getCurrentBgm(), AudioManager::BGM_TITLE);

    // The path lookup fails before the engine is reached, so the log stays empty and the running
    // track is not touched.
    EXPECT_THROW(manager->playSe(static_cast<AudioManager::eAUDIO_TYPE>(10)), int);
    EXPECT_TRUE(take().empty());
}

TEST_F(AudioManagerTest, StoppingResetsTheTrack) {
    manager->stopBgm(); // nothing playing: stops id -1, a no-op for the engine
    EXPECT_EQ(take(), Calls{"stop -1"});
    EXPECT_EQ(manager->getCurrentBgm(), AudioManager::AUDIO_NONE);

    manager->playBgm(AudioManager::BGM_TITLE);
    manager->stopBgm();
    // The log holds play, setVolume and stop by now; only the last entry matters here.
    EXPECT_EQ(take().back(), "stop 100");
    EXPECT_EQ(manager->getCurrentBgm(), AudioManager::AUDIO_NONE);
    EXPECT_EQ(manager->getBgmAudioId(), -1);

    manager->playBgm(AudioManager::BGM_PUZZLE);
    manager->playSe(AudioManager::SE_BTN);
    take();
    manager->stopAll();
    EXPECT_EQ(take(), Calls{"stopAll"});
    EXPECT_EQ(manager->getCurrentBgm(), AudioManager::AUDIO_NONE);
    EXPECT_EQ(manager->getBgmAudioId(), -1);
    // Title, puzzle and button sound have used ids 100 to 102, so this track gets 103. Its play is
    // the first entry because the id was reset to -1 and no stop goes ahead of it.
    manager->playBgm(AudioManager::BGM_TITLE);
    EXPECT_EQ(take().front(), "play audio/bgm/title_stage_select.mp3 loop 1.000000 -> 103")
        << "after stopAll there is no old track to stop";
}

TEST_F(AudioManagerTest, SetVolumeReachesThePlayingTrackAndLaterSounds) {
    // Without a track the value is only stored, and sounds started later take it over.
    manager->setVolume(0.25f);
    EXPECT_TRUE(take().empty()) << "no track playing, nothing to change";
    EXPECT_FLOAT_EQ(manager->getVolume(), 0.25f);

    manager->playBgm(AudioManager::BGM_TITLE);
    manager->playSe(AudioManager::SE_SLIP);
    take();
    manager->setVolume(0.0f);
    EXPECT_EQ(take(), Calls{"setVolume 100 0.000000"}) << "the effect already playing keeps its volume";
    manager->playSe(AudioManager::SE_JUMP);
    // The effect gets id 102 after the track's 100 and the first effect's 101, and is set to the
    // stored zero straight after its play call.
    EXPECT_EQ(take(), (Calls{"play audio/se/jump.mp3 once 1.000000 -> 102", "setVolume 102 0.000000"}));
}

TEST_F(AudioManagerTest, PauseResumeAndDestructionGoToTheEngine) {
    manager->pauseAll();
    manager->resumeAll();
    EXPECT_EQ(take(), (Calls{"pauseAll", "resumeAll"}));
    // The destructor ends the engine and makes no other call. TearDown() resets the manager again,
    // which does nothing on an empty pointer.
    manager.reset();
    EXPECT_EQ(take(), Calls{"end"});
}

} // namespace
