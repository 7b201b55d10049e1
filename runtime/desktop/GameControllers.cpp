/*
 * Turns SDL's controller events into flick and back actions. handleEvent takes one event at a
 * time: device events open and close the pads kept in a map by instance id, button events
 * translate directly to an action, and stick motion updates the stored position that stickMoved
 * then judges. Each pad carries its own position and armed state, so two pads do not disturb each
 * other. Button and axis events from a pad that is not in the map give no action.
 */
#include "GameControllers.h"

#include <cstdlib>

namespace desktop {

GameControllers::~GameControllers() {
    closeAll();
}

void GameControllers::closeAll() {
    for (auto& [id, pad] : mPads)
        SDL_GameControllerClose(pad.controller);
    mPads.clear();
}

std::optional<PadAction> GameControllers::stickMoved(Pad& pad) {
    // Widened to int because a full push reads -32768, whose magnitude 32768 does not fit in
    // Sint16.
    const int ax = std::abs(int(pad.x)), ay = std::abs(int(pad.y));
    // With x going 20000, 10000, 5000, 20000 and y at 0, the first flicks right and disarms, 10000
    // changes nothing, 5000 only arms again, and the last flicks once more.
    if (!pad.armed) {
        if (ax < kReleased && ay < kReleased)
            pad.armed = true;
        return std::nullopt;
    }
    if (ax < kPushed && ay < kPushed)
        return std::nullopt;
    // Disarmed before the direction is chosen; on equal magnitudes the vertical axis wins.
    pad.armed = false;
    // The stronger axis decides; SDL's y grows downwards.
    if (ax > ay)
        return pad.x > 0 ? PadAction::FLICK_RIGHT : PadAction::FLICK_LEFT;
    return pad.y > 0 ? PadAction::FLICK_DOWN : PadAction::FLICK_UP;
}

std::optional<PadAction> GameControllers::handleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // cdevice.which is a device index here, an instance id in every other event.
        if (SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which)) {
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
        switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadAction::FLICK_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadAction::FLICK_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadAction::FLICK_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadAction::FLICK_RIGHT;
        case SDL_CONTROLLER_BUTTON_B:
            return PadAction::BACK;
        default:
            return std::nullopt;
        }
    case SDL_CONTROLLERAXISMOTION: {
        auto it = mPads.find(e.caxis.which);
        if (it == mPads.end())
            return std::nullopt;
        // An axis event carries one axis, so the other keeps its last reported value for the
        // comparison.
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
