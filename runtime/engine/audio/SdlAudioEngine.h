#pragma once
// The audio engine on SDL_mixer.
//
// Long sounds (background tracks) are streamed: SDL_mixer's one music stream (Mix_Music) decodes
// them while they play, so a minute of track costs a decoder and an open file instead of about
// 10 MB of decoded stereo 44.1 kHz samples, and preloading one only opens and checks the file. Short
// sounds (effects) are decoded whole into a Mix_Chunk and played on a mixer channel, so they start
// at once and any number may overlap. Which is which follows the sound's length, read when it is
// first loaded; ids, pause, resume, volume and state work the same way for both.
//
// There is one music stream: a long sound started while another still plays on it is decoded whole
// and played on a channel instead, so two tracks may still overlap for a moment (the game stops one
// before it starts the next, which never needs this).
//
// Preloads are loaded in order on one worker thread (between frames, one file a slice, where there
// are no threads: floe::TaskRunner); their completions go back to the main thread through the
// poster. The device is opened (SDL audio subsystem, Mix_OpenAudio) on first use and
// closed by end(); it is opened again if the engine is used after that.

#include "engine/core/AudioEngine.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace floe {

class SdlAudioEngine final : public AudioEngine {
public:
    // Sounds at least this long are streamed.
    static constexpr double kStreamFromSeconds = 10.0;

    explicit SdlAudioEngine(MainThreadPoster poster = defaultMainThreadPoster(),
                            double streamFromSeconds = kStreamFromSeconds);
    ~SdlAudioEngine() override;
    SdlAudioEngine(const SdlAudioEngine&) = delete;
    SdlAudioEngine& operator=(const SdlAudioEngine&) = delete;

    // Opens the sound device unless it is open; false (with SDL's reason logged) when there is none.
    bool openDevice();

    void preload(const std::string& assetPath, PreloadCallback completion) override;
    int play(const std::string& assetPath, bool loop, float volume) override;
    void stop(int audioId) override;
    void stopAll() override;
    void pauseAll() override;
    void resumeAll() override;
    void setVolume(int audioId, float volume) override;
    float getVolume(int audioId) const override;
    AudioState getState(int audioId) const override;
    void end() override;

    // Whether the file is loaded: decoded and held in memory, or open to be streamed.
    bool isLoaded(const std::string& assetPath) const;
    // Whether the file is loaded to be streamed.
    bool isStreamed(const std::string& assetPath) const;

private:
    using ChunkPtr = std::shared_ptr<Mix_Chunk>;
    using MusicPtr = std::shared_ptr<_Mix_Music>;
    // A loaded file: exactly one of the two is set.
    struct Loaded {
        ChunkPtr chunk;
        MusicPtr music;
        explicit operator bool() const { return chunk || music; }
    };
    struct Job {
        std::string fullPath;
        unsigned generation;
    };
    static constexpr int kMusicStream = -1; // Sound::channel of the sound on the music stream
    struct Sound {
        int channel; // mixer channel, or kMusicStream
        float volume;
        // A long sound decoded whole to play beside the one on the music stream; freed with the sound.
        ChunkPtr ownChunk;
    };

    Loaded load(const std::string& fullPath) const;
    void workerLoop();
    // Loads the job's file and posts the result (either mode).
    void runJob(const Job& job);
    void loadQueuedBetweenFrames();
    void finishPreload(const std::string& fullPath, Loaded loaded, unsigned generation);
    Loaded loadNow(const std::string& fullPath);
    int acquireChannel();
    int startOnChannel(const std::string& assetPath, ChunkPtr chunk, bool ownChunk, bool loop, float volume);
    int startOnMusicStream(const std::string& assetPath, MusicPtr music, bool loop, float volume);
    // The sound of a playing (or paused) id, or nullptr when the id is unknown, stopped or over.
    const Sound* liveSound(int audioId) const;
    void closeDevice();

    MainThreadPoster mPoster;
    const double mStreamFromSeconds;
    // Posted completions hold a weak reference to this; an expired one means the engine is gone.
    std::shared_ptr<char> mAliveToken = std::make_shared<char>();

    // Main thread only.
    bool mOpen = false;
    unsigned mGeneration = 0; // bumped by end(): completions of older preloads are dropped
    std::unordered_map<std::string, Loaded> mLoaded;
    std::unordered_map<std::string, std::vector<PreloadCallback>> mWaiting;
    std::unordered_map<int, Sound> mSounds;
    std::vector<int> mChannelOwner;     // id playing on each channel, or INVALID_AUDIO_ID
    int mMusicOwner = INVALID_AUDIO_ID; // id last started on the music stream
    MusicPtr mMusicPlaying;             // what the music stream plays; kept alive meanwhile
    int mNextId = 0;

    // Shared with the loading worker.
    std::mutex mQueueMutex;
    std::condition_variable mQueueChanged;
    std::deque<Job> mQueue;
    bool mWorkerBusy = false;
    bool mStopping = false;
    std::thread mWorker;         // none where tasks run between frames
    bool mSlicedLoading = false; // a task between frames works through the queue
};

// Installs an SDL_mixer engine as the process's audio engine. Returns false and keeps the current
// (silent) engine when no sound device can be opened. SDL's audio subsystem is initialised here, so
// the host's SDL_Init needs no audio flag.
bool installSdlAudioEngine(MainThreadPoster poster = defaultMainThreadPoster());

} // namespace floe
