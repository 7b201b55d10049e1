// The keyboard's keys as the application's keys, and every key's name in scripts and recordings.

#include "host/Keys.h"

#include <gtest/gtest.h>

namespace {

using floe::KeyCode;

// Only the keycode and modifiers are filled in; the braces zero the rest, scancode included, so
// the cases rest on those two values alone.
SDL_Keysym keysym(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Keysym k{};
    k.sym = sym;
    k.mod = mod;
    return k;
}

TEST(HostKeys, EachKeyOfTheKeyboardIsItsKeyAndShortcutsOfTheDesktopAreNone) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        // Empty when keyOf must give no key at all, as for Ctrl+Q.
        std::optional<KeyCode> key;
    };
    // Shift matters per key: with Tab it turns NEXT into PREVIOUS, while with M the result is
    // still letterKey('m').
    const Case cases[] = {
        {SDLK_LEFT, KMOD_NONE, KeyCode::LEFT},
        {SDLK_TAB, KMOD_NONE, KeyCode::NEXT},
        {SDLK_TAB, KMOD_LSHIFT, KeyCode::PREVIOUS},
        {SDLK_RETURN, KMOD_NONE, KeyCode::PRESS},
        {SDLK_KP_ENTER, KMOD_NONE, KeyCode::PRESS},
        {SDLK_SPACE, KMOD_NONE, KeyCode::PRESS},
        {SDLK_ESCAPE, KMOD_NONE, KeyCode::BACK},
        {SDLK_AC_BACK, KMOD_NONE, KeyCode::BACK},
        {SDLK_PAGEUP, KMOD_NONE, KeyCode::SHOULDER_LEFT},
        {SDLK_PAGEDOWN, KMOD_NONE, KeyCode::SHOULDER_RIGHT},
        {SDLK_h, KMOD_NONE, floe::letterKey('h')},
        {SDLK_m, KMOD_LSHIFT, floe::letterKey('m')}, // Caps or Shift: still the letter
        {SDLK_q, KMOD_LCTRL, std::nullopt},          // the desktop's, not the game's
        {SDLK_m, KMOD_RALT, std::nullopt},
        {SDLK_F1, KMOD_NONE, std::nullopt},
        {SDLK_1, KMOD_NONE, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostcore::keyOf(keysym(c.sym, c.mod)), c.key) << SDL_GetKeyName(c.sym) << " mod " << c.mod;
}

TEST(HostKeys, EveryKeyHasANameThatReadsBackAsIt) {
    // Walks the enum by number, so a key placed before BACK or after LETTER_Z would go untested.
    for (int k = int(KeyCode::BACK); k <= int(KeyCode::LETTER_Z); ++k) {
        const auto key = KeyCode(k);
        const std::string name = hostcore::keyName(key);
        // Two keys sharing one name would fail here too, since keyNamed can return only one of
        // them.
        EXPECT_EQ(hostcore::keyNamed(name), key) << name;
    }
    EXPECT_EQ(hostcore::keyNamed("space"), KeyCode::PRESS);
    EXPECT_EQ(hostcore::keyNamed("Tab"), std::nullopt);
    // A longer word must not pass for its first letter.
    EXPECT_EQ(hostcore::keyNamed("aa"), std::nullopt);
}

} // namespace
