/*
 * Points the shared FileUtils at a fresh directory for the lifetime of one object, and offers
 * helpers that read and write files there by relative name. waitUntil polls for results that
 * arrive from another thread or process.
 */
#pragma once
// A writable directory of its own for each test, removed afterwards.

#include "engine/core/FileUtils.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace platformtest {

class TempWritableDir {
public:
    TempWritableDir() {
        // mkdtemp overwrites the X characters in place, so this has to be a writable array.
        char pattern[] = "/tmp/corvalisse-platform-XXXXXX";
        mDir = mkdtemp(pattern);
        // path() joins by plain concatenation and relies on this trailing slash.
        mDir += "/";
        floe::FileUtils::getInstance().setWritablePath(mDir);
    }
    ~TempWritableDir() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(mDir, ec);
    }
    TempWritableDir(const TempWritableDir&) = delete;
    TempWritableDir& operator=(const TempWritableDir&) = delete;

    const std::string& dir() const { return mDir; }
    std::string path(const std::string& name) const { return mDir + name; }

    void write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of this statement, so a reader may open the file
        // straight afterwards.
        std::ofstream(path(name), std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::vector<std::string> lines(const std::string& name) const {
        std::vector<std::string> result;
        std::istringstream in(read(name));
        // A final newline adds no empty entry: "a\nb\n" gives two lines.
        for (std::string line; std::getline(in, line);)
            result.push_back(line);
        return result;
    }

private:
    std::string mDir;
};

// Waits (up to a generous limit, so a slow machine never fails a correct run) until done() holds.
inline bool waitUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace platformtest
