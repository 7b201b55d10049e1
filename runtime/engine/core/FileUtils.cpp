/*
 * Resolves asset names against a root folder, reads whole files, works out the writable directory
 * and replaces files in one step. One mutex guards the root, the folder name and the writable
 * path, while file reading runs outside it on a copy of the root. The default writable path is
 * computed on first request and kept until the folder name changes or a directory is given.
 */
#include "engine/core/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace floe {

namespace fs = std::filesystem;

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() = default;

void FileUtils::setAssetRoot(const std::string& root) {
    std::lock_guard lock(mMutex);
    mAssetRoot = root;
}

std::string FileUtils::getAssetRoot() const {
    std::lock_guard lock(mMutex);
    return mAssetRoot;
}

std::string FileUtils::fullPathForFilename(const std::string& assetPath) const {
    if (!assetPath.empty() && assetPath.front() == '/')
        return assetPath;
    // The getter locks and returns a copy, so this method must not hold mMutex itself: the mutex
    // is not recursive.
    std::string root = getAssetRoot();
    if (root.empty())
        return assetPath;
    if (root.back() != '/')
        root += '/';
    return root + assetPath;
}

bool FileUtils::isFileExist(const std::string& assetPath) const {
    std::error_code ec;
    // The error_code overload reports failure as false instead of throwing; a directory is false
    // too.
    return fs::is_regular_file(fullPathForFilename(assetPath), ec);
}

std::string FileUtils::getStringFromFile(const std::string& assetPath) const {
    std::ifstream in(fullPathForFilename(assetPath), std::ios::binary);
    if (!in)
        return {};
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& assetPath) const {
    std::ifstream in(fullPathForFilename(assetPath), std::ios::binary);
    if (!in)
        return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::lock_guard lock(mMutex);
    mWritablePath = dir;
    // Marks the path as given, so a later setDataFolderName() does not clear it.
    mWritablePathIsDefault = false;
    if (!mWritablePath.empty() && mWritablePath.back() != '/')
        mWritablePath += '/';
    std::error_code ec;
    fs::create_directories(mWritablePath, ec);
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard lock(mMutex);
    // Empty means not worked out yet, which is also the state after setWritablePath("").
    if (mWritablePath.empty()) {
        fs::path base(".");
        // A variable that is set but empty counts as unset. With only HOME=/home/u, the result is
        // /home/u/.local/share/floe/.
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
            base = xdg;
        else if (const char* home = std::getenv("HOME"); home && *home)
            base = fs::path(home) / ".local" / "share";
        // The trailing empty element gives the directory its closing '/'.
        mWritablePath = (base / mDataFolderName / "").string();
        mWritablePathIsDefault = true;
        std::error_code ec;
        fs::create_directories(mWritablePath, ec);
    }
    return mWritablePath;
}

void FileUtils::setDataFolderName(const std::string& name) {
    std::lock_guard lock(mMutex);
    mDataFolderName = name.empty() ? "floe" : name;
    // A default worked out under the old name is worked out again, under this one, when next asked.
    if (mWritablePathIsDefault)
        mWritablePath.clear();
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& content) {
    // Beside the target, so both names are in one directory and rename() can replace the target in
    // one step.
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        // write() may take fewer bytes than asked: after 4 of 10, p moves on by 4 and 6 are left.
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    bool ok = ::fsync(fd) == 0;
    // close() comes first in the expression so that it runs even when fsync() failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

} // namespace floe
