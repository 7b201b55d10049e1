#pragma once
// One running program per data folder. Two games on the same folder would each build the database
// on a first start and write over each other's progress and settings; the second start is refused
// instead. The lock is an advisory one (flock) on a file in the folder, held by an open descriptor:
// the system drops it when the process ends, however it ends, so a crash or a kill never leaves a
// stale lock behind. The file itself stays: removing it would let a start that opened it just
// before lock a file nobody else sees any more.

#include <string>

namespace desktop {

class FolderLock {
public:
    enum class Outcome {
        TAKEN,          // this process holds the lock now
        HELD_ELSEWHERE, // another process (or another descriptor) holds it
        UNAVAILABLE,    // the file cannot be opened or locked at all (a folder that cannot be used)
    };

    FolderLock() = default;
    ~FolderLock() { release(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Opens `path` (made when missing) and takes its lock without waiting. UNAVAILABLE with `error`
    // saying why. A lock already held by this object is released first.
    Outcome take(const std::string& path, std::string& error);
    bool held() const { return mFd >= 0; }
    void release();

private:
    int mFd = -1;
};

} // namespace desktop
