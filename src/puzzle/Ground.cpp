/*
 * Builds the clod square; init fails without its base or picture.
 */
#include "puzzle/Ground.h"

Ground* Ground::create() {
    return floe::createAutoreleased(new Ground());
}

bool Ground::init() {
    return Square::init() && addPicture("game_clod.png") != nullptr;
}
