// The key-value store: defaults, types and persistence, unreadable files kept aside, and a
// process killed in the middle of saving never leaving a broken or mixed file.

#include "engine/core/UserDefault.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <random>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace floe::test {
namespace {

namespace fs = std::filesystem;

// These tests drive the process-wide UserDefault singleton against a settings file in a temporary
// directory made for each test. They write through the store or put raw bytes in the file, switch
// the file path so the contents are read afresh, then compare what the store returns with what
// lies on disk. The last test lets forked children do the saving and kills them, while the parent
// inspects the file each one leaves.
class Store : public ::testing::Test {
protected:
    fs::path dir;
    std::string path;
    UserDefault& store = UserDefault::getInstance();

    void SetUp() override {
        char pattern[] = "/tmp/corvalisse-store-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // mkdtemp replaces the X characters in pattern with the name it created, so dir can only
        // be taken after the call.
        dir = pattern;
        path = (dir / "UserDefault.xml").string();
        store.setFilePath(path);
    }
    void TearDown() override {
        // The singleton outlives the test, so it is pointed away from the test's file before the
        // directory is removed.
        store.setFilePath((dir / "unused.xml").string());
        fs::remove_all(dir);
    }
    // Forgets what is in memory and reads the file again, as a new process would.
    void reopen() {
        // Going through another path makes the second call a real change of path, so this does not
        // depend on how setFilePath treats the path it already has.
        store.setFilePath((dir / "elsewhere.xml").string());
        store.setFilePath(path);
    }
    static std::string readFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static void writeFile(const fs::path& p, const std::string& content) {
        // The temporary stream closes at the end of the statement, so the content is on file
        // before the caller's next step. Earlier content is truncated.
        std::ofstream(p, std::ios::binary) << content;
    }
};

TEST_F(Store, MissingKeysGiveDefaultsAndValuesSurviveReopen) {
    EXPECT_EQ(store.getIntegerForKey("n"), 0);
    EXPECT_FALSE(store.getBoolForKey("b"));
    EXPECT_EQ(store.getStringForKey("s"), "");
    EXPECT_EQ(store.getIntegerForKey("n", 7), 7);
    EXPECT_TRUE(store.getBoolForKey("b", true));
    EXPECT_EQ(store.getStringForKey("s", "x"), "x");
    EXPECT_FALSE(fs::exists(path)) << "reading alone writes nothing";

    // Gathers what XML storage tends to lose: markup characters, an entity that must not be
    // decoded twice, outer spaces and a carriage return, which a parser turns into a plain line
    // feed unless it was escaped.
    const std::string awkward = " <a href=\"x\">&amp;</a>\r\nline two\t\xE6\x97\xA5\xE6\x9C\xAC ";
    // The smallest int is spelt as a subtraction because 2147483648 does not fit an int before the
    // minus sign applies.
    store.setIntegerForKey("n", -2147483647 - 1);
    store.setBoolForKey("b", true);
    store.setStringForKey("s", awkward);
    store.setStringForKey("empty", "");
    store.setStringForKey("blank", "  \n ");
    reopen();
    EXPECT_EQ(store.getIntegerForKey("n"), -2147483647 - 1);
    EXPECT_TRUE(store.getBoolForKey("b"));
    EXPECT_EQ(store.getStringForKey("s"), awkward);
    EXPECT_EQ(store.getStringForKey("empty", "default"), "") << "a stored empty string is not missing";
    EXPECT_EQ(store.getStringForKey("blank"), "  \n ");

    // The value false is read back with a default of true, so a stored false cannot be confused
    // with a missing key.
    store.setBoolForKey("b", false);
    store.setIntegerForKey("n", 42);
    reopen();
    EXPECT_FALSE(store.getBoolForKey("b", true));
    EXPECT_EQ(store.getIntegerForKey("n"), 42);
}

TEST_F(Store, UnreadableFileIsMovedAsideWithAMessageAndNeverOverwritten) {
    // The cut falls inside the closing tag, after the complete value 5. The read below must still
    // give 0, so nothing is salvaged from a damaged file.
    const std::string first = "<settings><entry key=\"n\" type=\"int\">5</entr";
    writeFile(path, first);
    reopen();
    ::testing::internal::CaptureStderr();
    // Capturing starts after reopen(), so the message has to come from this first read: setting
    // the path alone does not load the file.
    EXPECT_EQ(store.getIntegerForKey("n"), 0);
    std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find("unreadable"), std::string::npos) << message;
    EXPECT_EQ(readFile(path + ".unreadable"), first);

