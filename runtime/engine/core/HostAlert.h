#pragma once
// The last way for the game to tell the player that it cannot go on. Its own error screen draws the
// cause with a font of the install; with no font that loads (an empty or missing asset folder) the
// screen is a plain colour that says nothing. The game then hands the text here, and the host shows
// it the platform's own way: a message box on the desktop, an alert in a browser, and stderr.
//
// Main thread only. Failures tend to come in a burst (every sound of an empty install fails within
// a few frames), so the host waits until the text has stopped changing before it shows it once.

#include <optional>
#include <string>

namespace floe::HostAlert {

// Frames without a new raise() before takeSettled() hands the text over.
constexpr unsigned long kSettleFrames = 30;

// The whole text to show (it replaces one not yet taken: a later failure adds its file to it).
void raise(const std::string& text);
// The text raised and not yet taken; nullopt when none.
std::optional<std::string> pending();
// For the host, after each frame: the pending text, once, when kSettleFrames frames of the director
// have run since the last raise(); nullopt otherwise.
std::optional<std::string> takeSettled();
// Forgets any pending text (the director's reset does this).
void reset();

} // namespace floe::HostAlert
