// A failed preload is reported to whoever started the round, and a new round counts from zero.

#include "audio/AudioManager.h"
#include "src/audio/RecordingAudioEngine.h"

#include <gtest/gtest.h>

namespace {

class PreloadRoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto fake = std::make_unique<RecordingAudioEngine>();
        // The raw pointer is taken before ownership moves to install(); it stays usable until
        // another engine, or null, is installed.
        engine = fake.get();
        floe::AudioEngine::install(std::move(fake));
        manager = std::make_unique<AudioManager>();
    }
    void TearDown() override {
        // The manager goes first, because its destruction still calls end() on the installed
        // engine.
        manager.reset();
        floe::AudioEngine::install(nullptr);
    }
    // Delivers the completions of preloads [from, to) with the given result.
    void complete(size_t from, size_t to, bool ok) {
        // at() throws if the manager asked for fewer preloads than the test wants to deliver.
        for (size_t i = from; i < to; ++i)
            engine->preloads.at(i).completion(ok);
    }

    RecordingAudioEngine* engine = nullptr;
    std::unique_ptr<AudioManager> manager;
};

TEST_F(PreloadRoundTest, EachFailedFileIsReportedByPathAndTheCallbackNeverRuns) {
    std::vector<std::string> failed;
    int ready = 0;
    manager->setPreloadFailureHandler([&](const char* path) { failed.push_back(path); });
    manager->initialize([&] { ++ready; });
    // Ten completions in file order, of which index 2, the button sound, and index 9, the failure
    // sound, fail. Eight successes are counted, so the callback, which needs ten, stays silent.
    complete(0, 2, true);
    complete(2, 3, false);
    complete(3, 9, true);
    complete(9, 10, false);
    EXPECT_EQ(failed, (std::vector<std::string>{"audio/se/btn.mp3", "audio/se/game_fail.mp3"}));
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(manager->getPreloadCount(), 8);
}

TEST_F(PreloadRoundTest, ASecondRoundWaitsForItsOwnTenCompletions) {
    int first = 0, second = 0;
    manager->initialize([&] { ++first; });
    complete(0, 10, true);
    EXPECT_EQ(first, 1);
    manager->initialize([&] { ++second; });
    // The second round's preloads follow the first ten, at indexes 10 to 19. Nine of them are not
    // enough; had the count gone on from the first round, the callback would have come too early.
    complete(10, 19, true);
    EXPECT_EQ(second, 0);
    complete(19, 20, true);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
}

} // namespace
