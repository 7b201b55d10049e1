// The SDL_mixer engine under the dummy driver: what it reports and what actually reaches the output.

#include "engine/audio/SdlAudioEngine.h"
#include "engine/core/TaskRunner.h"
#include "runtime/engine_sdl/audio_fixtures.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <vector>

using floe::AudioEngine;
using floe::SdlAudioEngine;
using State = AudioEngine::AudioState;
using namespace std::chrono_literals;

namespace {

// Runs a real engine on SDL's dummy driver, with one long tone, one short tone and a file that is
// no sound. Completions the engine posts run only while a test pumps the queue, so each test
// decides when they arrive.
class SdlAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before openDevice, because SDL picks its audio driver when audio is
        // initialised.
        audio_test::useDummyAudioDriver();
        audio_test::writeToneWav(longTone, 2.0);
        audio_test::writeToneWav(shortTone, 0.05);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the engine can read it.
        std::ofstream(garbage) << "this is not a sound file";
        engine = std::make_unique<SdlAudioEngine>(queue.poster());
        ASSERT_TRUE(engine->openDevice());
    }

    void TearDown() override { engine.reset(); }

    // Pumps the queue while waiting, so work the engine posts for the main thread gets done.
    // Returns false if the state is not reached within the limit.
    bool waitForState(int id, State state, std::chrono::milliseconds limit = 2s) {
        return queue.pumpUntil([&] { return engine->getState(id) == state; }, limit);
    }

    // Declared ahead of the paths below, whose initialisers call dir.file().
    audio_test::TempDir dir;
    const std::string longTone = dir.file("long.wav");
    const std::string shortTone = dir.file("short.wav");
    const std::string garbage = dir.file("garbage.mp3");
    // The poster handed to the engine keeps a pointer to this queue, so the queue must outlive the
    // engine. TearDown destroys the engine first, and the order of declaration would do the same.
    audio_test::MainThreadQueue queue;
    std::unique_ptr<SdlAudioEngine> engine;
};

