#include "FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace desktop {

FolderLock::Outcome FolderLock::take(const std::string& path, std::string& error) {
    release();
    // Close-on-exec: a program the game starts (the browser for a web page) must not keep the
    // folder locked after the game has ended.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    // A lock needs no write access: a file left in a folder that is read-only now still locks.
    if (fd < 0)
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = std::string("cannot open it: ") + std::strerror(errno);
        return Outcome::UNAVAILABLE;
    }
    int rc = 0;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK)
            return Outcome::HELD_ELSEWHERE;
        error = std::string("cannot lock it: ") + std::strerror(why);
        return Outcome::UNAVAILABLE;
    }
    mFd = fd;
    return Outcome::TAKEN;
}

void FolderLock::release() {
    if (mFd < 0)
        return;
    ::close(mFd); // closing the last descriptor drops the lock
    mFd = -1;
}

} // namespace desktop
