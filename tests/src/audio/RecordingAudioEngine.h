/*
 * Lets tests compare an audio manager's engine calls as plain text, without a sound device. No
 * preload finishes by itself: a test picks a stored completion and calls it with the result it
 * wants.
 */
#pragma once
// An audio engine that records every call in order and hands out ids 100, 101, ...; preload
// completions are kept for the test to deliver.

#include "engine/core/AudioEngine.h"

#include <string>
#include <utility>
#include <vector>

class RecordingAudioEngine : public floe::AudioEngine {
public:
    struct Preload {
        std::string path;
        PreloadCallback completion;
    };

    std::vector<std::string> calls;
    std::vector<Preload> preloads;
    int nextId = 100;

    void preload(const std::string& assetPath, PreloadCallback completion) override {
        calls.push_back("preload " + assetPath);
        preloads.push_back({assetPath, std::move(completion)});
    }
    // The first call logs, for example, "play audio/se/btn.mp3 once 1.000000 -> 100" and the next
    // sound gets 101. std::to_string writes six decimals, and expected strings must match them
    // exactly.
    int play(const std::string& assetPath, bool loop, float volume) override {
        const int id = nextId++;
        calls.push_back("play " + assetPath + (loop ? " loop " : " once ") + std::to_string(volume) + " -> " +
                        std::to_string(id));
        return id;
    }
    void stop(int id) override { calls.push_back("stop " + std::to_string(id)); }
    void stopAll() override { calls.push_back("stopAll"); }
    void pauseAll() override { calls.push_back("pauseAll"); }
    void resumeAll() override { calls.push_back("resumeAll"); }
    void setVolume(int id, float v) override {
        calls.push_back("setVolume " + std::to_string(id) + " " + std::to_string(v));
    }
    // The two getters leave no entry in the log and return fixed values, whatever was played or
    // set before.
    float getVolume(int) const override { return 0; }
    AudioState getState(int) const override { return AudioState::NONE; }
    void end() override { calls.push_back("end"); }
};
