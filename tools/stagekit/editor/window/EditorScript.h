#pragma once
// Scripted input for the editor, so a run without anyone at the window (tests, screenshots) goes
// through the same widgets and board clicks a designer's mouse would. One command per line, '#'
// starts a comment:
//
//   wait N                 N frames pass
//   waitsolve              frames pass until the solver's verdict on the board is shown
//   waitplay               frames pass until the solution played on the board, or the play in
//                          the game, has come to its end
//   cell X Y [right]       a click on board square (X, Y) (the right button clears)
//   drag X1 Y1 X2 Y2       a left-button drag from square to square along a row or a column
//                          (square by square), or corner to corner (a selection)
//   button LABEL           a click on the panel's button with that label
//   key KEY                a key with optional modifiers: 2, space, ctrl+z, ctrl+shift+s, right, f10
//   screenshot PATH        the window as drawn in this frame, as PNG
//   close                  the window's close button (the guard asks first when work is unsaved)
//   quit                   ends the run, whatever is unsaved
//
// Board squares are counted from the lower-left corner as in the scripts.

#include <string>
#include <vector>

namespace stagekit::editor {

struct EditorCommand {
    enum class Kind { Wait, WaitSolve, WaitPlay, Cell, Drag, Button, Key, Screenshot, Close, Quit };
    Kind kind = Kind::Wait;
    int line = 0;
    std::vector<int> numbers;
    bool right = false;
    std::string text; // button label, key, path
};

// Throws std::invalid_argument with "FILE:LINE: what is wrong" for a line that does not parse.
std::vector<EditorCommand> parseEditorScript(const std::string& text, const std::string& name);

} // namespace stagekit::editor
