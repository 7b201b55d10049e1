#include "engine/audio/SdlAudioEngine.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace floe {

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kInitialMixChannels = 16;
constexpr int kMaxMixChannels = 256;

int toMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Decodes a whole file into the device's format; logs why when it cannot. Safe on any thread while
// the device is open.
std::shared_ptr<Mix_Chunk> decodeFile(const std::string& fullPath) {
    SDL_RWops* file = SDL_RWFromFile(fullPath.c_str(), "rb");
    if (file == nullptr) {
        SDL_Log("audio: cannot open %s: %s", fullPath.c_str(), SDL_GetError());
        return nullptr;
    }
    std::shared_ptr<Mix_Chunk> chunk(Mix_LoadWAV_RW(file, 1), Mix_FreeChunk);
    if (!chunk) {
        SDL_Log("audio: cannot decode %s: %s", fullPath.c_str(), Mix_GetError());
        return nullptr;
    }
    return chunk;
}

} // namespace

SdlAudioEngine::SdlAudioEngine(MainThreadPoster poster) : mPoster(std::move(poster)) {
    mWorker = std::thread([this] { workerLoop(); });
}

SdlAudioEngine::~SdlAudioEngine() {
    end();
    {
        std::lock_guard lock(mQueueMutex);
        mStopping = true;
    }
    mQueueChanged.notify_all();
    mWorker.join();
}

bool SdlAudioEngine::openDevice() {
    if (mOpen) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("audio: no audio subsystem: %s", SDL_GetError());
        return false;
    }
    // mp3 support is what the game needs; other formats SDL_mixer decodes without Mix_Init.
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
        SDL_Log("audio: cannot open the sound device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const int channels = Mix_AllocateChannels(kInitialMixChannels);
    mChannelOwner.assign(static_cast<size_t>(channels), INVALID_AUDIO_ID);
    mOpen = true;
    return true;
}

void SdlAudioEngine::closeDevice() {
    if (!mOpen) {
        return;
    }
    Mix_HaltChannel(-1);
    mChunks.clear(); // frees every chunk while the mixer still knows them
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mChannelOwner.clear();
    mOpen = false;
}

void SdlAudioEngine::preload(const std::string& assetPath, PreloadCallback completion) {
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(assetPath);
    auto complete = [this, &completion](bool ok) {
        if (completion) {
            mPoster([completion = std::move(completion), ok] { completion(ok); });
        }
    };
    if (!openDevice()) {
        complete(false);
        return;
    }
    if (mChunks.count(fullPath) != 0) {
        complete(true);
        return;
    }
    auto& waiting = mWaiting[fullPath];
    waiting.push_back(std::move(completion));
    if (waiting.size() > 1) {
        return; // the file is already on its way; this completion rides along
    }
    {
        std::lock_guard lock(mQueueMutex);
        mQueue.push_back(Job{fullPath, mGeneration});
        BackgroundWork::begin(); // ends once the result is queued for the main thread
    }
    mQueueChanged.notify_one();
}

void SdlAudioEngine::workerLoop() {
    std::unique_lock lock(mQueueMutex);
    for (;;) {
        mQueueChanged.wait(lock, [this] { return mStopping || !mQueue.empty(); });
        if (mStopping) {
            SDL_TLSCleanup(); // SDL keeps its error text per thread; this thread is not SDL's own
            return;
        }
        Job job = std::move(mQueue.front());
        mQueue.pop_front();
        mWorkerBusy = true;
        lock.unlock();

        ChunkPtr chunk = decodeFile(job.fullPath);
        std::weak_ptr<char> alive = mAliveToken;
        mPoster([this, alive, job, chunk] {
            if (alive.lock()) {
                finishPreload(job.fullPath, chunk, job.generation);
            }
        });
        BackgroundWork::end();

        lock.lock();
        mWorkerBusy = false;
        mQueueChanged.notify_all();
    }
}

void SdlAudioEngine::finishPreload(const std::string& fullPath, ChunkPtr chunk, unsigned generation) {
    if (generation != mGeneration) {
        return; // ended since; the completion was dropped with everything else
    }
    if (chunk && mChunks.count(fullPath) == 0) {
        mChunks.emplace(fullPath, std::move(chunk));
    }
    // A play may have loaded the file on the main thread meanwhile; either way it is ready now.
    const bool ok = mChunks.count(fullPath) != 0;
    auto node = mWaiting.extract(fullPath);
    if (node.empty()) {
        return;
    }
    for (auto& completion : node.mapped()) {
        if (completion) {
            completion(ok);
        }
    }
}

SdlAudioEngine::ChunkPtr SdlAudioEngine::loadNow(const std::string& fullPath) {
    if (auto it = mChunks.find(fullPath); it != mChunks.end()) {
        return it->second;
    }
    ChunkPtr chunk = decodeFile(fullPath);
    if (!chunk) {
        return nullptr;
    }
    mChunks.emplace(fullPath, chunk);
    return chunk;
}