TEST_F(SdlAudioEngineTest, PreloadCompletesLaterOnTheMainThreadWithTheFileVerdict) {
    struct Case {
        std::string path;
        bool ok;
    };
    const std::vector<Case> cases = {{longTone, true}, {dir.file("missing.mp3"), false}, {garbage, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        int calls = 0;
        // Starts as the opposite of what is expected, so the comparison below passes only if the
        // callback really wrote its verdict.
        bool result = !c.ok;
        engine->preload(c.path, [&](bool ok) {
            ++calls;
            result = ok;
        });
        EXPECT_EQ(calls, 0) << "a completion must not run inside preload";
        ASSERT_TRUE(queue.pumpUntil([&] { return calls > 0; }));
        // The condition never holds, so this pumps for the full 50 ms and gives a wrongly repeated
        // completion time to show up.
        queue.pumpUntil([] { return false; }, 50ms);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(result, c.ok);
        EXPECT_EQ(engine->isLoaded(c.path), c.ok);
    }
}

TEST_F(SdlAudioEngineTest, PreloadsOfOneFileAllComplete) {
    std::vector<bool> results;
    engine->preload(longTone, [&](bool ok) { results.push_back(ok); });
    // Asked for again before the queue has been pumped, so the first request has not reported yet.
    // Both callbacks must still be called.
    engine->preload(longTone, [&](bool ok) { results.push_back(ok); });
    ASSERT_TRUE(queue.pumpUntil([&] { return results.size() == 2; }));
    engine->preload(longTone, [&](bool ok) { results.push_back(ok); }); // already loaded
    // Even for a file already loaded, the callback waits for the queue and does not run inside
    // preload.
    EXPECT_EQ(results.size(), 2u);
    ASSERT_TRUE(queue.pumpUntil([&] { return results.size() == 3; }));
    EXPECT_EQ(results, (std::vector<bool>{true, true, true}));
}

TEST_F(SdlAudioEngineTest, PlayWithoutPreloadLoadsOnDemandAndIsHeard) {
    audio_test::OutputProbe probe;
    // Silence before anything plays shows that what is heard later comes from the sound under
    // test.
    EXPECT_EQ(probe.peakOfNextBuffers(), 0);

    const int id = engine->play(longTone, true, 1.0f);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    // No preload was made and the queue was not pumped, so play itself must have loaded the file
    // before returning.
    EXPECT_TRUE(engine->isLoaded(longTone));
    EXPECT_TRUE(engine->isPlaying(id));
    // The tone is written with an amplitude of 12000, so at full volume its peak lies far above
    // this threshold.
    EXPECT_GT(probe.peakOfNextBuffers(), 1000);

    EXPECT_EQ(engine->play(dir.file("missing.mp3"), false, 1.0f), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_EQ(engine->play(garbage, false, 1.0f), AudioEngine::INVALID_AUDIO_ID);
    engine->stop(AudioEngine::INVALID_AUDIO_ID);
    engine->stop(id + 1000);
    EXPECT_TRUE(engine->isPlaying(id)) << "stopping an unknown id must leave other sounds alone";
}

TEST_F(SdlAudioEngineTest, AFinishedSoundsIdStaysDeadWhenItsChannelIsReused) {
    const int shortId = engine->play(shortTone, false, 1.0f);
    ASSERT_NE(shortId, AudioEngine::INVALID_AUDIO_ID);
    // The tone lasts 0.05 s, so the default limit of two seconds leaves ample room.
    ASSERT_TRUE(waitForState(shortId, State::NONE)) << "a one-shot sound must end by itself";

    // The first sound is over, so its channel is free to be used again. The new sound must get a
    // new id all the same.
    const int loopId = engine->play(longTone, true, 1.0f);
    ASSERT_NE(loopId, shortId);
    EXPECT_EQ(engine->getState(shortId), State::NONE);
    // Both calls use the dead id. If ids were matched by channel alone, they would stop or silence
    // the looping sound, which the last two checks would show.
    engine->stop(shortId);
    engine->setVolume(shortId, 0.0f);
    EXPECT_TRUE(engine->isPlaying(loopId));
    EXPECT_FLOAT_EQ(engine->getVolume(loopId), 1.0f);
}

TEST_F(SdlAudioEngineTest, APausedEffectResumesWhereItWas) {
    audio_test::OutputProbe probe;
    // Shorter than the pause below: had pausing not held its place, it would be over on resume.
    audio_test::writeToneWav(dir.file("effect.wav"), 0.4);
    const int id = engine->play(dir.file("effect.wav"), false, 1.0f);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);

    engine->pauseAll();
    EXPECT_EQ(engine->getState(id), State::PAUSED);
    EXPECT_EQ(probe.peakOfNextBuffers(), 0);
    std::this_thread::sleep_for(600ms);
    // The 0.6 s that have passed are longer than the whole 0.4 s effect, yet it must not count as
    // finished.
    EXPECT_EQ(engine->getState(id), State::PAUSED);

    engine->resumeAll();
    EXPECT_EQ(engine->getState(id), State::PLAYING);
    EXPECT_GT(probe.peakOfNextBuffers(2), 1000);
    // At most 0.4 s of sound remain, so the end must come well within the default two seconds.
    EXPECT_TRUE(waitForState(id, State::NONE)) << "the resumed effect plays to its end";
}

TEST_F(SdlAudioEngineTest, VolumeZeroSilencesAtOnceAndVolumesAreClamped) {
    audio_test::OutputProbe probe;
    const int id = engine->play(longTone, true, 0.5f);
    EXPECT_FLOAT_EQ(engine->getVolume(id), 0.5f);
    // Heard at half volume first, so the silence checked next can only come from the volume
    // change.
    EXPECT_GT(probe.peakOfNextBuffers(), 1000);

    engine->setVolume(id, 0.0f);
    EXPECT_FLOAT_EQ(engine->getVolume(id), 0.0f);
    EXPECT_EQ(probe.peakOfNextBuffers(), 0);
    EXPECT_TRUE(engine->isPlaying(id)) << "silenced, not stopped";

    // Values outside 0 to 1 are brought to the nearer end: 3.0 reads back as 1.0 and -2.0 as 0.0.
    engine->setVolume(id, 3.0f);
    EXPECT_FLOAT_EQ(engine->getVolume(id), 1.0f);
    engine->setVolume(id, -2.0f);
    EXPECT_FLOAT_EQ(engine->getVolume(id), 0.0f);
    // SDL_mixer takes a negative volume as a question and changes nothing. Passed on as it is,
    // -2.0 would leave the tone at the full volume set just before.
    EXPECT_EQ(probe.peakOfNextBuffers(), 0) << "a negative volume must not leave the old one in place";

    // The looping tone is at volume 0 by now, so anything the probe hears would come from this new
    // sound.
    const int quiet = engine->play(shortTone, false, 0.0f);
    EXPECT_TRUE(engine->isPlaying(quiet));
    EXPECT_EQ(probe.peakOfNextBuffers(1), 0) << "a sound started at volume 0 is silent from its first buffer";
}

TEST_F(SdlAudioEngineTest, StopAllEndsEverySound) {
    audio_test::OutputProbe probe;
    // Looping and one-shot sounds are mixed, and one file plays twice, so stopping must go by
    // sound and not by file.
    const std::vector<int> ids = {engine->play(longTone, true, 1.0f), engine->play(longTone, false, 1.0f),
                                  engine->play(shortTone, true, 1.0f)};
    engine->pauseAll(); // paused sounds are stopped too
    engine->resumeAll();
    engine->stopAll();
    for (int id : ids) {
        EXPECT_EQ(engine->getState(id), State::NONE);
    }
    EXPECT_EQ(probe.peakOfNextBuffers(), 0);
}

// SDL_mixer starts with 8 mixing channels, so 40 sounds at once work only if more are allocated.
// The sounds loop, so none can end by itself during the checks.
TEST_F(SdlAudioEngineTest, ManySoundsAtOnceEachKeepTheirOwnId) {
    std::vector<int> ids;
    for (int i = 0; i < 40; ++i) {
        ids.push_back(engine->play(longTone, true, 0.1f));
    }
    // A set drops duplicates, so equal sizes mean that no id was given out twice.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    for (int id : ids) {
        ASSERT_TRUE(engine->isPlaying(id)) << id;
    }
    engine->stop(ids[7]);
    for (size_t i = 0; i < ids.size(); ++i) {
        // Only the sound at index 7 was stopped; the other 39, all from the same file, must go on.
        EXPECT_EQ(engine->isPlaying(ids[i]), i != 7) << i;
    }
}

