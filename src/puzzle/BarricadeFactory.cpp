/*
 * Maps a barricade type to a new object for the cell; param is used for the animal alone, and the
 * other kinds ignore it.
 */
#include "puzzle/BarricadeFactory.h"

#include "puzzle/Animal.h"
#include "puzzle/Crap.h"

Barricade* BarricadeFactory::make() {
    return Barricade::create();
}

Barricade* BarricadeFactory::make(StageData::eBARRICADE_TYPE type, const std::string& param) {
    switch (static_cast<int>(type)) {
    case StageData::ANIMAL:
        return Animal::create(param);
    case StageData::CRAP:
        return Crap::create();
    default:
        return Barricade::create();
    }
}
