#pragma once
// What the game does when a file of the install cannot be loaded while it runs (a picture, a sprite
// sheet or frame, a font): the engine raises floe::AssetError where the loading fails, the director
// catches it around the frame's work and hands it here. The play, the dialog or the scene being
// built is dropped and the error screen comes up naming the file, with the same line on stderr.
// Nothing is written: the player's progress stays as the last finished step left it.

namespace floe {
class AssetError;
}

namespace AssetErrorScreen {

// Makes the director hand every asset error to show().
void install();
// Shows the error screen naming the file (once; a later failure adds its file to the list).
void show(const floe::AssetError& error);

} // namespace AssetErrorScreen
