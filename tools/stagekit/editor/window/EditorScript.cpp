/*
 * Reads the script text once from top to bottom and turns each line that holds a command into one
 * entry of the returned list, in script order. The first word picks the kind, and the local
 * helpers then read the arguments from the same word stream, so each read starts where the last
 * one stopped. The first bad line throws, and the commands gathered before it are lost. Only the
 * form is checked here: labels, keys, paths and number ranges pass through as written.
 */
#include "EditorScript.h"

#include <sstream>
#include <stdexcept>

namespace stagekit::editor {

std::vector<EditorCommand> parseEditorScript(const std::string& text, const std::string& name) {
    std::vector<EditorCommand> out;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        const auto fail = [&](const std::string& why) {
            throw std::invalid_argument(name + ":" + std::to_string(lineNo) + ": " + why);
        };
        // The cut comes before the line is split, so a label or path cannot contain '#'.
        if (const size_t hash = line.find('#'); hash != std::string::npos) {
            line.erase(hash);
        }
        std::istringstream words(line);
        std::string word;
        // Blank and comment-only lines give no command but were counted above, so error messages
        // keep the file's own numbering.
        if (!(words >> word)) {
            continue;
        }
        EditorCommand c;
        c.line = lineNo;
        const auto numbers = [&](size_t count) {
            int n = 0;
            for (size_t k = 0; k < count; ++k) {
                if (!(words >> n)) {
                    fail(word + " wants " + std::to_string(count) + " numbers");
                }
                c.numbers.push_back(n);
            }
        };
        // Takes the remainder as one argument, keeping inner spaces: "button Select none" yields
        // "Select none".
        const auto rest = [&] {
            std::string tail;
            std::getline(words, tail);
            const size_t a = tail.find_first_not_of(" \t");
            const size_t b = tail.find_last_not_of(" \t\r");
            if (a == std::string::npos) {
                fail(word + " wants an argument");
            }
            return tail.substr(a, b - a + 1);
        };
        if (word == "wait") {
            c.kind = EditorCommand::Kind::Wait;
            numbers(1);
        } else if (word == "waitsolve") {
            c.kind = EditorCommand::Kind::WaitSolve;
        } else if (word == "waitplay") {
            c.kind = EditorCommand::Kind::WaitPlay;
        } else if (word == "cell") {
            c.kind = EditorCommand::Kind::Cell;
            numbers(2);
            std::string button;
            if (words >> button) {
                if (button != "right") {
                    fail("cell takes \"right\" or nothing after its square");
                }
                c.right = true;
            }
        } else if (word == "drag") {
            c.kind = EditorCommand::Kind::Drag;
            numbers(4);
        } else if (word == "button") {
            c.kind = EditorCommand::Kind::Button;
            c.text = rest();
        } else if (word == "key") {
            c.kind = EditorCommand::Kind::Key;
            c.text = rest();
        } else if (word == "screenshot") {
            c.kind = EditorCommand::Kind::Screenshot;
            c.text = rest();
        } else if (word == "close") {
            c.kind = EditorCommand::Kind::Close;
        } else if (word == "quit") {
            c.kind = EditorCommand::Kind::Quit;
        } else {
            fail("unknown command \"" + word + "\"");
        }
        std::string extra;
        // Arguments read by rest have used up their line; elsewhere a leftover word is an error,
        // so "wait 3.5" reads 3 and fails on ".5".
        if (c.kind != EditorCommand::Kind::Button && c.kind != EditorCommand::Kind::Key &&
            c.kind != EditorCommand::Kind::Screenshot && (words >> extra)) {
            fail("unexpected \"" + extra + "\"");
        }
        out.push_back(std::move(c));
    }
    return out;
}

} // namespace stagekit::editor
