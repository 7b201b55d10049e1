#pragma once
// A clod of earth: enterable, a slide ends on it, not slippery. The seal crawls over it and a move
// that only crosses ground does not count.

#include "puzzle/Square.h"

class Ground : public Square {
public:
    static Ground* create();
    bool init() override;

    bool isType(StageData::eSQUARE_TYPE type) const override { return type == StageData::GROUND; }
    bool canSlipTo() const override { return true; }
    bool isStop() const override { return true; }
    bool isSlipingSquare() const override { return false; }
    bool isEnableBarricadeOn() const override { return true; }

protected:
    Ground() = default;
};