TEST_F(SdlAudioEngineTest, EndDropsPreloadsInFlightAndTheEngineStartsOver) {
    int calls = 0;
    // The first file is decoded and its completion waits on the main-thread queue; the second
    // is probably still queued for the worker. Neither may report after end().
    engine->preload(longTone, [&](bool) { ++calls; });
    // Waits up to 2500 times 2 ms, about five seconds, for the worker to post the first
    // completion. It stays in the queue because nothing pumps here.
    for (int i = 0; i < 2500 && queue.pendingCount() == 0; ++i) {
        std::this_thread::sleep_for(2ms); // waiting without pumping
    }
    ASSERT_EQ(queue.pendingCount(), 1u);
    engine->preload(shortTone, [&](bool) { ++calls; });
    const int id = engine->play(shortTone, true, 1.0f);
    engine->end();
    // This does run the completion posted before end(), so the engine has to recognise it as
    // outdated and leave the callback uncalled.
    queue.pumpUntil([] { return false; }, 200ms);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine->getState(id), State::NONE);
    EXPECT_FALSE(engine->isLoaded(longTone)) << "a decode from before end() must not come back";

    bool ok = false;
    engine->preload(shortTone, [&](bool result) { ok = result; });
    // Waits for success, not just for an answer, so a failed load shows up here as a timeout.
    ASSERT_TRUE(queue.pumpUntil([&] { return ok; }));
    // The test does not call openDevice again: preload and play have to work after end() by
    // themselves.
    EXPECT_TRUE(engine->isPlaying(engine->play(longTone, true, 1.0f)));
}

TEST_F(SdlAudioEngineTest, DecodesMp3) {
    if (std::system("command -v lame >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "lame is not installed, so no mp3 can be made here";
    }
    const std::string mp3 = dir.file("tone.mp3");
    // The tone is encoded from the long WAV file; the single quotes keep the shell from splitting
    // the paths.
    ASSERT_EQ(std::system(("lame --quiet '" + longTone + "' '" + mp3 + "'").c_str()), 0);
    bool done = false;
    bool ok = false;
    engine->preload(mp3, [&](bool result) {
        // Set whatever the verdict, so a file that cannot be decoded fails the check on ok at once
        // instead of waiting for the time limit.
        done = true;
        ok = result;
    });
    ASSERT_TRUE(queue.pumpUntil([&] { return done; }));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(engine->isPlaying(engine->play(mp3, false, 1.0f)));
}

} // namespace

