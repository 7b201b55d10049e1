/*
 * Creates the placeholder barricade, whose init() adds nothing to that of the node.
 */
#include "puzzle/Barricade.h"

Barricade* Barricade::create() {
    return floe::createAutoreleased(new Barricade());
}

bool Barricade::init() {
    return floe::Node::init();
}
