#pragma once
// The keys a host hears (floe::KeyCode): what each key of SDL's keyboard is, and the name each has
// in an input script and a recording ("key tab").

#include "engine/event/KeyCode.h"

#include <SDL.h>
#include <optional>
#include <string>

namespace hostcore {

// Arrows; Tab (Shift+Tab back); Enter, the keypad's Enter and Space press; Escape and a phone's
// back key; Page Up and Page Down are the shoulders; the letters without Ctrl, Alt or the system
// key. Nothing for any other key.
std::optional<floe::KeyCode> keyOf(const SDL_Keysym& key);

// "up", "down", "left", "right", "escape", "tab", "backtab", "enter", "pageup", "pagedown",
// "button-x", "button-y", "start", "a" to "z".
std::string keyName(floe::KeyCode key);
// The key of a name keyName gives, and "space" for the press; nothing for another word.
std::optional<floe::KeyCode> keyNamed(const std::string& name);
// Every name keyNamed takes, for messages: "up, down, ..., a to z".
const char* keyNameList();

} // namespace hostcore
