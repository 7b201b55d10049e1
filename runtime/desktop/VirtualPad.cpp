/*
 * Attaches a software joystick to SDL and drives its buttons and left stick. The open handle in
 * mJoystick doubles as the plugged-in state: connect sets it, disconnect clears it, and the
 * setters do nothing while it is null.
 */
#include "VirtualPad.h"

namespace desktop {

// Connecting twice is harmless: the second call keeps the open device. `error` is written only on
// failure.
bool VirtualPad::connect(std::string& error) {
    if (mJoystick)
        return true;
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // Every button and axis in SDL's own order: SDL's mapping for it is then the identity.
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.name = "virtual game controller";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        error = std::string("cannot plug in a virtual game controller: ") + SDL_GetError();
        return false;
    }
    mJoystick = SDL_JoystickOpen(index);
    if (!mJoystick) {
        error = std::string("cannot open the virtual game controller: ") + SDL_GetError();
        // Without this, a failed open would leave a device attached that disconnect, having no
        // handle, could not remove.
        SDL_JoystickDetachVirtual(index);
        return false;
    }
    return true;
}

void VirtualPad::disconnect() {
    if (!mJoystick)
        return;
    // Read before the close, since the handle is no longer valid after it.
    const SDL_JoystickID id = SDL_JoystickInstanceID(mJoystick);
    SDL_JoystickClose(mJoystick);
    mJoystick = nullptr;
    // Device indexes move as devices come and go: find ours by its instance.
    for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == id) {
            SDL_JoystickDetachVirtual(i);
            return;
        }
    }
}

void VirtualPad::setButton(SDL_GameControllerButton button, bool down) {
    if (mJoystick)
        SDL_JoystickSetVirtualButton(mJoystick, button, down ? 1 : 0);
}

void VirtualPad::setStick(Sint16 x, Sint16 y) {
    if (!mJoystick)
        return;
    // In SDL a negative y is up and a negative x is left.
    SDL_JoystickSetVirtualAxis(mJoystick, SDL_CONTROLLER_AXIS_LEFTX, x);
    SDL_JoystickSetVirtualAxis(mJoystick, SDL_CONTROLLER_AXIS_LEFTY, y);
}

} // namespace desktop
