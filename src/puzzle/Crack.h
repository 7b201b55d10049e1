#pragma once
// Cracked ice: breaks into a hole once something has left it. While it is a hole nothing enters it,
// it is not slippery and no stone may be pushed onto it. It never mends.

#include "engine/base/Ref.h"
#include "puzzle/Square.h"

class Crack : public Square {
public:
    static Crack* create();
    bool init() override;

    bool isType(StageData::eSQUARE_TYPE type) const override { return type == StageData::CRACK; }
    bool canSlipTo() const override { return isIntact(); }
    bool isStop() const override { return false; }
    bool isSlipingSquare() const override { return isIntact(); }
    bool isEnableBarricadeOn() const override { return isIntact(); }
    void slipped() override;

    int getSlippedCount() const { return _slippedCount; }
    bool isIntact() const { return _slippedCount <= 0; }
    floe::Sprite* getCrazingPicture() const { return _crazing.get(); }
    floe::Sprite* getHolePicture() const { return _hole.get(); }

protected:
    Crack() = default;

private:
    int _slippedCount = 0;
    // Held here as well as by the square, so removing the crazing leaves no dangling pointer.
    floe::RefPtr<floe::Sprite> _crazing;
    floe::RefPtr<floe::Sprite> _hole;
};