namespace {

TEST(InstallSdlAudioEngine, MakesTheSdlEngineTheProcesssEngine) {
    audio_test::useDummyAudioDriver();
    audio_test::MainThreadQueue queue;
    ASSERT_TRUE(floe::installSdlAudioEngine(queue.poster()));
    // The pointer form of dynamic_cast gives null for another engine type, so the test can ask
    // which kind is installed.
    EXPECT_NE(dynamic_cast<SdlAudioEngine*>(&AudioEngine::getInstance()), nullptr);
    // The installed engine's poster points at the local queue, so the engine is taken out before
    // the queue goes.
    AudioEngine::install(nullptr);
    EXPECT_EQ(dynamic_cast<SdlAudioEngine*>(&AudioEngine::getInstance()), nullptr);
}

} // namespace

namespace {

// Long sounds on SDL_mixer's music stream. The engine here streams from a quarter of a second on,
// so the tracks can be short.
class SdlAudioStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio_test::useDummyAudioDriver();
        audio_test::writeToneWav(track, 3.0, 330.0);
        audio_test::writeToneWav(otherTrack, 3.0, 550.0);
        audio_test::writeToneWav(shortTrack, 0.3);
        audio_test::writeToneWav(effect, 0.1);
        // With the limit at 0.25 s, the tracks of 3.0 s and 0.3 s are streamed, while the 0.1 s
        // effect is decoded whole.
        engine = std::make_unique<SdlAudioEngine>(queue.poster(), 0.25);
        ASSERT_TRUE(engine->openDevice());
    }
    void TearDown() override { engine.reset(); }

    audio_test::TempDir dir;
    const std::string track = dir.file("bgm/track.mp3");
    const std::string otherTrack = dir.file("bgm/other.mp3");
    const std::string shortTrack = dir.file("bgm/short.mp3");
    const std::string effect = dir.file("se/effect.mp3");
    audio_test::MainThreadQueue queue;
    std::unique_ptr<SdlAudioEngine> engine;
};

