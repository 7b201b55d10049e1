#pragma once
// One cell of the board. The base class is plain ice: enterable, slippery, no picture (the board
// background shows the ice). The kinds override what makes them different; the board owns the squares
// and asks them, they never look at the board themselves.

#include "data/StageData.h"
#include "engine/scene/Node.h"

namespace floe {
class Sprite;
}

class Square : public floe::Node {
public:
    static Square* create();
    bool init() override;

    using floe::Node::update;
    // Once per frame, from the board.
    virtual void update() {}
    // The board ends every running effect at once (hint replay).
    virtual void updateForceEnd() {}
    virtual bool isType(StageData::eSQUARE_TYPE type) const { return type == StageData::NORMAL; }
    // May the seal, a stone or an animal enter the cell?
    virtual bool canSlipTo() const { return true; }
    // Does a slide end here even when the way on is free?
    virtual bool isStop() const { return false; }
    virtual bool isSlipingSquare() const { return true; }
    virtual void changeState() {}
    // The seal, a stone or an animal leaves the cell.
    virtual void slipped() {}
    virtual void breakSquare() {}
    virtual bool isBreaking() const { return false; }
    virtual void move(const floe::Vec2& point) { (void)point; }
    // Is an animation running that the board must wait for?
    virtual bool isEffect() const { return false; }
    // May a stone be pushed onto the cell?
    virtual bool isEnableBarricadeOn() const { return true; }

protected:
    Square() = default;
    // Adds the frame of the field-object sheet as a child at the origin; throws floe::AssetError
    // when the frame is missing from the sheet.
    floe::Sprite* addPicture(const char* frameName);
};
