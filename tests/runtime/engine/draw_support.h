#pragma once
// Shared set-up for the drawing tests: the null backend, the fixture folder as the asset root, and
// a way to draw a node tree once and read back what it drew.

#include "engine/backend/null/NullBackend.h"
#include "engine/backend/null/NullRenderer.h"
#include "engine/base/Ref.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Node.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace floe::testing {

inline std::string drawFixtureDir() {
    return std::string(CORVALISSE_SOURCE_DIR) + "/tests/runtime/engine/fixtures/draw";
}

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        mPreviousRoot = FileUtils::getInstance().getAssetRoot();
        FileUtils::getInstance().setAssetRoot(drawFixtureDir());
        installNullBackend();
    }
    void TearDown() override {
        AutoreleasePool::getInstance().clear();
        installNullBackend(); // drop cached textures and frames of this test
        FileUtils::getInstance().setAssetRoot(mPreviousRoot);
    }

    // Draws the tree once from the world origin.
    const std::vector<RecordedDraw>& drawTree(Node* root) {
        mRenderer.clear();
        root->visit(mRenderer, AffineTransform::identity());
        return mRenderer.calls();
    }

    NullRenderer mRenderer;

private:
    std::string mPreviousRoot;
};

// A temporary folder for files a test writes (broken pictures, sheet variants); removed afterwards.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "floe-draw-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        mPath = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(mPath, ec);
    }
    const std::string& path() const { return mPath; }
    std::string write(const std::string& name, const std::string& content) const {
        std::string full = mPath + "/" + name;
        std::ofstream(full, std::ios::binary) << content;
        return full;
    }
    std::string copyFixture(const std::string& name) const {
        std::ifstream in(drawFixtureDir() + "/" + name, std::ios::binary);
        return write(name, std::string(std::istreambuf_iterator<char>(in), {}));
    }

private:
    std::string mPath;
};

inline std::string readFixture(const std::string& name) {
    std::ifstream in(drawFixtureDir() + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first bytes of a PNG file of the given size: all the null backend reads of a picture.
inline std::string pngHeaderOnly(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char((v >> shift) & 0xFF);
    bytes += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0'); // depth, colour type, ..., CRC
    return bytes;
}

inline ::testing::AssertionResult nearPoint(const Vec2& actual, const Vec2& expected,
                                            float tolerance = 1e-3f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near ("
                                         << expected.x << ", " << expected.y << ")";
}

} // namespace floe::testing
