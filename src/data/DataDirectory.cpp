/*
 * Proves that the data folder takes writes by creating it, filling a scratch file with 64 KiB of
 * zeros and syncing it, and turns the first failure into a DataError with the system's reason.
 */
#include "data/DataDirectory.h"

#include "data/DataError.h"
#include "engine/core/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace DataDirectory {

namespace {
// About what one clear or one settings save writes; a folder that cannot take this is full.
constexpr std::size_t kProbeBytes = 64 * 1024;
} // namespace

void requireWritable() {
    std::string dir = floe::FileUtils::getInstance().getWritablePath();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        throw DataError(DataError::DATA_DIRECTORY, dir, "the folder cannot be created: " + ec.message());

    const std::string probe = dir + ".corvalisse-write-test";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        throw DataError(DataError::DATA_DIRECTORY, dir,
                        std::string("no file can be written: ") + std::strerror(errno));
    const std::vector<char> bytes(kProbeBytes, 0);
    std::size_t written = 0;
    int error = 0;
    // One write may take only part of the buffer, say 4096 of the 65536 bytes, so each round
    // continues from written.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            break;
        }
        written += std::size_t(n);
    }
    // A full disk may show only at the sync. The error is kept, not thrown here, so that the
    // descriptor and the probe are cleaned up first.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (error)
        throw DataError(DataError::DATA_DIRECTORY, dir,
                        std::string("writing fails: ") + std::strerror(error));
}

} // namespace DataDirectory
