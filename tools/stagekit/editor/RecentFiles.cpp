/*
 * Keeps a short list of paths in memory, newest first, and mirrors it to a text file: the
 * constructor reads the file once, and add() reorders the list and rewrites the file whole. An
 * empty list path turns the file off both ways, leaving only the list in memory.
 */
#include "RecentFiles.h"

#include "engine/core/FileUtils.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace stagekit::editor {

RecentFiles::RecentFiles(std::string listPath) : mListPath(std::move(listPath)) {
    if (mListPath.empty()) {
        return;
    }
    std::ifstream in(mListPath);
    std::string line;
    // The size is tested first, so reading stops at kKept distinct paths; blank lines and repeats
    // do not count towards it.
    while (mFiles.size() < kKept && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && std::find(mFiles.begin(), mFiles.end(), line) == mFiles.end()) {
            mFiles.push_back(line);
        }
    }
}

std::string RecentFiles::defaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path dir;
    if (config && *config) {
        dir = config;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::filesystem::path(home) / ".config";
    } else {
        return {};
    }
    return (dir / "stagekit" / "recent-files").string();
}

bool RecentFiles::add(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    const std::string name = error ? path : absolute.lexically_normal().string();
    // Erasing before inserting keeps each path once: adding b to a, b, c gives b, a, c.
    std::erase(mFiles, name);
    mFiles.insert(mFiles.begin(), name);
    if (mFiles.size() > kKept) {
        mFiles.resize(kKept);
    }
    if (mListPath.empty()) {
        return false;
    }
    std::filesystem::create_directories(std::filesystem::path(mListPath).parent_path(), error);
    std::string text;
    for (const auto& f : mFiles) {
        text += f + "\n";
    }
    return floe::FileUtils::writeFileAtomically(mListPath, text);
}

} // namespace stagekit::editor
