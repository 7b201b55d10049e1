/*
 * Builds a stage tile from the stage record and the player's status for it. create hands both to
 * init, which stacks the button picture, an optional mark and the number, then sets up touch
 * handling from the button picture's size and anchor. The status alone decides the button picture,
 * the mark and whether the tile is enabled.
 */
#include "stage_select/StageBtn.h"

#include "engine/scene/Sprite.h"
#include "ui/NumNode.h"

namespace {

const char* buttonPicture(StageUserData::eSTAGE_USER_STATUS status) {
    return status == StageUserData::NONE ? "image/stage_select/stage/btn_stage_disable.png"
                                         : "image/stage_select/stage/btn_stage.png";
}

// Cleared stages wear a mark; a perfect clear shows its own mark instead of the plain one.
const char* markPicture(StageUserData::eSTAGE_USER_STATUS status) {
    switch (status) {
    case StageUserData::CLEAR:
        return "image/stage_select/stage/stage_clear.png";
    case StageUserData::PERFECT:
        return "image/stage_select/stage/stage_perfect.png";
    // Any other status has no mark; init tests for the null.
    default:
        return nullptr;
    }
}

} // namespace

StageBtn* StageBtn::create(const StageData::Stage& stage, StageUserData::eSTAGE_USER_STATUS status) {
    return floe::createAutoreleased(new StageBtn(), stage, status);
}

bool StageBtn::init(const StageData::Stage& stage, StageUserData::eSTAGE_USER_STATUS status) {
    // Each picture that cannot be loaded raises floe::AssetError naming it.
    auto* button = floe::Sprite::create(buttonPicture(status));
    addChild(button);

    // Added after the button and before the number, so the number is drawn on top where they
    // overlap.
    if (const char* mark = markPicture(status)) {
        auto* markSprite = floe::Sprite::create(mark);
        markSprite->setPosition(0, 25);
        addChild(markSprite);
    }

    auto* number =
        floe::createAutoreleased(new NumNode(), "image/stage_select/stage/stage_no_", stage.stageNo, -10);
    if (!number)
        return false;
    number->setPosition(0, -50);
    addChild(number);

    if (!TouchLayer::init(button->getContentSize(), button->getAnchorPoint(), false))
        return false;
    setEnable(status != StageUserData::NONE);
    _pushEffect = true;
    return true;
}