TEST_F(SdlAudioStreamTest, PreloadStreamsLongSoundsDecodesShortOnesAndStillFindsBrokenFiles) {
    // A track whose header promises three seconds and stops there.
    const std::string cutShort = dir.file("bgm/cut.mp3");
    {
        std::ifstream in(track, std::ios::binary);
        // The header written by writeToneWav has 44 bytes, the last four being the length of the
        // data. Forty bytes end just after the word "data", so that length and all samples are
        // missing.
        std::string head(40, '\0');
        in.read(head.data(), 40);
        // The bgm folder exists because SetUp has written the tracks there; a plain ofstream would
        // not create it.
        std::ofstream(cutShort, std::ios::binary) << head;
    }
    std::ofstream(dir.file("bgm/junk.mp3")) << "not a sound";
    struct Case {
        std::string path;
        bool ok;
        bool streamed;
    };
    const std::vector<Case> cases = {{track, true, true},
                                     {effect, true, false},
                                     {dir.file("bgm/junk.mp3"), false, false},
                                     {cutShort, false, false},
                                     {dir.file("bgm/missing.mp3"), false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Empty until the callback runs, which keeps "no answer yet" apart from the answer false.
        std::optional<bool> result;
        engine->preload(c.path, [&](bool ok) { result = ok; });
        ASSERT_TRUE(queue.pumpUntil([&] { return result.has_value(); }));
        EXPECT_EQ(*result, c.ok);
        EXPECT_EQ(engine->isLoaded(c.path), c.ok);
        // A file that failed to load must not be reported as streamed either, whatever its length
        // would have been.
        EXPECT_EQ(engine->isStreamed(c.path), c.streamed);
    }
}

TEST_F(SdlAudioStreamTest, AStreamedTrackTakesItsVolumePausesResumesAndStops) {
    audio_test::OutputProbe probe;
    const int id = engine->play(track, true, 0.5f);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(engine->isStreamed(track));
    // Asks SDL_mixer directly. Sounds on ordinary channels do not count here, so 1 means that the
    // music stream is in use.
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the track is not on the music stream";
    EXPECT_FLOAT_EQ(engine->getVolume(id), 0.5f);
    EXPECT_GT(probe.peakOfNextBuffers(), 1000);

    engine->setVolume(id, 0.0f);
    EXPECT_EQ(probe.peakOfNextBuffers(), 0);
    EXPECT_TRUE(engine->isPlaying(id)) << "silenced, not stopped";
    engine->setVolume(id, 1.0f);
    // The track was only silenced and kept running, so raising the volume makes it audible without
    // another play.
    EXPECT_GT(probe.peakOfNextBuffers(), 1000);

    engine->pauseAll();
    EXPECT_EQ(engine->getState(id), State::PAUSED);
    EXPECT_EQ(probe.peakOfNextBuffers(), 0);
    engine->resumeAll();
    EXPECT_EQ(engine->getState(id), State::PLAYING);
    EXPECT_GT(probe.peakOfNextBuffers(), 1000);
    // Pausing and resuming must bring back the volume set before, not the 0.5 the track started
    // with.
    EXPECT_FLOAT_EQ(engine->getVolume(id), 1.0f);

    engine->stop(id);
    EXPECT_EQ(engine->getState(id), State::NONE);
    EXPECT_EQ(probe.peakOfNextBuffers(), 0);
    engine->setVolume(id, 0.5f); // a stopped track's id reaches nothing
    // An id that no longer plays reports volume 0, so 0.5 here would mean the call had still
    // reached something.
    EXPECT_FLOAT_EQ(engine->getVolume(id), 0.0f);
}

TEST_F(SdlAudioStreamTest, TracksStartedWhileOneStreamsPlayBesideItEachWithItsOwnId) {
    audio_test::OutputProbe probe;
    const int first = engine->play(track, true, 1.0f);
    // SDL_mixer has a single music stream and the first track holds it, so this one has to be
    // played another way.
    const int second = engine->play(otherTrack, true, 1.0f);
    const int again = engine->play(track, true, 1.0f); // the same file twice at once
    for (int id : {first, second, again}) {
        ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
        EXPECT_TRUE(engine->isPlaying(id)) << id;
    }
    // The music stream and the channels have separate volumes, so this must change only the one
    // that carries the second track.
    engine->setVolume(second, 0.0f);
    EXPECT_FLOAT_EQ(engine->getVolume(first), 1.0f) << "a volume reached another track";

    engine->stop(first);
    // Both ids belong to the same file, one on the stream and one beside it, and each has to be
    // stopped by its own id.
    engine->stop(again);
    EXPECT_EQ(engine->getState(first), State::NONE);
    EXPECT_TRUE(engine->isPlaying(second));
    EXPECT_EQ(probe.peakOfNextBuffers(), 0) << "the silenced track is the only one left";
    engine->setVolume(second, 1.0f);
    // The second track was silent but never stopped, so it is heard again as soon as its volume is
    // raised.
    EXPECT_GT(probe.peakOfNextBuffers(), 1000);

    // The stream is free again: the next track takes it while the other plays on.
    const int next = engine->play(track, true, 1.0f);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_TRUE(engine->isPlaying(next));
    EXPECT_TRUE(engine->isPlaying(second));
}

TEST_F(SdlAudioStreamTest, AStreamedSoundPlayedOnceEndsByItselfAndFreesTheStream) {
    const int once = engine->play(shortTrack, false, 1.0f);
    // At 0.3 s the track is just above the limit of 0.25 s, so it is streamed and still ends
    // quickly.
    ASSERT_TRUE(engine->isStreamed(shortTrack));
    ASSERT_TRUE(queue.pumpUntil([&] { return engine->getState(once) == State::NONE; }, 3s));
    engine->stop(once); // over already: nothing to stop
    // Takes the stream the ended sound had. The old id must stay dead although the stream is
    // playing again.
    const int next = engine->play(track, true, 1.0f);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the ended sound kept the stream";
    EXPECT_EQ(engine->getState(once), State::NONE) << "the ended sound's id came back to life";
    EXPECT_TRUE(engine->isPlaying(next));
}

TEST_F(SdlAudioStreamTest, StopAllAndEndReleaseTheStream) {
    audio_test::OutputProbe probe;
    const int music = engine->play(track, true, 1.0f);
    const int beside = engine->play(otherTrack, true, 1.0f);
    // With this one, all ways of playing are covered: a track on the stream, a track beside it and
    // a short decoded effect.
    const int sfx = engine->play(effect, true, 1.0f);
    engine->pauseAll(); // paused sounds are stopped too
    engine->stopAll();
    for (int id : {music, beside, sfx}) {
        EXPECT_EQ(engine->getState(id), State::NONE) << id;
    }
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_EQ(probe.peakOfNextBuffers(), 0);
    // Everything was paused before it was stopped, so a pause still remembered for a stopped sound
    // would show here.
    engine->resumeAll();
    EXPECT_EQ(probe.peakOfNextBuffers(), 0) << "a resume brought a stopped sound back";

    const int playing = engine->play(track, true, 1.0f);
    // Called while the track is streaming, so end() has to let go of the stream and the loaded
    // file together.
    engine->end();
    EXPECT_EQ(engine->getState(playing), State::NONE);
    EXPECT_FALSE(engine->isLoaded(track));
    // The file was unloaded by end(), so this play has to load it again and find the stream free.
    EXPECT_TRUE(engine->isPlaying(engine->play(track, true, 1.0f))) << "the engine did not start over";
}

} // namespace

