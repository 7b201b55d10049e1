// Opening web addresses: only http(s), and the address reaches the launcher as one argument with
// no shell in between.

#include "TempDir.h"
#include "jni/UrlOpener.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using floe::UrlOpener;

// Follows an address through UrlOpener: isOpenable judges it, and openURL then hands it to a
// replaceable opener function or, with none set, to an external launcher program. Tests install a
// recording opener to see what gets through, or a script as launcher to see the real arguments.
// Both settings are static, so TearDown restores them; a leftover opener would hold references to
// a finished test's locals and keep later tests from reaching the launcher.
class UrlOpenerTest : public ::testing::Test {
protected:
    void TearDown() override {
        UrlOpener::setOpener(nullptr);
        UrlOpener::setLauncher({"xdg-open"});
    }
    platformtest::TempWritableDir tmp;
};

// Shared by the rule test and the openURL test. It covers other schemes, missing hosts, embedded
// spaces and line breaks, and near misses such as "httpx". The entry with a leading dash matters
// because a program could read such an argument as an option.
const char* const refused[] = {
    "",
    "javascript:alert(1)",
    "file:///etc/passwd",
    "ftp://example.com/",
    "mailto:someone@example.com",
    "http:/example.com",
    "http://",
    "https:///path",
    " https://example.com",
    "https://example.com/a b",
    "https://example.com/\n--new-window",
    "httpx://example.com",
    "-https://example.com",
};

TEST_F(UrlOpenerTest, OnlyHttpAndHttpsAddressesWithAHostAreOpenable) {
    for (const char* url : refused)
        EXPECT_FALSE(UrlOpener::isOpenable(url)) << url;
    // The scheme is matched regardless of case, and non-ASCII hosts and paths are accepted without
    // prior encoding.
    const char* const accepted[] = {"http://example.com", "https://example.com/privacy?x=1&y=2#top",
                                    "HTTPS://EXAMPLE.COM/", "https://例え.jp/パス"};
    for (const char* url : accepted)
        EXPECT_TRUE(UrlOpener::isOpenable(url)) << url;
}

