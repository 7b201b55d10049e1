#pragma once
// `stagekit edit`: the stage editor's window. The panel (Dear ImGui) holds the palette, the stage's
// ids and limits, the solver's live verdict and the buttons to watch, play and save; the board
// beside it is the game's own board drawn by the engine into a texture.

#include <string>
#include <vector>

namespace stagekit::editor {

// args: the words after "edit". Returns the exit code (0 fine, 1 a run that failed, such as a
// script screenshot that could not be written, 2 bad usage). Throws std::exception subclasses with
// a message for the user.
int runEdit(const std::vector<std::string>& args);

extern const char* const kEditUsage;

} // namespace stagekit::editor
