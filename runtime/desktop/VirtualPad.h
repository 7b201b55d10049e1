#pragma once
// A game controller made of software (SDL's virtual joystick, typed as a game controller so SDL
// maps its buttons itself): an input script plugs it in and presses its buttons, and the game hears
// it exactly as a pad in the machine's port, through SDL's events and GameControllers.
//
// Values set here reach the game as events at SDL's next event pump, that is the next frame.

#include <SDL.h>
#include <string>

namespace desktop {

class VirtualPad {
public:
    VirtualPad() = default;
    ~VirtualPad() { disconnect(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // Plugs it in (SDL's game-controller subsystem must run); false with `error` when SDL refuses.
    bool connect(std::string& error);
    // Unplugs it; nothing happens when it is not plugged in.
    void disconnect();
    bool isConnected() const { return mJoystick != nullptr; }

    void setButton(SDL_GameControllerButton button, bool down);
    // The left stick, each axis from -32768 to 32767 (y grows downwards, as SDL has it).
    void setStick(Sint16 x, Sint16 y);

private:
    SDL_Joystick* mJoystick = nullptr;
};

} // namespace desktop