    store.setIntegerForKey("n", 1);
    reopen();
    EXPECT_EQ(store.getIntegerForKey("n"), 1) << "a fresh file replaces the broken one";

    const std::string second = "\x01garbage";
    writeFile(path, second);
    reopen();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.getIntegerForKey("n"), 0);
    ::testing::internal::GetCapturedStderr();
    // With the plain name already taken, the second broken file goes to a numbered name instead of
    // replacing the first.
    EXPECT_EQ(readFile(path + ".unreadable"), first) << "the earlier broken file is kept";
    EXPECT_EQ(readFile(path + ".unreadable.1"), second);
}

// Every way a settings file can be unusable ends the same: kept aside as it was, never written
// over, the store starting empty.
TEST_F(Store, EveryKindOfUnreadableFileIsKeptAside) {
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* reason;
    };
    // The first 50 bytes of this text end inside the entry's start tag, just after the key
    // attribute, which gives the truncated case.
    const std::string good =
        "<?xml version=\"1.0\"?>\n<settings>\n  <entry key=\"n\" type=\"int\">5</entry>\n</settings>\n";
    const Case cases[] = {
        {"not XML", [&] { writeFile(path, "this is no settings file"); }, ""},
        {"truncated", [&] { writeFile(path, good.substr(0, 50)); }, ""},
        {"zero length", [&] { writeFile(path, ""); }, ""},
        {"another root element",
         [&] { writeFile(path, "<prefs><entry key=\"n\" type=\"int\">5</entry></prefs>"); }, "root element"},
        {"two roots", [&] { writeFile(path, good + "<settings/>"); }, ""},
        // A folder where the file should be cannot be opened, even by root.
        {"not openable", [&] { fs::create_directory(path); }, "cannot be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all copes with a file, a folder or nothing at all, whichever the previous case
        // left. Clearing the kept copy too lets each case expect the plain name without a number.
        fs::remove_all(path);
        fs::remove_all(path + ".unreadable");
        c.make();
        // The kind and content are noted before the store reads the path, because that read moves
        // the file away.
        const bool folder = fs::is_directory(path);
        const std::string before = folder ? "" : readFile(path);
        reopen();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(store.getIntegerForKey("n"), 0);
        const std::string message = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find("unreadable"), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        ASSERT_TRUE(fs::exists(path + ".unreadable"));
        EXPECT_EQ(fs::is_directory(path + ".unreadable"), folder);
        if (!folder) {
            EXPECT_EQ(readFile(path + ".unreadable"), before);
        }

        store.setIntegerForKey("n", 1);
        reopen();
        EXPECT_EQ(store.getIntegerForKey("n"), 1);
        if (!folder) {
            EXPECT_EQ(readFile(path + ".unreadable"), before) << "the kept file is never written over";
        }
    }
}

// A settings file that is unreadable and cannot be moved aside stays exactly as it is: a store
// that went on saving would write the defaults over whatever the player had. The file's name leaves
// room for the temporary file of a save ("<name>.tmp") but not for "<name>.unreadable", so the
// move fails for any user, root included, while a save still could succeed.
TEST_F(Store, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    const std::string longPath = (dir / (std::string(250 - 4, 'u') + ".xml")).string();
    const std::string junk = "<settings><entry key=\"n\" type=\"int\">5</entr";
    writeFile(longPath, junk);
    store.setFilePath(longPath);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.getIntegerForKey("n", 9), 9);
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("cannot be moved aside"), std::string::npos) << message;
    store.setIntegerForKey("n", 1);
    store.setBoolForKey("b", true);
    EXPECT_EQ(store.getIntegerForKey("n"), 1) << "the values of this run are kept in memory";
    EXPECT_EQ(readFile(longPath), junk) << "the unreadable file was written over";
}