// A page without threads: the engine starts no loading thread, and preloads are decoded between
// frames (TaskRunner::runSlices), in order, their completions still coming through the poster.
TEST(SdlAudioEngineBetweenFrames, PreloadsLoadOnlyWhenTheFrameGivesThemTime) {
    audio_test::useDummyAudioDriver();
    audio_test::TempDir dir;
    const std::string longTone = dir.file("long.wav");
    const std::string shortTone = dir.file("short.wav");
    audio_test::writeToneWav(longTone, 2.0);
    audio_test::writeToneWav(shortTone, 0.05);
    audio_test::MainThreadQueue queue;
    // Switched before the engine is made, so the engine finds this mode from its construction on.
    floe::TaskRunner::useFrameSlices();
    {
        // The inner block destroys the engine while slice mode is still on and while the queue its
        // poster points at still exists.
        SdlAudioEngine engine(queue.poster());
        ASSERT_TRUE(engine.openDevice());
        std::vector<std::string> done;
        engine.preload(longTone, [&](bool ok) { done.push_back(ok ? "long" : "long failed"); });
        engine.preload(dir.file("missing.wav"),
                       [&](bool ok) { done.push_back(ok ? "missing" : "missing failed"); });
        engine.preload(shortTone, [&](bool ok) { done.push_back(ok ? "short" : "short failed"); });
        // Pumps only the queue and never calls runSlices, so nothing gets decoded however long
        // this waits.
        queue.pumpUntil([] { return false; }, 50ms);
        EXPECT_TRUE(done.empty()) << "nothing may load before the frame runs the slices";
        EXPECT_FALSE(engine.isLoaded(longTone));

        // With one file a frame, three frames or a few more are enough. The cap of 100 ends the
        // loop if a completion never comes.
        for (int frame = 0; frame < 100 && done.size() < 3; ++frame) {
            floe::TaskRunner::runSlices(0); // one file a frame at the least
            // Decoding a file only posts its completion; the callback runs here.
            queue.runPending();
        }
        // The callbacks come in the order of the requests, and the missing file in the middle does
        // not hold up the one after it.
        EXPECT_EQ(done, (std::vector<std::string>{"long", "missing failed", "short"}));
        EXPECT_TRUE(engine.isLoaded(shortTone));

        // A preload queued when the engine ends is dropped with everything else.
        engine.preload(dir.file("again.wav"), [&](bool) { done.push_back("after end"); });
        engine.end();
        // Runs whatever is still queued after end(), so a preload that survived would get its
        // chance to report.
        while (floe::TaskRunner::runSlices(1000) > 0) {
        }
        queue.runPending();
        // The file does not exist, but even a failed load would call the callback and make this 4.
        EXPECT_EQ(done.size(), 3u);
    }
    // The mode belongs to the whole process, so it is set back for the tests that expect threads.
    floe::TaskRunner::useFrameSlices(false);
}
