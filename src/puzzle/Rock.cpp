/*
 * Builds the ice square; init fails without its base or picture.
 */
#include "puzzle/Rock.h"

Rock* Rock::create() {
    return floe::createAutoreleased(new Rock());
}

bool Rock::init() {
    return Square::init() && addPicture("game_ice.png") != nullptr;
}
