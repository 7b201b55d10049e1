#pragma once
// Builds the square a stage row asks for. The field-object sheet must already be in the sprite-frame
// cache. Returns nullptr when a picture is missing.

#include "data/StageData.h"

class Square;

class SquareFactory {
public:
    static Square* make();
    // 0-4 give Goal, Ground, Rock, Crack, Jump; every other value plain ice.
    static Square* make(StageData::eSQUARE_TYPE type);
};
