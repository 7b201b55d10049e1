// The input-script language: what each command reads as, and the first bad line named by number.

#include "InputScript.h"

#include <gtest/gtest.h>

namespace {

using desktop::ScriptCommand;
using Kind = ScriptCommand::Kind;

// One text holds the commands in a fixed order, and the checks below address the results by index,
// so a command added in the middle shifts the later indices. The finger commands must stay in a
// legal order too: down, move and up make one press, and the second down is there so that cancel
// has a finger to end.
TEST(InputScriptParse, ReadsEveryCommandSkippingCommentsAndBlankLines) {
    const std::string text = "# a test run\n"
                             "wait 30\n"
                             "wait 1.5s   # seconds of frame time\n"
                             "\n"
                             "tap 320 568.5\n"
                             "swipe 10 20 30 -40\n"
                             "swipe 1 2 3 4 9\r\n"
                             "key left\n"
                             "key escape\n"
                             "screenshot out/shot one.png\n"
                             "down 1.5 -2\n"
                             "move 3 4 # held\n"
                             "up 5 6\n"
                             "down 7 8\n"
                             "cancel\n"
                             "resize 450 800\n"
                             "quit\n";
    std::string error;
    auto commands = desktop::parseInputScript(text, "run.txt", error);
    // An assertion and not an expectation: the result is dereferenced right below, and on a failed
    // parse it holds no commands.
    ASSERT_TRUE(commands) << error;
    // 17 lines of text less the comment line and the blank one.
    ASSERT_EQ(commands->size(), 15u);
    const auto& c = *commands;
    EXPECT_EQ(c[0].kind, Kind::WAIT_FRAMES);
    EXPECT_EQ(c[0].frames, 30);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[1].kind, Kind::WAIT_SECONDS);
    EXPECT_DOUBLE_EQ(c[1].seconds, 1.5);
    EXPECT_EQ(c[2].kind, Kind::TAP);
    EXPECT_EQ(c[2].from, floe::Vec2(320, 568.5f));
    EXPECT_EQ(c[2].line, 5);
    EXPECT_EQ(c[3].kind, Kind::SWIPE);
    EXPECT_EQ(c[3].to, floe::Vec2(30, -40));
    // With no count given the swipe gets the default number of moves. The next one gives 9 and
    // ends in a carriage return, which must not spoil the number.
    EXPECT_EQ(c[3].frames, desktop::kDefaultSwipeMoves);
    EXPECT_EQ(c[4].frames, 9);
    EXPECT_EQ(c[5].key, ScriptCommand::Key::LEFT);
    EXPECT_EQ(c[6].key, ScriptCommand::Key::BACK);
    EXPECT_EQ(c[7].kind, Kind::SCREENSHOT);
    // The path runs on past the space, so a file name with blanks needs no quotes.
    EXPECT_EQ(c[7].path, "out/shot one.png");
    // Commands 8 to 11, in the order of the text. Their point is read into the same field as a
    // tap's, the start of a swipe.
    const std::pair<Kind, floe::Vec2> finger[] = {
        {Kind::DOWN, {1.5f, -2}}, {Kind::MOVE, {3, 4}}, {Kind::UP, {5, 6}}, {Kind::DOWN, {7, 8}}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c[8 + i].kind, finger[i].first) << i;
        EXPECT_EQ(c[8 + i].from, finger[i].second) << i;
    }
    EXPECT_EQ(c[12].kind, Kind::CANCEL);
    EXPECT_EQ(c[13].kind, Kind::RESIZE);
    EXPECT_EQ(c[13].width, 450);
    EXPECT_EQ(c[13].height, 800);
    EXPECT_EQ(c[14].kind, Kind::QUIT);
}

