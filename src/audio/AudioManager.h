#pragma once
// The game's sounds: two looping background tracks and eight effects, played through the engine's
// audio engine. Keeps track of the one background track that may play at a time, preloads every
// file at start-up and reports when all of them are ready. Main thread only.

#include <functional>

class AudioManager {
public:
    enum eAUDIO_TYPE {
        BGM_TITLE = 0,
        BGM_PUZZLE = 1,
        SE_BTN = 2,
        SE_SLIP = 3,
        SE_COLLIDE = 4,
        SE_JUMP = 5,
        SE_ROCK_MOVE = 6,
        SE_ICE_BREAK = 7,
        SE_GAME_CLEAR = 8,
        SE_GAME_FAIL = 9,
        AUDIO_NONE = 10,
    };

    static AudioManager& getInstance();

    // The game uses the one instance of getInstance(); a separate instance is for tests.
    AudioManager();
    // Ends the audio engine, releasing every sound it holds.
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Keeps the callback (dropping any earlier one), starts counting from zero and preloads all ten
    // files in type order. The callback runs on the tenth successful completion; failed preloads
    // are not counted.
    void initialize(std::function<void()> callback);
    // Called once for every preload that fails, with the file's asset path. Such a file means a
    // broken install: the callback of initialize() will never run, so the start-up has to say so.
    void setPreloadFailureHandler(std::function<void(const char* path)> handler);

    // The asset path of a sound; throws 1 for a type that names no file.
    static const char* getFilePath(eAUDIO_TYPE type);

    // Stops the background track that is playing, if any, then starts the given one looping. Throws
    // 1 for a type that names no file (after the old track was stopped and currentBgm set).
    void playBgm(eAUDIO_TYPE type);
    // Plays an effect once. Throws 1 for a type that names no file.
    void playSe(eAUDIO_TYPE type);
    void stopBgm();
    void stopAll();
    void pauseAll();
    void resumeAll();

    // The volume of every sound started from now on, and at once of the background track.
    void setVolume(float volume);
    float getVolume() const { return volume; }

    eAUDIO_TYPE getCurrentBgm() const { return currentBgm; }
    int getBgmAudioId() const { return bgmAudioId; }
    int getPreloadCount() const { return preloadCount; }

private:
    void onPreloadFinished(bool ok, int type);

    std::function<void()> onPreloaded;
    std::function<void(const char*)> onPreloadFailed;
    int preloadCount = 0;
    eAUDIO_TYPE currentBgm = AUDIO_NONE;
    int bgmAudioId = -1;
    float volume = 0.5f;
};
