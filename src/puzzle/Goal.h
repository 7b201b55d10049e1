#pragma once
// The apple. A slide that reaches it ends on it; the seal resting here clears the stage.

#include "puzzle/Square.h"

class Goal : public Square {
public:
    static Goal* create();
    bool init() override;

    bool isType(StageData::eSQUARE_TYPE type) const override { return type == StageData::GOAL; }
    bool canSlipTo() const override { return true; }
    bool isStop() const override { return true; }
    bool isSlipingSquare() const override { return false; }
    bool isEnableBarricadeOn() const override { return true; }

protected:
    Goal() = default;
};
