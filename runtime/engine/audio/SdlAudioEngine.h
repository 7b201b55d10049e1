#pragma once
// The audio engine on SDL_mixer.
//
// Every sound, background tracks included, is decoded whole into a Mix_Chunk and played on a mixer
// channel. SDL_mixer streams only one Mix_Music at a time and controls it through a separate set of
// calls; with chunks on channels, pause, resume, volume and state work the same way for every id,
// two tracks may overlap for a moment without special cases, and a preloaded track starts without
// decoding anything on the mixer thread. The cost is memory: about 10 MB per minute of stereo
// 44.1 kHz audio, which the game's two looping tracks and short effects can afford.
//
// Preloads are decoded in order on one worker thread; their completions go back to the main thread
// through the poster. The device is opened (SDL audio subsystem, Mix_OpenAudio) on first use and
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

namespace floe {

class SdlAudioEngine final : public AudioEngine {
public:
    explicit SdlAudioEngine(MainThreadPoster poster = defaultMainThreadPoster());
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

    // Whether the file is decoded and held in memory.
    bool isLoaded(const std::string& assetPath) const;

private:
    using ChunkPtr = std::shared_ptr<Mix_Chunk>;
    struct Job {
        std::string fullPath;
        unsigned generation;
    };
    struct Sound {
        int channel;
        float volume;
    };

    void workerLoop();
    void finishPreload(const std::string& fullPath, ChunkPtr chunk, unsigned generation);
    ChunkPtr loadNow(const std::string& fullPath);
    int acquireChannel();
    int liveChannel(int audioId) const;
    void closeDevice();

    MainThreadPoster mPoster;
    // Posted completions hold a weak reference to this; an expired one means the engine is gone.
    std::shared_ptr<char> mAliveToken = std::make_shared<char>();

    // Main thread only.
    bool mOpen = false;
    unsigned mGeneration = 0; // bumped by end(): completions of older preloads are dropped
    std::unordered_map<std::string, ChunkPtr> mChunks;
    std::unordered_map<std::string, std::vector<PreloadCallback>> mWaiting;
    std::unordered_map<int, Sound> mSounds;
    std::vector<int> mChannelOwner; // id playing on each channel, or INVALID_AUDIO_ID
    int mNextId = 0;

    // Shared with the decoding worker.
    std::mutex mQueueMutex;
    std::condition_variable mQueueChanged;
    std::deque<Job> mQueue;
    bool mWorkerBusy = false;
    bool mStopping = false;
    std::thread mWorker;
};

// Installs an SDL_mixer engine as the process's audio engine. Returns false and keeps the current
// (silent) engine when no sound device can be opened. SDL's audio subsystem is initialised here, so
// the host's SDL_Init needs no audio flag.
bool installSdlAudioEngine(MainThreadPoster poster = defaultMainThreadPoster());

} // namespace floe
