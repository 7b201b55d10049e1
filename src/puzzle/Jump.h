#pragma once
// A spring pad. It squashes when the seal arrives (standing by) and springs when the seal is thrown,
// then settles and goes back to idle; the board waits for it while it is not idle.

#include "engine/base/Ref.h"
#include "puzzle/Square.h"

class Jump : public Square {
public:
    enum eSTATE {
        IDLE = 0,
        STANDBY = 1,
        SPRINGING = 2,
        DONE = 3,
    };
    // Tag of the picture's squash and spring actions.
    static constexpr int ACTION_TAG = 100;

    static Jump* create();
    bool init() override;

    bool isType(StageData::eSQUARE_TYPE type) const override { return type == StageData::JUMP; }
    bool canSlipTo() const override { return true; }
    bool isStop() const override { return false; }
    bool isSlipingSquare() const override { return true; }
    bool isEnableBarricadeOn() const override { return true; }
    void update() override;
    void changeState() override;
    bool isEffect() const override { return _state != IDLE; }

    eSTATE getState() const { return _state; }
    floe::Sprite* getPicture() const { return _picture; }

protected:
    Jump() = default;

private:
    void spring();

    floe::Sprite* _picture = nullptr; // child of the pad
    eSTATE _state = IDLE;
};
