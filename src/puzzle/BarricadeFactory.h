#pragma once
// Builds the barricade a stage row asks for. The field-object sheet must already be in the
// sprite-frame cache. Returns nullptr when a picture is missing.

#include "data/StageData.h"

#include <string>

class Barricade;

class BarricadeFactory {
public:
    // The empty placeholder.
    static Barricade* make();
    // 0 a stone, 1 an animal walking the directions in param, anything else the placeholder.
    static Barricade* make(StageData::eBARRICADE_TYPE type, const std::string& param);
};
