#include "engine/audio/SdlAudioEngine.h"

#include "engine/core/BackgroundWork.h"
#include "engine/core/FileUtils.h"
#include "engine/core/TaskRunner.h"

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
    // Closed here rather than by SDL_mixer, which leaves a file of a few bytes open when it fails.
    std::shared_ptr<Mix_Chunk> chunk(Mix_LoadWAV_RW(file, 0), Mix_FreeChunk);
    if (!chunk) {
        SDL_Log("audio: cannot decode %s: %s", fullPath.c_str(), Mix_GetError());
    }
    SDL_RWclose(file);
    return chunk;
}

// Opens a file for streaming: reads its header and what the decoder needs to know its length, and
// keeps the file open. Formats are told apart by their content, as for chunks. Quiet when it cannot:
// the file is then tried as a chunk, which says why it fails. Safe on any thread while the device
// is open.
std::shared_ptr<Mix_Music> openMusic(const std::string& fullPath) {
    SDL_RWops* file = SDL_RWFromFile(fullPath.c_str(), "rb");
    if (file == nullptr) {
        return nullptr;
    }
    // Owns the file from here on, whether it succeeds or not.
    return std::shared_ptr<Mix_Music>(Mix_LoadMUS_RW(file, 1), Mix_FreeMusic);
}

} // namespace

SdlAudioEngine::SdlAudioEngine(MainThreadPoster poster, double streamFromSeconds)
    : mPoster(std::move(poster)), mStreamFromSeconds(streamFromSeconds) {
    // Without threads the queue is worked through between frames instead (loadQueuedBetweenFrames).
    if (!TaskRunner::usesFrameSlices())
        mWorker = std::thread([this] { workerLoop(); });
}

SdlAudioEngine::~SdlAudioEngine() {
    end();
    {
        std::lock_guard lock(mQueueMutex);
        mStopping = true;
    }
    mQueueChanged.notify_all();
    if (mWorker.joinable())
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
    // Everything stops before anything it plays is freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    mSounds.clear();
    mMusicOwner = INVALID_AUDIO_ID;
    mMusicPlaying.reset();
    mLoaded.clear(); // frees every sound while the mixer still knows them
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mChannelOwner.clear();
    mOpen = false;
}

// A file that opens as music is streamed when it is long enough and its length is known; anything
// else is decoded whole (formats only the chunk loader reads included), as every sound once was.
SdlAudioEngine::Loaded SdlAudioEngine::load(const std::string& fullPath) const {
    Loaded loaded;
    if (MusicPtr music = openMusic(fullPath); music && Mix_MusicDuration(music.get()) >= mStreamFromSeconds) {
        loaded.music = std::move(music);
        return loaded;
    }
    loaded.chunk = decodeFile(fullPath);
    return loaded;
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
    if (mLoaded.count(fullPath) != 0) {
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
    if (!mWorker.joinable())
        loadQueuedBetweenFrames();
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

        runJob(job);

        lock.lock();
        mWorkerBusy = false;
        mQueueChanged.notify_all();
    }
}

void SdlAudioEngine::runJob(const Job& job) {
    Loaded loaded = load(job.fullPath);
    std::weak_ptr<char> alive = mAliveToken;
    mPoster([this, alive, job, loaded] {
        if (alive.lock()) {
            finishPreload(job.fullPath, loaded, job.generation);
        }
    });
    BackgroundWork::end();
}

// One file a slice, in the order they were asked for; the results come back through the poster on
// a later frame, as a thread's do. end() empties the queue, which ends the task.
void SdlAudioEngine::loadQueuedBetweenFrames() {
    if (mSlicedLoading)
        return;
    mSlicedLoading = true;
    const std::weak_ptr<char> alive = mAliveToken;
    TaskRunner::start([this, alive] {
        if (!alive.lock())
            return false; // the engine is gone, and its queue with it
        if (!mQueue.empty()) {
            Job job = std::move(mQueue.front());
            mQueue.pop_front();
            runJob(job);
        }
        mSlicedLoading = !mQueue.empty();
        return mSlicedLoading;
    });
}

void SdlAudioEngine::finishPreload(const std::string& fullPath, Loaded loaded, unsigned generation) {
    if (generation != mGeneration) {
        return; // ended since; the completion was dropped with everything else
    }
    if (loaded && mLoaded.count(fullPath) == 0) {
        mLoaded.emplace(fullPath, std::move(loaded));
    }
    // A play may have loaded the file on the main thread meanwhile; either way it is ready now.
    const bool ok = mLoaded.count(fullPath) != 0;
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

SdlAudioEngine::Loaded SdlAudioEngine::loadNow(const std::string& fullPath) {
    if (auto it = mLoaded.find(fullPath); it != mLoaded.end()) {
        return it->second;
    }
    Loaded loaded = load(fullPath);
    if (loaded) {
        mLoaded.emplace(fullPath, loaded);
    }
    return loaded;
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
    const std::string fullPath = FileUtils::getInstance().fullPathForFilename(assetPath);
    Loaded loaded = loadNow(fullPath);
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    if (loaded.chunk) {
        return startOnChannel(assetPath, std::move(loaded.chunk), false, loop, clamped);
    }
    if (!loaded.music) {
        return INVALID_AUDIO_ID;
    }
    if (liveSound(mMusicOwner) == nullptr) {
        return startOnMusicStream(assetPath, std::move(loaded.music), loop, clamped);
    }
    // The stream is taken: this one plays beside it, decoded whole for as long as it plays.
    ChunkPtr whole = decodeFile(fullPath);
    if (!whole) {
        return INVALID_AUDIO_ID;
    }
    return startOnChannel(assetPath, std::move(whole), true, loop, clamped);
}

int SdlAudioEngine::startOnChannel(const std::string& assetPath, ChunkPtr chunk, bool ownChunk, bool loop,
                                   float volume) {
    const int channel = acquireChannel();
    if (channel < 0) {
        SDL_Log("audio: all %d channels are busy", kMaxMixChannels);
        return INVALID_AUDIO_ID;
    }
    // The volume goes on before the sound starts, so not one buffer plays at the channel's old volume.
    Mix_Volume(channel, toMixVolume(volume));
    if (Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0) < 0) {
        SDL_Log("audio: cannot play %s: %s", assetPath.c_str(), Mix_GetError());
        return INVALID_AUDIO_ID;
    }
    int& owner = mChannelOwner[static_cast<size_t>(channel)];
    mSounds.erase(owner); // the sound that had this channel before has finished
    const int id = mNextId++;
    owner = id;
    mSounds[id] = Sound{channel, volume, ownChunk ? std::move(chunk) : nullptr};
    return id;
}

