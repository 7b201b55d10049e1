#pragma once
// Shared by the audio tests: sound files written on the spot, a main-thread queue the test pumps
// itself, and a probe on the mixer's final output to hear whether anything is sounding.

#include "engine/core/AudioEngine.h"

#include <SDL_mixer.h>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace audio_test {

inline void useDummyAudioDriver() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        mPath = std::filesystem::temp_directory_path() / ("corvalisse_audio_" + std::to_string(rd()));
        std::filesystem::create_directories(mPath);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(mPath, ec);
    }
    const std::filesystem::path& path() const { return mPath; }
    std::string file(const std::string& name) const { return (mPath / name).string(); }

private:
    std::filesystem::path mPath;
};

// A 16-bit stereo 44.1 kHz sine tone as a WAV file. SDL_mixer tells formats apart by their content,
// so the file may carry any name, the game's .mp3 names included.
inline void writeToneWav(const std::string& path, double seconds, double frequency = 440.0) {
    constexpr uint32_t rate = 44100;
    constexpr uint16_t channels = 2;
    const auto frames = static_cast<uint32_t>(seconds * rate);
    const uint32_t dataBytes = frames * channels * 2;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(channels);
    u32(rate);
    u32(rate * channels * 2);
    u16(channels * 2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        const auto sample = static_cast<int16_t>(12000 * std::sin(2 * M_PI * frequency * i / rate));
        u16(static_cast<uint16_t>(sample));
        u16(static_cast<uint16_t>(sample));
    }
}

// What the engine posts for the main thread, run when the test pumps.
class MainThreadQueue {
public:
    floe::MainThreadPoster poster() {
        return [this](std::function<void()> fn) {
            std::lock_guard lock(mMutex);
            mQueue.push_back(std::move(fn));
        };
    }

    void runPending() {
        std::deque<std::function<void()>> batch;
        {
            std::lock_guard lock(mMutex);
            batch.swap(mQueue);
        }
        for (auto& fn : batch) {
            fn();
        }
    }

    size_t pendingCount() {
        std::lock_guard lock(mMutex);
        return mQueue.size();
    }

    // Pumps until done() holds or the time is up; returns done().
    bool pumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            runPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

private:
    std::mutex mMutex;
    std::deque<std::function<void()>> mQueue;
};

// Listens to the mixer's final output (the device must be open while it is attached) and reports
// the loudest sample of the buffers mixed since the last reset.
class OutputProbe {
public:
    OutputProbe() { Mix_SetPostMix(&OutputProbe::listen, this); }
    ~OutputProbe() { Mix_SetPostMix(nullptr, nullptr); }
    OutputProbe(const OutputProbe&) = delete;
    OutputProbe& operator=(const OutputProbe&) = delete;

    // The loudest sample of `buffers` whole buffers mixed after this call (0 when the time ran out).
    int peakOfNextBuffers(int buffers = 3) {
        const int start = mBuffers.load() + 1; // the buffer being mixed now may predate the call
        mPeak.store(0);
        mPeakFrom.store(start);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (mBuffers.load() < start + buffers && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return mPeak.load();
    }

private:
    static void listen(void* self, Uint8* stream, int len) {
        auto* probe = static_cast<OutputProbe*>(self);
        const int index = probe->mBuffers.load();
        if (index >= probe->mPeakFrom.load()) {
            int peak = probe->mPeak.load();
            const auto* samples = reinterpret_cast<const int16_t*>(stream);
            for (int i = 0; i < len / 2; ++i) {
                peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
            }
            probe->mPeak.store(peak);
        }
        probe->mBuffers.store(index + 1);
    }

    std::atomic<int> mBuffers{0};
    std::atomic<int> mPeakFrom{0};
    std::atomic<int> mPeak{0};
};

} // namespace audio_test
