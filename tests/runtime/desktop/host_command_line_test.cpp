// The host's command line: every option in both spellings, and bad input refused with a reason.

#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

using desktop::HostOptions;
using desktop::ParseOutcome;

// One mixed command line covers both spellings: "--data-dir" takes its value from the next
// argument, while "--assets=/a" carries it after the equals sign. A second, empty one then pins
// the defaults.
TEST(HostCommandLine, ReadsEveryOption) {
    HostOptions o;
    std::string error;
    ASSERT_EQ(desktop::parseCommandLine({"--headless", "--fixed-step", "--data-dir", "/tmp/d", "--assets=/a",
                                         "--script", "s.txt", "--screenshot", "out.png", "--size=1536x2048",
                                         "--frames", "120", "--fullscreen", "--record", "r.txt", "--verbose"},
                                        o, error),
              ParseOutcome::RUN)
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.fixedStep);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/a");
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_EQ(o.width, 1536);
    EXPECT_EQ(o.height, 2048);
    EXPECT_EQ(o.frames, 120);
    EXPECT_TRUE(o.fullscreen);
    // Set because "--size" was on the command line; the empty parse below leaves it false, so an
    // asked-for 450x800 can be told from the default.
    EXPECT_TRUE(o.sizeGiven);
    EXPECT_EQ(o.recordFile, "r.txt");
    EXPECT_TRUE(o.verbose);

    HostOptions defaults;
    ASSERT_EQ(desktop::parseCommandLine({}, defaults, error), ParseOutcome::RUN);
    EXPECT_EQ(defaults.width, 450);
    EXPECT_EQ(defaults.height, 800);
    EXPECT_FALSE(defaults.headless);
    // Zero stands for no "--frames" given; it cannot be asked for, as "--frames 0" is refused in
    // the last test.
    EXPECT_EQ(defaults.frames, 0);
    EXPECT_FALSE(defaults.sizeGiven);
    EXPECT_FALSE(defaults.verbose);
    // HELP wins even after an ordinary option has been read. The defaults are already checked, so
    // reusing their object here is harmless.
    EXPECT_EQ(desktop::parseCommandLine({"--fixed-step", "--help"}, defaults, error), ParseOutcome::HELP);
    EXPECT_EQ(desktop::parseCommandLine({"--version"}, defaults, error), ParseOutcome::VERSION);
}

TEST(HostCommandLine, TheProgramsOwnOptionsAreParsedAndListedWithoutTheHostKnowingThem) {
    const std::vector<desktop::AppOption> own = {{"--language", "ja|zh-HK", "the language"}};
    HostOptions o;
    std::string error;
    // The program's options go in as the last argument, which may be left out. Values come back in
    // appValues under the full name, dashes included.
    ASSERT_EQ(desktop::parseCommandLine({"--language=ja", "--headless"}, o, error, own), ParseOutcome::RUN)
        << error;
    EXPECT_EQ(o.appValues.at("--language"), "ja");
    EXPECT_EQ(desktop::parseCommandLine({"--language"}, o, error, own), ParseOutcome::ERROR);
    EXPECT_EQ(error, "--language needs a value");
    EXPECT_EQ(desktop::parseCommandLine({"--language", "ja"}, o, error), ParseOutcome::ERROR)
        << "unknown to a program that did not add it";

    const std::string help = desktop::usageText("prog", "What it is.", own);
    // Searching backwards from position 0 can only match at the very start, so 0 means the text
    // begins with these two lines.
    EXPECT_EQ(help.rfind("Usage: prog [OPTION]...\nWhat it is.\n", 0), 0u) << help;
    EXPECT_NE(help.find("  --language ja|zh-HK  the language\n"), std::string::npos) << help;
    EXPECT_NE(help.find("--version"), std::string::npos);
}

TEST(HostCommandLine, RefusesBadArgumentsWithTheReason) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Each reason is matched as a substring. "--data-dir=" shows that an empty value counts as a
    // missing one, and "0x800" has the right shape but is refused all the same.
    const Case cases[] = {
        {{"--fulscreen"}, "unknown option '--fulscreen'"},
        {{"--record"}, "--record needs a value"},
        {{"--fullscreen=1"}, "--fullscreen takes no value"},
        {{"--script"}, "--script needs a value"},
        {{"--data-dir="}, "--data-dir needs a value"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--size", "450"}, "not '450'"},
        {{"--size", "0x800"}, "not '0x800'"},
        {{"--size", "450x800x2"}, "WIDTHxHEIGHT"},
        {{"--frames", "0"}, "not '0'"},
        {{"--frames", "ten"}, "not 'ten'"},
        {{"--frames", "-5"}, "not '-5'"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a reason left by an earlier one cannot satisfy the check.
        HostOptions o;
        std::string error;
        EXPECT_EQ(desktop::parseCommandLine(c.args, o, error), ParseOutcome::ERROR) << c.args[0];
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

} // namespace
