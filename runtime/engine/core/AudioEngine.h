#pragma once
// The engine's audio interface: sounds are named by asset path and, once started, by an integer id.
// One engine is installed per process; until a real one is installed a silent engine stands in, so
// game logic runs headless without a sound device. All calls come from the main thread; preload
// completions are delivered back on the main thread.

#include <functional>
#include <memory>
#include <string>

namespace floe {

// Hands a function to the main thread's run-queue. Engines take one so tests can pump completions
// themselves; the default goes through the director's scheduler.
using MainThreadPoster = std::function<void(std::function<void()>)>;
MainThreadPoster defaultMainThreadPoster();

class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    // NONE: the id is unknown, was stopped or has finished playing.
    enum class AudioState { NONE, PLAYING, PAUSED };

    using PreloadCallback = std::function<void(bool ok)>;

    virtual ~AudioEngine() = default;

    // Loads the file ahead of its first play: into memory, or, for a sound an engine streams, as
    // far as opening and checking it. The completion runs once, later, on the main thread (never
    // inside this call), with ok = false when the file is missing or cannot be decoded. Preloading
    // a file that is already loaded completes with true.
    virtual void preload(const std::string& assetPath, PreloadCallback completion) = 0;

    // Starts the file (loading it now if it was not preloaded) with volume in [0, 1]; a looping sound
    // plays until stopped. Returns the sound's id, or INVALID_AUDIO_ID when it cannot be played.
    virtual int play(const std::string& assetPath, bool loop = false, float volume = 1.0f) = 0;

    // Stopping INVALID_AUDIO_ID or an unknown or finished id does nothing.
    virtual void stop(int audioId) = 0;
    virtual void stopAll() = 0;
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;

    // Volumes are clamped to [0, 1]. Unknown ids are ignored; getVolume of one returns 0.
    virtual void setVolume(int audioId, float volume) = 0;
    virtual float getVolume(int audioId) const = 0;
    virtual AudioState getState(int audioId) const = 0;
    bool isPlaying(int audioId) const { return getState(audioId) == AudioState::PLAYING; }

    // Stops everything and releases every loaded sound; completions of preloads still in flight
    // are dropped. The engine may be used again afterwards and then starts over.
    virtual void end() = 0;

    // The installed engine (the silent one until something else is installed).
    static AudioEngine& getInstance();
    // Replaces the installed engine; the previous one is ended and destroyed. nullptr reinstalls a
    // silent engine.
    static void install(std::unique_ptr<AudioEngine> engine);
};

// An engine that makes no sound but checks files as a real one would: preload completes with
// ok = the asset exists, play returns an id only for existing files. Looping sounds keep their id
// until stopped; one-shot sounds have no length and are over as soon as they start.
std::unique_ptr<AudioEngine> createSilentAudioEngine(MainThreadPoster poster = defaultMainThreadPoster());

} // namespace floe
