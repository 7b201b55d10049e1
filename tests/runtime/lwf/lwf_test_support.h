#pragma once
// Helpers of the animation-player tests: a throw-away asset root holding animation files written by
// the test and the fixture bitmaps, and a director in its start state with the headless backend.

#include "engine/backend/null/NullBackend.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "lwf/Data.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace floe::lwf::test {

inline const std::string kFixtures = std::string(CORVALISSE_SOURCE_DIR) + "/tests/runtime/lwf/fixtures/";

// An animation with two textures and one object of each; the caller supplies the movie body.
inline std::string animation(const std::string& movieBody, int frames = 10, const std::string& end = "stop",
                             const std::string& fps = "60") {
    return "<lwf version=\"1\" width=\"320\" height=\"568\" fps=\"" + fps +
           "\">\n"
           "  <texture name=\"ball\"/>\n"
           "  <texture name=\"bar\" anchor-x=\"0\" anchor-y=\"1\"/>\n"
           "  <movie frames=\"" +
           std::to_string(frames) + "\" end=\"" + end + "\">\n" + movieBody + "  </movie>\n</lwf>\n";
}

inline std::unique_ptr<Data> parseOrFail(const std::string& text) {
    std::string error;
    std::unique_ptr<Data> data = parseData(text, error);
    EXPECT_TRUE(data) << error;
    return data;
}

class LwfTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance().reset();
        installNullBackend();
        char pattern[] = "/tmp/lwf-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        for (const char* png : {"ball.png", "bar.png"})
            std::filesystem::copy_file(kFixtures + png, root / "anim" / png, copyOptions());
        FileUtils::getInstance().setAssetRoot(root.string());
    }
    void TearDown() override {
        Director::getInstance().reset();
        AutoreleasePool::getInstance().clear();
        std::filesystem::remove_all(root);
    }

    void write(const std::string& assetPath, const std::string& text) {
        std::filesystem::create_directories((root / assetPath).parent_path());
        std::ofstream(root / assetPath, std::ios::binary) << text;
    }

    std::filesystem::path root;

private:
    std::filesystem::copy_options copyOptions() {
        std::filesystem::create_directories(root / "anim");
        return std::filesystem::copy_options::overwrite_existing;
    }
};

} // namespace floe::lwf::test
