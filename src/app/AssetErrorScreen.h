#pragma once
// What the game does when it cannot go on while it runs. A file of the install that cannot be loaded
// (a picture, a sprite sheet or frame, a font): the engine raises floe::AssetError where the loading
// fails, the director catches it around the frame's work and hands it here; the error screen comes
// up naming the file. Anything else thrown from the game's code (a plain integer for data that
// cannot be, a standard exception) reaches the same screen with its cause in words. The play, the
// dialog or the scene being built is dropped, and the same goes to stderr. Nothing is written: the
// player's progress stays as the last finished step left it.
//
// The screen draws its text with a font of the install. When no font loads it is a plain colour,
// so its text is handed to the host (floe::HostAlert), which shows it the platform's own way.

#include <string>

namespace floe {
class AssetError;
}
class StartupErrorLayer;

#include "data/DataError.h"
#include "localize/SystemTexts.h"

namespace AssetErrorScreen {

// Makes the director hand every asset error to show() and every other exception to showFailure().
void install();
// Shows the error screen naming the file (once; a later failure adds its file to the list).
void show(const floe::AssetError& error);
// Shows the error screen for an unexpected failure described by `cause`; a screen already on show
// (for a file, the data or this) stays as it is.
void showFailure(const std::string& cause);

// The screen's cause for an error of the game data (one place for the mapping).
SystemTexts::eCAUSE causeOf(DataError::eKIND kind);

// When `layer` has no font to draw with (or is missing), hands the host its whole text to show.
void alertIfUnreadable(const StartupErrorLayer* layer);
// That text: the problem in the player's language and in English, with the files.
std::string alertText(const StartupErrorLayer* layer);

} // namespace AssetErrorScreen