// A data folder that cannot be looked into (a loop of symbolic links, as a mistyped --data-dir or
// XDG_DATA_HOME can make) is no crash: the store says so, keeps its values in memory and writes
// nothing.
TEST_F(Store, AFolderThatCannotBeReachedIsSaidAndKeepsValuesInMemory) {
    fs::create_directory_symlink(dir / "loop", dir / "loop");
    const std::string unreachable = (dir / "loop" / "UserDefault.xml").string();
    store.setFilePath(unreachable);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.getIntegerForKey("n", 4), 4);
    store.setStringForKey("s", "kept");
    const std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("cannot be reached"), std::string::npos) << message;
    EXPECT_NE(message.find(unreachable), std::string::npos) << message;
    EXPECT_EQ(store.getStringForKey("s"), "kept");
}

// Only "true" and "false" are stored booleans: anything else (an edited or damaged file) reads as
// the default asked for, never as false.
TEST_F(Store, AJunkBooleanReadsAsTheDefault) {
    for (const char* junk : {"yes", "1", "TRUE", "", " true", "false\n", "0"}) {
        SCOPED_TRACE(std::string("\"") + junk + "\"");
        writeFile(path,
                  std::string("<settings><entry key=\"b\" type=\"bool\">") + junk + "</entry></settings>");
        reopen();
        EXPECT_TRUE(store.getBoolForKey("b", true));
        EXPECT_FALSE(store.getBoolForKey("b", false));
    }
    writeFile(path, "<settings><entry key=\"t\" type=\"bool\">true</entry>"
                    "<entry key=\"f\" type=\"bool\">false</entry></settings>");
    reopen();
    EXPECT_TRUE(store.getBoolForKey("t", false));
    EXPECT_FALSE(store.getBoolForKey("f", true));
}

// Repeats the number and a separator until the string reaches 64 KiB. For 7 the unit is two bytes,
// giving 32768 repeats; for 10 it is three bytes, giving 21846 repeats and 65538 bytes. The
// separator keeps payloads distinct, so 1 and 11 do not produce the same text, and a blend of two
// saves matches neither.
std::string payloadFor(int n) {
    std::string unit = std::to_string(n) + ";";
    std::string s;
    while (s.size() < 64 * 1024)
        s += unit;
    return s;
}

TEST_F(Store, ProcessKilledWhileSavingLeavesACompleteOldOrNewFile) {
    // The fixed seed repeats the same pauses on each run, though where a kill lands in the child's
    // work still varies.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> pauseMicros(500, 30000);
    int last = 0;
    for (int round = 0; round < 20; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Writes forever: the string first, then the counter it belongs to.
            UserDefault& s = UserDefault::getInstance();
            s.setFilePath(path);
            // Counting resumes from the stored value, so the counter rises across rounds; the
            // check against last relies on this.
            int n = s.getIntegerForKey("n");
            for (;;) {
                ++n;
                // This order defines the states a kill may leave. With counter 4 on file, a kill
                // between the two saves leaves the string for 5 beside counter 4, hence the
                // parent's test for n or n + 1.
                s.setStringForKey("s", payloadFor(n));
                s.setIntegerForKey("n", n);
            }
        }
        usleep(static_cast<useconds_t>(pauseMicros(rng)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // Waiting until the child is gone means nothing is still writing when the parent reads the
        // file.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        if (!fs::exists(path))
            continue; // killed before the very first save finished
        // The file is parsed directly first, because the store would move a broken file aside and
        // answer with defaults.
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(path.c_str())) << "round " << round;
        reopen();
        int n = store.getIntegerForKey("n");
        std::string s = store.getStringForKey("s");
        // Equality is allowed, since a child may die before it saves a higher counter.
        ASSERT_GE(n, last) << "round " << round << ": a save went backwards";
        ASSERT_TRUE(s == payloadFor(n) || s == payloadFor(n + 1))
            << "round " << round << ": the string belongs to neither the counter nor the next save";
        last = n;
    }
    // Rounds without a file are skipped, so without this check the test could pass having examined
    // nothing.
    EXPECT_GT(last, 0) << "the children never got a save done";
    EXPECT_FALSE(fs::exists(path + ".unreadable"));
}

} // namespace
} // namespace floe::test
