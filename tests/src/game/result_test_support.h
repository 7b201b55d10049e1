#pragma once
// What the clear tests share: recording a clear of a shipped stage, and reading the stage the stage
// select shows next.

#include "controller_test_env.h"
#include "data/UserDefaultManager.h"
#include "game/StageResult.h"

namespace gametest {

class StageResultTest : public GameTest {
protected:
    static StageResult::Outcome clear(int stageId, int count, int oldApples, int oldStatus) {
        StageResult::Input input;
        input.stage = StageData::selectStage(stageId);
        input.count = count;
        input.oldApples = oldApples;
        input.oldStatus = oldStatus;
        return StageResult::record(input);
    }
    static int focus() {
        return UserDefaultManager::getInstance().getInt(UserDefaultManager::FOCUS_STAGE_ID);
    }
};

} // namespace gametest