int SdlAudioEngine::startOnMusicStream(const std::string& assetPath, MusicPtr music, bool loop,
                                       float volume) {
    // Set first, as for a channel: the stream starts at the volume last set for it.
    Mix_VolumeMusic(toMixVolume(volume));
    // Loops: -1 is for ever, 0 plays the track once.
    if (Mix_PlayMusic(music.get(), loop ? -1 : 0) < 0) {
        SDL_Log("audio: cannot play %s: %s", assetPath.c_str(), Mix_GetError());
        return INVALID_AUDIO_ID;
    }
    mSounds.erase(mMusicOwner); // the sound that had the stream before has finished
    const int id = mNextId++;
    mMusicOwner = id;
    mMusicPlaying = std::move(music);
    mSounds[id] = Sound{kMusicStream, volume, nullptr};
    return id;
}

const SdlAudioEngine::Sound* SdlAudioEngine::liveSound(int audioId) const {
    if (!mOpen) {
        return nullptr;
    }
    auto it = mSounds.find(audioId);
    if (it == mSounds.end()) {
        return nullptr;
    }
    const int channel = it->second.channel;
    if (channel == kMusicStream) {
        // Paused music counts as playing, as a paused channel does.
        return mMusicOwner == audioId && Mix_PlayingMusic() != 0 ? &it->second : nullptr;
    }
    if (mChannelOwner[static_cast<size_t>(channel)] != audioId || Mix_Playing(channel) == 0) {
        return nullptr;
    }
    return &it->second;
}

void SdlAudioEngine::stop(int audioId) {
    if (const Sound* sound = liveSound(audioId)) {
        if (sound->channel == kMusicStream) {
            Mix_HaltMusic();
            mMusicOwner = INVALID_AUDIO_ID;
            mMusicPlaying.reset();
        } else {
            Mix_HaltChannel(sound->channel);
            mChannelOwner[static_cast<size_t>(sound->channel)] = INVALID_AUDIO_ID;
        }
    }
    mSounds.erase(audioId); // halted first: a chunk of its own must not go while it plays
}

void SdlAudioEngine::stopAll() {
    if (mOpen) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    mSounds.clear();
    std::fill(mChannelOwner.begin(), mChannelOwner.end(), INVALID_AUDIO_ID);
    mMusicOwner = INVALID_AUDIO_ID;
    mMusicPlaying.reset();
}

void SdlAudioEngine::pauseAll() {
    if (mOpen) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    }
}

void SdlAudioEngine::resumeAll() {
    if (mOpen) {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SdlAudioEngine::setVolume(int audioId, float volume) {
    const Sound* sound = liveSound(audioId);
    if (sound == nullptr) {
        return;
    }
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    if (sound->channel == kMusicStream) {
        Mix_VolumeMusic(toMixVolume(clamped));
    } else {
        Mix_Volume(sound->channel, toMixVolume(clamped));
    }
    mSounds[audioId].volume = clamped;
}

float SdlAudioEngine::getVolume(int audioId) const {
    const Sound* sound = liveSound(audioId);
    return sound == nullptr ? 0.0f : sound->volume;
}

AudioEngine::AudioState SdlAudioEngine::getState(int audioId) const {
    const Sound* sound = liveSound(audioId);
    if (sound == nullptr) {
        return AudioState::NONE;
    }
    const bool paused =
        sound->channel == kMusicStream ? Mix_PausedMusic() != 0 : Mix_Paused(sound->channel) != 0;
    return paused ? AudioState::PAUSED : AudioState::PLAYING;
}

void SdlAudioEngine::end() {
    ++mGeneration;
    {
        // Drop queued loads and wait for the one in flight: it loads for the device's format, so
        // the device must stay open until it is done.
        std::unique_lock lock(mQueueMutex);
        for (size_t i = 0; i < mQueue.size(); ++i)
            BackgroundWork::end();
        mQueue.clear();
        mQueueChanged.wait(lock, [this] { return !mWorkerBusy; });
    }
    mWaiting.clear();
    stopAll();
    closeDevice();
}

bool SdlAudioEngine::isLoaded(const std::string& assetPath) const {
    return mLoaded.count(FileUtils::getInstance().fullPathForFilename(assetPath)) != 0;
}

bool SdlAudioEngine::isStreamed(const std::string& assetPath) const {
    auto it = mLoaded.find(FileUtils::getInstance().fullPathForFilename(assetPath));
    return it != mLoaded.end() && it->second.music != nullptr;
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