int SdlAudioEngine::acquireChannel() {
    const int count = static_cast<int>(mChannelOwner.size());
    for (int channel = 0; channel < count; ++channel) {
        // Paused channels count as playing, so a paused sound keeps its channel.
        if (Mix_Playing(channel) == 0) {
            return channel;
        }
    }
    if (count >= kMaxMixChannels) {
        return -1;
    }
    const int grown = Mix_AllocateChannels(std::min(count * 2, kMaxMixChannels));
    mChannelOwner.resize(static_cast<size_t>(grown), INVALID_AUDIO_ID);
    return grown > count ? count : -1;
}

int SdlAudioEngine::play(const std::string& assetPath, bool loop, float volume) {
    if (!openDevice()) {
        return INVALID_AUDIO_ID;
    }
    ChunkPtr chunk = loadNow(FileUtils::getInstance().fullPathForFilename(assetPath));
    if (!chunk) {
        return INVALID_AUDIO_ID;
    }
    const int channel = acquireChannel();
    if (channel < 0) {
        SDL_Log("audio: all %d channels are busy", kMaxMixChannels);
        return INVALID_AUDIO_ID;
    }
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    // The volume goes on before the sound starts, so not one buffer plays at the channel's old volume.
    Mix_Volume(channel, toMixVolume(clamped));
    if (Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0) < 0) {
        SDL_Log("audio: cannot play %s: %s", assetPath.c_str(), Mix_GetError());
        return INVALID_AUDIO_ID;
    }
    int& owner = mChannelOwner[static_cast<size_t>(channel)];
    mSounds.erase(owner); // the sound that had this channel before has finished
    const int id = mNextId++;
    owner = id;
    mSounds[id] = Sound{channel, clamped};
    return id;
}

int SdlAudioEngine::liveChannel(int audioId) const {
    if (!mOpen) {
        return -1;
    }
    auto it = mSounds.find(audioId);
    if (it == mSounds.end()) {
        return -1;
    }
    const int channel = it->second.channel;
    if (mChannelOwner[static_cast<size_t>(channel)] != audioId || Mix_Playing(channel) == 0) {
        return -1;
    }
    return channel;
}

void SdlAudioEngine::stop(int audioId) {
    const int channel = liveChannel(audioId);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        mChannelOwner[static_cast<size_t>(channel)] = INVALID_AUDIO_ID;
    }
    mSounds.erase(audioId);
}

void SdlAudioEngine::stopAll() {
    if (mOpen) {
        Mix_HaltChannel(-1);
    }
    mSounds.clear();
    std::fill(mChannelOwner.begin(), mChannelOwner.end(), INVALID_AUDIO_ID);
}

void SdlAudioEngine::pauseAll() {
    if (mOpen) {
        Mix_Pause(-1);
    }
}

void SdlAudioEngine::resumeAll() {
    if (mOpen) {
        Mix_Resume(-1);
    }
}

void SdlAudioEngine::setVolume(int audioId, float volume) {
    const int channel = liveChannel(audioId);
    if (channel < 0) {
        return;
    }
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    Mix_Volume(channel, toMixVolume(clamped));
    mSounds[audioId].volume = clamped;
}

float SdlAudioEngine::getVolume(int audioId) const {
    return liveChannel(audioId) < 0 ? 0.0f : mSounds.at(audioId).volume;
}

AudioEngine::AudioState SdlAudioEngine::getState(int audioId) const {
    const int channel = liveChannel(audioId);
    if (channel < 0) {
        return AudioState::NONE;
    }
    return Mix_Paused(channel) != 0 ? AudioState::PAUSED : AudioState::PLAYING;
}

void SdlAudioEngine::end() {
    ++mGeneration;
    {
        // Drop queued decodes and wait for the one in flight: it decodes into the device's format,
        // so the device must stay open until it is done.
        std::unique_lock lock(mQueueMutex);
        for (size_t i = 0; i < mQueue.size(); ++i)
            BackgroundWork::end();
        mQueue.clear();
        mQueueChanged.wait(lock, [this] { return !mWorkerBusy; });
    }
    mWaiting.clear();
    mSounds.clear();
    closeDevice();
}

bool SdlAudioEngine::isLoaded(const std::string& assetPath) const {
    return mChunks.count(FileUtils::getInstance().fullPathForFilename(assetPath)) != 0;
}

bool installSdlAudioEngine(MainThreadPoster poster) {
    auto engine = std::make_unique<SdlAudioEngine>(std::move(poster));
    if (!engine->openDevice()) {
        return false;
    }
    AudioEngine::install(std::move(engine));
    return true;
}

} // namespace floe
