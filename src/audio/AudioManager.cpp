#include "audio/AudioManager.h"

#include "engine/core/AudioEngine.h"

#include <iterator>
#include <utility>

namespace {

constexpr const char* kFilePaths[] = {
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
constexpr int kFileCount = static_cast<int>(std::size(kFilePaths));

floe::AudioEngine& engine() {
    return floe::AudioEngine::getInstance();
}

} // namespace

AudioManager& AudioManager::getInstance() {
    static AudioManager instance;
    return instance;
}

AudioManager::AudioManager() {
    // Reaching the engine holder here makes it outlive this manager at exit, when the destructor
    // below still needs it.
    engine();
}

AudioManager::~AudioManager() {
    engine().end();
}

void AudioManager::initialize(std::function<void()> callback) {
    onPreloaded = std::move(callback);
    // The callback waits for ten completions of these preloads, not of an earlier round.
    preloadCount = 0;
    for (int type = 0; type < kFileCount; ++type) {
        engine().preload(kFilePaths[type], [this, type](bool ok) { onPreloadFinished(ok, type); });
    }
}

void AudioManager::setPreloadFailureHandler(std::function<void(const char* path)> handler) {
    onPreloadFailed = std::move(handler);
}

void AudioManager::onPreloadFinished(bool ok, int type) {
    if (!ok) {
        // A missing or broken file: not counted, so start-up never goes on; whoever started it hears why.
        if (onPreloadFailed)
            onPreloadFailed(kFilePaths[type]);
        return;
    }
    const int before = preloadCount++;
    if (before >= kFileCount - 1 && onPreloaded) {
        onPreloaded();
    }
}

const char* AudioManager::getFilePath(eAUDIO_TYPE type) {
    // Negative values are refused too: they would read outside the table.
    if (type < 0 || type >= kFileCount) {
        throw 1;
    }
    return kFilePaths[type];
}

void AudioManager::playBgm(eAUDIO_TYPE type) {
    if (currentBgm != AUDIO_NONE) {
        engine().stop(bgmAudioId);
    }
    currentBgm = type;
    bgmAudioId = engine().play(getFilePath(type), true, 1.0f);
    engine().setVolume(bgmAudioId, volume);
}

void AudioManager::playSe(eAUDIO_TYPE type) {
    const int id = engine().play(getFilePath(type), false, 1.0f);
    engine().setVolume(id, volume);
}

void AudioManager::stopBgm() {
    engine().stop(bgmAudioId);
    currentBgm = AUDIO_NONE;
    bgmAudioId = -1;
}

void AudioManager::stopAll() {
    engine().stopAll();
    currentBgm = AUDIO_NONE;
    bgmAudioId = -1;
}

void AudioManager::pauseAll() {
    engine().pauseAll();
}

void AudioManager::resumeAll() {
    engine().resumeAll();
}

void AudioManager::setVolume(float v) {
    volume = v;
    if (bgmAudioId != -1) {
        engine().setVolume(bgmAudioId, v);
    }
}
