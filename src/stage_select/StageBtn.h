#pragma once
// One tile of a stage-select page: the button picture with the stage number, a mark once the stage
// is cleared (or cleared perfectly), greyed out and deaf to touches while the stage is not open. Its
// touch rectangle is exactly the unscaled button picture.

#include "data/StageData.h"
#include "data/StageUserData.h"
#include "ui/TouchLayer.h"

class StageBtn : public TouchLayer {
public:
    StageBtn() = default;

    // Construction plus init, auto-released; nullptr (and the button deleted) when init fails.
    static StageBtn* create(const StageData::Stage& stage, StageUserData::eSTAGE_USER_STATUS status);

    using TouchLayer::init;
    // False when a picture cannot be loaded.
    virtual bool init(const StageData::Stage& stage, StageUserData::eSTAGE_USER_STATUS status);
};
