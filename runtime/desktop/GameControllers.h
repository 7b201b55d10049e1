#pragma once
// Game controllers through SDL's game-controller mapping, so every known pad has the same buttons,
// each the key of a keyboard: the d-pad and the left stick are the arrow keys, A presses (Enter), B
// is the back key (Escape), the shoulder buttons are Page Up and Page Down, X, Y and Start are keys
// of their own (floe::KeyCode). Pads may come and go while the game runs (SDL reports each one
// added at start and whenever one is plugged in).
//
// The stick moves once each time it is pushed past the half-way line in one direction; it must come
// back near the middle (a quarter of the way) before it moves again, so a held stick is one press,
// like a held key.

#include "engine/event/KeyCode.h"

#include <SDL.h>
#include <map>
#include <optional>

namespace desktop {

class GameControllers {
public:
    GameControllers() = default;
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Handles the controller events (added, removed, buttons, axes); what the player asked for, if
    // anything.
    std::optional<floe::KeyCode> handleEvent(const SDL_Event& event);
    size_t openCount() const { return mPads.size(); }
    void closeAll();

    static constexpr Sint16 kPushed = 16384;  // half-way
    static constexpr Sint16 kReleased = 8192; // a quarter of the way

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        Sint16 x = 0, y = 0;
        bool armed = true; // the stick is near the middle: the next push flicks
    };
    std::optional<floe::KeyCode> stickMoved(Pad& pad);

    std::map<SDL_JoystickID, Pad> mPads;
};

} // namespace desktop
