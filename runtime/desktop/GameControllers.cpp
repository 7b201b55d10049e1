/*
 * Turns SDL controller events into at most one key each, which handleEvent returns to its caller.
 * Device events open and close pads in a map keyed by instance id, and button and axis events
 * count only for a pad found there. Buttons go straight through a fixed table, while stick motion
 * is first stored in the pad and then judged by stickMoved, so one push gives one key.
 */
#include "GameControllers.h"

#include <cstdlib>

namespace desktop {

namespace {

std::optional<floe::KeyCode> keyOfButton(Uint8 button) {
    using floe::KeyCode;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return KeyCode::UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return KeyCode::DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return KeyCode::LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return KeyCode::RIGHT;
    case SDL_CONTROLLER_BUTTON_A:
        return KeyCode::PRESS;
    case SDL_CONTROLLER_BUTTON_B:
        return KeyCode::BACK;
    case SDL_CONTROLLER_BUTTON_X:
        return KeyCode::BUTTON_X;
    case SDL_CONTROLLER_BUTTON_Y:
        return KeyCode::BUTTON_Y;
    case SDL_CONTROLLER_BUTTON_START:
        return KeyCode::START;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return KeyCode::SHOULDER_LEFT;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return KeyCode::SHOULDER_RIGHT;
    default:
        return std::nullopt;
    }
}

} // namespace

GameControllers::~GameControllers() {
    closeAll();
}

void GameControllers::closeAll() {
    // Clearing the map afterwards lets the destructor run after an explicit call without closing a
    // controller twice.
    for (auto& [id, pad] : mPads)
        SDL_GameControllerClose(pad.controller);
    mPads.clear();
}

std::optional<floe::KeyCode> GameControllers::stickMoved(Pad& pad) {
    // Widened to int first: -32768 has no positive counterpart in 16 bits.
    const int ax = std::abs(int(pad.x)), ay = std::abs(int(pad.y));
    // With y at 0, x values of 17000, 9000, 8000, 17000 give RIGHT, nothing, nothing (but armed
    // again), RIGHT. Both axes must be under kReleased to arm.
    if (!pad.armed) {
        if (ax < kReleased && ay < kReleased)
            pad.armed = true;
        return std::nullopt;
    }
    if (ax < kPushed && ay < kPushed)
        return std::nullopt;
    // An exact diagonal, with ax equal to ay, falls through to the vertical keys.
    pad.armed = false;
    // The stronger axis decides; SDL's y grows downwards.
    if (ax > ay)
        return pad.x > 0 ? floe::KeyCode::RIGHT : floe::KeyCode::LEFT;
    return pad.y > 0 ? floe::KeyCode::DOWN : floe::KeyCode::UP;
}

std::optional<floe::KeyCode> GameControllers::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // cdevice.which is a device index here, an instance id in every other event.
        if (SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which)) {
            // Opening an already open controller only raises SDL's reference count, so closing the
            // duplicate leaves the stored handle usable.
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            if (mPads.count(id))
                SDL_GameControllerClose(controller); // reported twice: keep the first
            else
                mPads[id].controller = controller;
        }
        return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = mPads.find(e.cdevice.which); it != mPads.end()) {
            SDL_GameControllerClose(it->second.controller);
            mPads.erase(it);
        }
        return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN:
        if (!mPads.count(e.cbutton.which))
            return std::nullopt;
        return keyOfButton(e.cbutton.button);
    case SDL_CONTROLLERAXISMOTION: {
        auto it = mPads.find(e.caxis.which);
        if (it == mPads.end())
            return std::nullopt;
        // Each event carries one axis; the other keeps its last value for the comparison.
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
            it->second.x = e.caxis.value;
        else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
            it->second.y = e.caxis.value;
        else
            return std::nullopt;
        return stickMoved(it->second);
    }
    default:
        return std::nullopt;
    }
}

} // namespace desktop