TEST_F(UrlOpenerTest, RefusedAddressesNeverReachTheOpener) {
    std::vector<std::string> opened;
    // The opener reports success, so a false from openURL below can only come from the refusal
    // itself.
    UrlOpener::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    testing::internal::CaptureStderr();
    for (const char* url : refused)
        EXPECT_FALSE(UrlOpener::openURL(url)) << url;
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(messages.find("only http and https"), std::string::npos);
    EXPECT_EQ(messages.find("\n--new-window"), std::string::npos) << "control characters are not echoed";

    // Shows that the recorder does work, so the empty list above is not just a disconnected
    // opener.
    EXPECT_TRUE(UrlOpener::openURL("https://example.com/ok"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/ok"});
}

TEST_F(UrlOpenerTest, LauncherGetsTheAddressAsOneArgumentWithoutAShell) {
    // The recorder writes its argument count and each argument on a line of its own.
    const std::string record = tmp.path("record.txt");
    // The script writes to a ".part" file and then renames it. The record therefore appears only
    // when complete, and waiting for it to exist is enough before reading it.
    tmp.write("recorder.sh",
              "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"" + record +
                  ".part\" && mv \"" + record + ".part\" \"" + record + "\"\n");
    // The stream creates the script without execute permission, and the launcher starts it
    // directly as a program.
    chmod(tmp.path("recorder.sh").c_str(), 0755);
    // The fixed argument shows that the address is appended after the launcher's own arguments,
    // which is why the script counts 2.
    UrlOpener::setLauncher({tmp.path("recorder.sh"), "--fixed"});

    // A shell that evaluated the address would create this file or change the text, since the
    // address holds command substitutions, separators, quotes and a redirection. The test requires
    // the text unchanged and the file absent.
    const std::string marker = tmp.path("pwned");
    // Spaces are refused anyway, so the would-be commands separate their words with $IFS.
    const std::string url = "https://example.com/?q=$(touch${IFS}" + marker + ")&x=`touch${IFS}" + marker +
                            "`;touch${IFS}" + marker + "|'\"*>" + marker;
    ASSERT_TRUE(UrlOpener::openURL(url));
    ASSERT_TRUE(platformtest::waitUntil([&] { return std::filesystem::exists(record); }));
    EXPECT_EQ(tmp.lines("record.txt"), (std::vector<std::string>{"2", "--fixed", url}));
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(UrlOpenerTest, MissingLauncherReportsFailure) {
    UrlOpener::setLauncher({tmp.path("no-such-program")});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(UrlOpener::openURL("https://example.com/"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot start"), std::string::npos);
    // An empty command has no program to start and must fail in the same way.
    UrlOpener::setLauncher({});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(UrlOpener::openURL("https://example.com/"));
    testing::internal::GetCapturedStderr();
}

} // namespace

// Files of our own install (the shipped privacy page) open as file URLs; no other file does.
class InstalledFileTest : public UrlOpenerTest {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        // FileUtils is one shared instance, so its asset root is saved here for TearDown to put
        // back.
        previousRoot = floe::FileUtils::getInstance().getAssetRoot();
        fs::create_directories(tmp.path("install/privacy"));
        // The space in the name forces the URL to contain an escape, so building and checking must
        // agree on encoding.
        tmp.write("install/privacy/page one.html", "<p>policy</p>");
        tmp.write("outside.html", "<p>not ours</p>");
        // This link lies inside the install while its target does not, so a check on the path text
        // alone would accept it.
        fs::create_symlink(tmp.path("outside.html"), tmp.path("install/privacy/link.html"));
        floe::FileUtils::getInstance().setAssetRoot(tmp.path("install"));
    }
    void TearDown() override {
        floe::FileUtils::getInstance().setAssetRoot(previousRoot);
        // This override replaces the base version, which must still run to reset the opener and
        // launcher.
        UrlOpenerTest::TearDown();
    }
    std::string previousRoot;
};

TEST_F(InstalledFileTest, AnAssetOpensAsAFileUrlAndNothingOutsideTheInstallDoes) {
    const std::string page = UrlOpener::fileUrlForAsset("privacy/page one.html");
    // The expected URL uses the resolved path, because the temporary directory may itself be
    // reached through a symbolic link.
    const std::string root = std::filesystem::canonical(tmp.path("install")).string();
    EXPECT_EQ(page, "file://" + root + "/privacy/page%20one.html");
    EXPECT_TRUE(UrlOpener::isInstalledFile(page));
    EXPECT_FALSE(UrlOpener::isOpenable(page)) << "the web-address rule itself is unchanged";
    EXPECT_EQ(UrlOpener::fileUrlForAsset("privacy/absent.html"), "");

    const std::string outside = std::filesystem::canonical(tmp.path("outside.html")).string();
    // Several of these lead to a file that really exists, so they can't be refused merely as
    // missing. With %2E%2E decoded to "..", for example, the fourth climbs from privacy to the
    // install root, then to its parent, and arrives at outside.html.
    const std::string notOurs[] = {
        "file://" + outside,
        "file://" + root + "/privacy/link.html", // a link leading out of the install
        "file://" + root + "/../outside.html",   // climbing out
        "file://" + root + "/privacy/%2E%2E/../outside.html",
        "file://" + root + "/privacy", // a folder
        "file://" + root + "/privacy/absent.html",
        "file://" + root + "/privacy/page%2",              // a broken escape
        "file://" + root + "/privacy/page%00one.html",     // a NUL
        "file://" + root + "/privacy/page one.html",       // a raw space
        "file://" + root + "/privacy/page%20one.html?x=1", // a query
        "file://localhost" + root + "/privacy/page%20one.html",
        "file:///etc/passwd",
    };
    std::vector<std::string> opened;
    UrlOpener::setOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    testing::internal::CaptureStderr();
    for (const std::string& url : notOurs) {
        EXPECT_FALSE(UrlOpener::isInstalledFile(url)) << url;
        // openURL has to apply the rule itself; the opener would return true for anything that
        // reached it.
        EXPECT_FALSE(UrlOpener::openURL(url)) << url;
    }
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(UrlOpener::openURL(page));
    EXPECT_EQ(opened, std::vector<std::string>{page});
}
