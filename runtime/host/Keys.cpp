/*
 * Translates between SDL's key symbols, the engine's key codes and the names used in text. keyOf
 * turns a key press into a code with its modifiers considered, while keyName and keyNamed go
 * through the shared kNames table and work letters out by arithmetic. The list for messages is a
 * separate literal, so a new name belongs in both kNames and keyNameList.
 */
#include "host/Keys.h"

#include <iterator>

namespace hostcore {

using floe::KeyCode;

namespace {

struct Named {
    KeyCode key;
    const char* name;
};

// keyName's names; the first for a key is the one it gives.
const Named kNames[] = {
    {KeyCode::UP, "up"},
    {KeyCode::DOWN, "down"},
    {KeyCode::LEFT, "left"},
    {KeyCode::RIGHT, "right"},
    {KeyCode::BACK, "escape"},
    {KeyCode::NEXT, "tab"},
    {KeyCode::PREVIOUS, "backtab"},
    {KeyCode::PRESS, "enter"},
    {KeyCode::PRESS, "space"},
    {KeyCode::SHOULDER_LEFT, "pageup"},
    {KeyCode::SHOULDER_RIGHT, "pagedown"},
    {KeyCode::BUTTON_X, "button-x"},
    {KeyCode::BUTTON_Y, "button-y"},
    {KeyCode::START, "start"},
};

// Relies on the letter codes being consecutive, as keyName does when it counts from LETTER_A: two
// past it gives 'a' + 2, "c".
bool isLetter(KeyCode key) {
    return int(key) >= int(KeyCode::LETTER_A) && int(key) <= int(KeyCode::LETTER_Z);
}

} // namespace

std::optional<KeyCode> keyOf(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_UP:
        return KeyCode::UP;
    case SDLK_DOWN:
        return KeyCode::DOWN;
    case SDLK_LEFT:
        return KeyCode::LEFT;
    case SDLK_RIGHT:
        return KeyCode::RIGHT;
    case SDLK_TAB:
        return (key.mod & KMOD_SHIFT) ? KeyCode::PREVIOUS : KeyCode::NEXT;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        return KeyCode::PRESS;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::BACK;
    case SDLK_PAGEUP:
        return KeyCode::SHOULDER_LEFT;
    case SDLK_PAGEDOWN:
        return KeyCode::SHOULDER_RIGHT;
    default:
        break;
    }
    // A letter with Ctrl, Alt or the system key is the desktop's shortcut, not the game's.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z && !(key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)))
        return floe::letterKey(char(key.sym));
    return std::nullopt;
}

std::string keyName(KeyCode key) {
    if (isLetter(key))
        return std::string(1, char('a' + (int(key) - int(KeyCode::LETTER_A))));
    for (const Named& n : kNames)
        if (n.key == key)
            return n.name;
    // Reached by a code that is neither a letter nor in the table; keyNamed reads this name back
    // as BACK.
    return "escape";
}

std::optional<KeyCode> keyNamed(const std::string& name) {
    for (const Named& n : kNames)
        if (name == n.name)
            return n.key;
    // Only one lowercase letter counts: "b" gives a code, "B" and "bb" give nothing.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return floe::letterKey(name[0]);
    return std::nullopt;
}

const char* keyNameList() {
    return "up, down, left, right, escape, tab, backtab, enter, space, pageup, pagedown, button-x, "
           "button-y, start, a to z";
}

} // namespace hostcore
