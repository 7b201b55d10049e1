#pragma once
// A block of ice: nothing enters it and no stone may be pushed onto it, for the whole stage.

#include "puzzle/Square.h"

class Rock : public Square {
public:
    static Rock* create();
    bool init() override;

    bool isType(StageData::eSQUARE_TYPE type) const override { return type == StageData::ROCK; }
    bool canSlipTo() const override { return false; }
    bool isStop() const override { return false; }
    bool isSlipingSquare() const override { return false; }
    bool isEnableBarricadeOn() const override { return false; }

protected:
    Rock() = default;
};
