/*
 * Builds the apple square; init fails without its base or picture.
 */
#include "puzzle/Goal.h"

Goal* Goal::create() {
    return floe::createAutoreleased(new Goal());
}

bool Goal::init() {
    return Square::init() && addPicture("game_apple.png") != nullptr;
}
