/*
 * Keeps the process's one installed audio engine and supplies a silent one that only does the
 * bookkeeping of looping sounds. getInstance creates the silent engine on first use, and install
 * ends the current engine before putting another in its place. Preload results travel through the
 * poster, by default into the scheduler's queue, which the director runs at the start of a frame.
 */
#include "engine/core/AudioEngine.h"

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace floe {

namespace {

class SilentAudioEngine final : public AudioEngine {
public:
    explicit SilentAudioEngine(MainThreadPoster poster) : mPoster(std::move(poster)) {}

    void preload(const std::string& assetPath, PreloadCallback completion) override {
        const bool ok = FileUtils::getInstance().isFileExist(assetPath);
        if (completion) {
            // The file check is made at the call and its result carried along, so a file that
            // appears before the completion runs is still reported as missing.
            mPoster([completion = std::move(completion), ok] { completion(ok); });
        }
    }

    int play(const std::string& assetPath, bool loop, float volume) override {
        if (!FileUtils::getInstance().isFileExist(assetPath)) {
            return INVALID_AUDIO_ID;
        }
        const int id = mNextId++;
        // A one-shot uses up an id but gets no entry, so getState answers NONE for it at once.
        if (loop) {
            mSounds[id] = Sound{std::clamp(volume, 0.0f, 1.0f), false};
        }
        return id;
    }

    void stop(int audioId) override { mSounds.erase(audioId); }
    void stopAll() override { mSounds.clear(); }

    // Marks only the sounds present now; a loop started afterwards plays even though the others
    // are paused.
    void pauseAll() override {
        for (auto& [id, sound] : mSounds) {
            sound.paused = true;
        }
    }

    void resumeAll() override {
        for (auto& [id, sound] : mSounds) {
            sound.paused = false;
        }
    }

    void setVolume(int audioId, float volume) override {
        if (auto it = mSounds.find(audioId); it != mSounds.end()) {
            it->second.volume = std::clamp(volume, 0.0f, 1.0f);
        }
    }

    float getVolume(int audioId) const override {
        auto it = mSounds.find(audioId);
        return it == mSounds.end() ? 0.0f : it->second.volume;
    }

    AudioState getState(int audioId) const override {
        auto it = mSounds.find(audioId);
        if (it == mSounds.end()) {
            return AudioState::NONE;
        }
        return it->second.paused ? AudioState::PAUSED : AudioState::PLAYING;
    }

    // mNextId keeps counting, so an id from before end() can't come to mean a later sound.
    void end() override { mSounds.clear(); }

private:
    struct Sound {
        float volume;
        bool paused;
    };
    MainThreadPoster mPoster;
    std::unordered_map<int, Sound> mSounds;
    int mNextId = 0;
};

std::unique_ptr<AudioEngine>& installedEngine() {
    // Never destroyed: managers that end the engine from their own destructors at exit must still
    // find it.
    static auto* engine = new std::unique_ptr<AudioEngine>();
    return *engine;
}

} // namespace

MainThreadPoster defaultMainThreadPoster() {
    // The director is looked up when something is posted, not when the poster is made.
    return [](std::function<void()> fn) {
        Director::getInstance().getScheduler().performFunctionInMainThread(std::move(fn));
    };
}

AudioEngine& AudioEngine::getInstance() {
    auto& engine = installedEngine();
    if (!engine) {
        engine = createSilentAudioEngine();
    }
    return *engine;
}

void AudioEngine::install(std::unique_ptr<AudioEngine> engine) {
    auto& current = installedEngine();
    if (current) {
        // The old engine is still the installed one while it ends; the assignment below then
        // destroys it.
        current->end();
    }
    current = engine ? std::move(engine) : createSilentAudioEngine();
}

std::unique_ptr<AudioEngine> createSilentAudioEngine(MainThreadPoster poster) {
    return std::make_unique<SilentAudioEngine>(std::move(poster));
}

} // namespace floe
