#pragma once
// A throw-away asset root for the targets whose reader takes a file from the assets rather than a
// text: made once per process, in memory-backed /dev/shm when there is one, removed at exit.

#include "engine/core/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fuzz {

class ScratchAssets {
public:
    ScratchAssets() {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string pattern = std::string(base) + "/corvalisse-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data()))
            std::abort();
        mRoot = pattern;
        floe::FileUtils::getInstance().setAssetRoot(mRoot);
    }
    ~ScratchAssets() {
        std::error_code ec;
        std::filesystem::remove_all(mRoot, ec);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    void write(const std::string& assetPath, const char* data, size_t size) const {
        const std::filesystem::path path = std::filesystem::path(mRoot) / assetPath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(data, std::streamsize(size));
    }
    void copy(const std::string& from, const std::string& assetPath) const {
        std::filesystem::copy_file(from, std::filesystem::path(mRoot) / assetPath,
                                   std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::string mRoot;
};

} // namespace fuzz
