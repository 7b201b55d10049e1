/*
 * Turns a stage row's type into the matching square, with plain ice as the fallback.
 */
#include "puzzle/SquareFactory.h"

#include "puzzle/Crack.h"
#include "puzzle/Goal.h"
#include "puzzle/Ground.h"
#include "puzzle/Jump.h"
#include "puzzle/Rock.h"

Square* SquareFactory::make() {
    return Square::create();
}

Square* SquareFactory::make(StageData::eSQUARE_TYPE type) {
    // Switching on the plain int sends a number without a case, such as 7, to default.
    switch (static_cast<int>(type)) {
    case StageData::GOAL:
        return Goal::create();
    case StageData::GROUND:
        return Ground::create();
    case StageData::ROCK:
        return Rock::create();
    case StageData::CRACK:
        return Crack::create();
    case StageData::JUMP:
        return Jump::create();
    default:
        return Square::create();
    }
}
