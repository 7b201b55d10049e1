// One run per data folder: a second process is refused while the first holds the lock, a first
// killed with SIGKILL leaves no stale lock, a program the game started does not keep it, and a host
// refused at open() touches nothing of the folder or of its recording.

#include "FolderLock.h"
#include "host_test_support.h"

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using desktop::DesktopHost;
using desktop::FolderLock;
using Outcome = FolderLock::Outcome;

// The outcome another process gets when it tries the lock (forked, so it is a process of its own).
Outcome outcomeInAnotherProcess(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        FolderLock lock;
        std::string error;
        _exit(int(lock.take(path, error)));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? Outcome(WEXITSTATUS(status)) : Outcome::UNAVAILABLE;
}

// A process that takes the lock and waits to be killed; its id once it holds the lock.
pid_t holderProcess(const std::string& path) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        FolderLock lock;
        std::string error;
        const char held = lock.take(path, error) == Outcome::TAKEN ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1)
            _exit(1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char held = 'n';
    const bool told = read(ready[0], &held, 1) == 1;
    close(ready[0]);
    return told && held == 'y' ? child : -1;
}

class DataLockTest : public ::testing::Test {
protected:
    void SetUp() override { floe::Director::getInstance().reset(); }
    void TearDown() override { floe::Director::getInstance().reset(); }
    host_test::TempDir mDir;
};

TEST_F(DataLockTest, ASecondProcessIsRefusedAndAKilledHolderLeavesNoStaleLock) {
    const std::string path = mDir.file("corvalisse.lock");
    const pid_t holder = holderProcess(path);
    ASSERT_GT(holder, 0) << "the first process did not get the lock";
    FolderLock mine;
    std::string error;
    EXPECT_EQ(mine.take(path, error), Outcome::HELD_ELSEWHERE);
    EXPECT_FALSE(mine.held());

    ASSERT_EQ(kill(holder, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(mine.take(path, error), Outcome::TAKEN) << error;
    EXPECT_EQ(outcomeInAnotherProcess(path), Outcome::HELD_ELSEWHERE);
    mine.release();
    EXPECT_EQ(outcomeInAnotherProcess(path), Outcome::TAKEN);
}

// The game starts programs (the browser for its privacy page) that may outlive it.
TEST_F(DataLockTest, AProgramStartedByTheHolderDoesNotKeepTheLock) {
    const std::string path = mDir.file("corvalisse.lock");
    FolderLock lock;
    std::string error;
    ASSERT_EQ(lock.take(path, error), Outcome::TAKEN) << error;
    pid_t started = 0;
    char sleepProgram[] = "sleep", seconds[] = "30";
    char* argv[] = {sleepProgram, seconds, nullptr};
    ASSERT_EQ(posix_spawnp(&started, argv[0], nullptr, nullptr, argv, environ), 0);
    lock.release();
    EXPECT_EQ(outcomeInAnotherProcess(path), Outcome::TAKEN) << "the started program kept the lock";
    kill(started, SIGKILL);
    waitpid(started, nullptr, 0);
}

TEST_F(DataLockTest, AFolderThatCannotHoldTheFileIsNoLockAtAll) {
    std::filesystem::create_directory_symlink(mDir.file("loop"), mDir.file("loop"));
    FolderLock lock;
    std::string error;
    EXPECT_EQ(lock.take(mDir.file("loop") + "/corvalisse.lock", error), Outcome::UNAVAILABLE);
    EXPECT_NE(error.find("symbolic links"), std::string::npos) << error;
}

TEST_F(DataLockTest, ASecondHostOnTheSameDataFolderIsRefusedBeforeItTouchesAnything) {
    auto options = host_test::headlessOptions(450, 800);
    options.dataDir = mDir.file("data");
    options.instanceLock = "corvalisse.lock";
    std::string error;
    {
        DesktopHost first(options);
        ASSERT_TRUE(first.open(error)) << error;
        EXPECT_TRUE(first.holdsDataLock());

        auto second = options;
        second.recordFile = mDir.file("second.rec");
        DesktopHost refused(second);
        EXPECT_FALSE(refused.open(error));
        EXPECT_TRUE(refused.anotherRunHoldsTheData());
        EXPECT_NE(error.find(mDir.file("data")), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(second.recordFile)) << "the refused run opened its recording";
        EXPECT_EQ(outcomeInAnotherProcess(mDir.file("data/corvalisse.lock")), Outcome::HELD_ELSEWHERE)
            << "the refused run dropped the first one's lock";
    }
    DesktopHost later(options);
    EXPECT_TRUE(later.open(error)) << "the lock outlived the host that held it: " << error;
    EXPECT_FALSE(later.anotherRunHoldsTheData());
}

} // namespace
