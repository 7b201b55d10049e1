#pragma once
// What stands on a cell above its square. The base class is the invisible empty placeholder; stones
// and animals derive from it. The board decides when and where they move; a barricade only animates
// itself towards the target the board gives it.

#include "data/StageData.h"
#include "engine/scene/Node.h"
#include "puzzle/GameDefine.h"

class Barricade : public floe::Node {
public:
    static Barricade* create();
    bool init() override;

    using floe::Node::update;
    // Once per frame, from the board.
    virtual void update() {}
    // Ends a running movement at once: the barricade stands on its target.
    virtual void updateForceEnd() {}
    virtual bool isType(StageData::eBARRICADE_TYPE type) const { return type == StageData::EMPTY; }
    // Is the cell free for the seal, a jump landing, an animal or a pushed stone?
    virtual bool canSlipTo() const { return true; }
    virtual bool isStop() const { return false; }
    virtual void changeState() {}
    virtual GameDefine::eDIRECTION getTartgetDirection() const { return GameDefine::NONE; }
    virtual floe::Vec2 getTartgetPosition() const { return {0.0f, 0.0f}; }
    virtual void setTartgetPosition(const floe::Vec2& point) { (void)point; }
    virtual void move() {}
    virtual void move(const floe::Vec2& point) { (void)point; }
    virtual bool isEffect() const { return false; }

protected:
    Barricade() = default;
};