// Every key by its name, and the virtual pad's plugs, buttons and stick.
TEST(InputScriptParse, KeysByNameAndThePadsInputs) {
    using floe::KeyCode;
    // Eight key commands and then six pad commands. The first loop below relies on the keys coming
    // first.
    const std::string text = "key tab\nkey backtab\nkey enter\nkey space\nkey pageup\nkey pagedown\n"
                             "key h\nkey start\npad connect\npad a\npad rb\npad left\npad stick up\n"
                             "pad disconnect\n";
    std::string error;
    auto commands = desktop::parseInputScript(text, "run.txt", error);
    ASSERT_TRUE(commands) << error;
    ASSERT_EQ(commands->size(), 14u);
    const auto& c = *commands;
    // Enter and space are two names for one key code, so the names outnumber the distinct codes.
    const KeyCode keys[] = {KeyCode::NEXT,        KeyCode::PREVIOUS,      KeyCode::PRESS,
                            KeyCode::PRESS,       KeyCode::SHOULDER_LEFT, KeyCode::SHOULDER_RIGHT,
                            floe::letterKey('h'), KeyCode::START};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(c[i].kind, Kind::KEY) << i;
        EXPECT_EQ(c[i].key, keys[i]) << i;
    }
    using Pad = ScriptCommand::Pad;
    EXPECT_EQ(c[8].pad, Pad::CONNECT);
    EXPECT_EQ(c[9].pad, Pad::BUTTON);
    EXPECT_EQ(c[9].button, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(c[10].button, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(c[11].button, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(c[12].pad, Pad::STICK);
    // The stick's direction is stored in the field that holds a key command's key, with the same
    // codes.
    EXPECT_EQ(c[12].key, KeyCode::UP);
    EXPECT_EQ(c[13].pad, Pad::DISCONNECT);
    // Covers the kind of the pad commands, which the checks above leave out: they look only at the
    // input, button or direction.
    for (const ScriptCommand& command : c)
        EXPECT_TRUE(command.kind == Kind::KEY || command.kind == Kind::PAD);
}

// The largest accepted values, paired with the refusals in the next test: 3600 moves pass and 3601
// fail, 2147483647 frames pass and one more fails, a side of 16384 passes and 16385 fails. The
// resize also tries the smallest side, 1.
TEST(InputScriptParse, CountsUpToTheirLimitsAreAccepted) {
    std::string error;
    auto commands =
        desktop::parseInputScript("swipe 1 2 3 4 3600\nwait 2147483647\nresize 16384 1\n", "run.txt", error);
    ASSERT_TRUE(commands) << error;
    EXPECT_EQ((*commands)[0].frames, 3600);
    EXPECT_EQ((*commands)[1].frames, 2147483647);
    EXPECT_EQ((*commands)[2].width, 16384);
    EXPECT_EQ((*commands)[2].height, 1);
}

// Where an earlier line is valid, the expected number shows that parsing got past it. A finger
// command is judged by the lines before it, so those cases need a down first, and the message may
// name the line where the finger went down.
TEST(InputScriptParse, TheFirstBadLineFailsWithItsNumber) {
    struct Case {
        const char* script;
        // Only the beginning of the expected message, which may stop before the usage hint or the
        // limit.
        const char* error;
    };
    // The large counts sit just past a width's end: 2147483648 is one more than a 32-bit int
    // holds, and 18446744073709551617 would wrap to 1 in 64 unsigned bits and pass for a short
    // wait. A trailing s selects seconds, so 'xs' is refused as seconds and '2.5' as frames.
    const Case cases[] = {
        {"wait 1\ntapp 1 2\n", "run.txt:2: unknown command 'tapp'"},
        {"wait\n", "run.txt:1: 'wait' takes"},
        {"wait -3\n", "run.txt:1: '-3' is not a number of frames"},
        {"wait 2.5\n", "run.txt:1: '2.5' is not a number of frames"},
        {"wait xs\n", "run.txt:1: 'xs' is not a number of seconds"},
        {"\n\ntap 1\n", "run.txt:3: 'tap' takes a point"},
        {"tap 1 two\n", "run.txt:1: '1 two' is not a point"},
        {"tap 1 nan\n", "run.txt:1: '1 nan' is not a point"},
        {"swipe 1 2 3 4 0\n", "run.txt:1: '0' is not a number of moves"},
        {"swipe 1 2 3\n", "run.txt:1: 'swipe' takes two points"},
        // Counts that would make the player allocate or count past its limits are refused here.
        {"wait 1\nswipe 1 2 3 4 2147483647\n", "run.txt:2: '2147483647' is too many moves (at most 3600)"},
        {"swipe 1 2 3 4 3601\n", "run.txt:1: '3601' is too many moves"},
        {"swipe 1 2 3 4 99999999999999999999999\n", "run.txt:1: '99999999999999999999999' is too many moves"},
        {"wait 2147483648\n", "run.txt:1: '2147483648' is too many frames (at most 2147483647)"},
        {"wait 18446744073709551617\n", "run.txt:1: '18446744073709551617' is too many frames"},
        {"wait 1e12s\n", "run.txt:1: '1e12s' is too long a wait"},
        {"wait +5\n", "run.txt:1: '+5' is not a number of frames"},
        {"key f1\n", "run.txt:1: unknown key 'f1'"},
        {"screenshot\n", "run.txt:1: 'screenshot' takes a file path"},
        {"quit now\n", "run.txt:1: 'quit' takes nothing"},
        // The held finger: a point each, and one finger, down before it moves or lifts.
        {"down 1\n", "run.txt:1: 'down' takes a point: down X Y"},
        {"down 1 2\nmove 1 2 3\n", "run.txt:2: 'move' takes a point: move X Y"},
        {"down 1 2\nup inf 2\n", "run.txt:2: 'inf 2' is not a point"},
        {"down 1 2\ncancel 1\n", "run.txt:2: 'cancel' takes nothing"},
        {"move 1 2\n", "run.txt:1: 'move' with no finger down"},
        {"down 1 2\nup 1 2\nup 1 2\n", "run.txt:3: 'up' with no finger down"},
        {"down 1 2\ncancel\ncancel\n", "run.txt:3: 'cancel' with no finger down"},
        {"wait 1\ndown 1 2\ndown 3 4\n", "run.txt:3: 'down' while the finger is already down (since line 2)"},
        // A gesture would wait for the finger to lift, and the script for the gesture, for ever.
        {"down 1 2\ntap 1 2\n", "run.txt:2: 'tap' while the finger is down (since line 1"},
        {"down 1 2\nswipe 1 2 3 4\n", "run.txt:2: 'swipe' while the finger is down"},
        {"down 1 2\nkey left\n", "run.txt:2: 'key' while the finger is down"},
        {"down 1 2\npad a\n", "run.txt:2: 'pad' while the finger is down"},
        {"pad z\n", "run.txt:1: unknown pad input 'z' (connect, disconnect, a button"},
        {"pad stick\n", "run.txt:1: 'pad stick' takes one way: up, down, left or right"},
        {"pad\n", "run.txt:1: 'pad' takes connect, disconnect"},
        {"pad stick sideways\n", "run.txt:1: 'sideways' is not a way to push the stick"},
        {"pad stick tab\n", "run.txt:1: 'tab' is not a way to push the stick"},
        {"resize 450\n", "run.txt:1: 'resize' takes a window size"},
        {"resize 0 800\n", "run.txt:1: '0' is not a window side (1 to 16384)"},
        {"resize 450 16385\n", "run.txt:1: '16385' is not a window side"},
        {"resize 450.5 800\n", "run.txt:1: '450.5' is not a window side"},
        {"resize -450 800\n", "run.txt:1: '-450' is not a window side"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by the one before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(desktop::parseInputScript(c.script, "run.txt", error)) << c.script;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test: 0 means the message begins as expected.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
    }
}

// A damaged script's megabyte word is quoted by its first 200 characters and its size, never whole,
// and a cut never splits a character.
TEST(InputScriptParse, AHugeBadWordIsQuotedCutShort) {
    // One byte a character, so the cut after 200 characters falls at 200 bytes.
    const std::string huge(1000000, 'x');
    // Three bytes a character: 100000 of them make the 300000 bytes the message reports, and 200
    // characters take 600 bytes.
    std::string wide;
    for (int i = 0; i < 100000; ++i)
        wide += "\xE6\x97\xA5"; // 日, three bytes
    struct Case {
        // Owned strings here, since the scripts and messages are put together at run time.
        std::string script;
        std::string error;
    };
    // For the tap the quoted text is the whole point, '1 ' and the word: two characters and 198
    // more make 200, and the size is 1000002. The last word is exactly 200 characters long and is
    // quoted whole, with no ellipsis.
    const Case cases[] = {
        {huge + "\n", "run.txt:1: unknown command '" + huge.substr(0, 200) + "\u2026 (1000000 bytes)' (wait"},
        {"wait 1\ntap 1 " + huge + "\n",
         "run.txt:2: '1 " + huge.substr(0, 198) + "\u2026 (1000002 bytes)' is not a point"},
        {"key " + wide + "\n",
         "run.txt:1: unknown key '" + wide.substr(0, 600) + "\u2026 (300000 bytes)' (up"},
        {"wait " + std::string(200, '9') + "\n",
         "run.txt:1: '" + std::string(200, '9') + "' is too many frames"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(desktop::parseInputScript(c.script, "run.txt", error));
        // The printed part is limited as well, so a failure does not flood the log with a
        // megabyte.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error.substr(0, 400);
        // Bounds the whole message, with the hint after the quoted word that the prefix check does
        // not see. The widest quote alone takes 600 bytes.
        EXPECT_LT(error.size(), 800u);
    }
}

TEST(InputScriptParse, AScriptFileThatCannotBeReadIsAnError) {
    std::string error;
    EXPECT_FALSE(desktop::loadInputScript("/no/such/script.txt", error));
    // The message has to name the file; its other wording is left open.
    EXPECT_NE(error.find("/no/such/script.txt"), std::string::npos);
}

} // namespace
