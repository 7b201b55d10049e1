#pragma once
// A stone. The seal pushes it one square at a time; it rolls to the centre of its new cell.

#include "puzzle/Barricade.h"

namespace floe {
class Sprite;
}

class Crap : public Barricade {
public:
    static constexpr float SPEED = 5.0f; // units per frame

    static Crap* create();
    bool init() override;

    bool isType(StageData::eBARRICADE_TYPE type) const override { return type == StageData::CRAP; }
    bool canSlipTo() const override { return false; }
    bool isStop() const override { return false; }
    void update() override;
    void updateForceEnd() override;
    // Starts rolling to target (the centre of the destination cell).
    void move(const floe::Vec2& target) override;
    bool isEffect() const override { return _moving; }

protected:
    Crap() = default;

private:
    floe::Sprite* _picture = nullptr; // child of the stone
    bool _moving = false;
    floe::Vec2 _target;
};
