#pragma once
// What the clear tests share: recording a clear of a shipped stage, and reading the stage the stage
// select shows next.

#include "controller_test_env.h"
#include "data/UserDefaultManager.h"
#include "game/StageResult.h"

#include <chrono>
#include <string>
#include <thread>

namespace gametest {

class StageResultTest : public GameTest {
protected:
    // The reports of an earlier test's clears, still on their way, must not land in this one's.
    void SetUp() override {
        GameTest::SetUp();
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (StageResult::reportsInFlight() > 0 && std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // What a play of the stage begins with, read as the stage select hands it to the game.
    static StageResult::Input enter(int stageId) {
        StageResult::Input input;
        input.stage = StageData::selectStage(stageId);
        input.oldStatus = StageUserData::selectStageUser(stageId).status;
        SectionUserData::SectionUser section;
        if (SectionUserData::selectSectionUser(section, input.stage.sectionId))
            input.oldApples = section.appleCount;
        return input;
    }
    // The clear of a play that began earlier: the database may have changed since.
    static StageResult::Outcome clearFrom(StageResult::Input input, int count) {
        input.count = count;
        return StageResult::record(input);
    }
    // A play that began with this status and these apples, which the database holds as it begins
    // (the rewards are worked out from the database).
    StageResult::Outcome clear(int stageId, int count, int oldApples, int oldStatus) const {
        const StageData::Stage stage = StageData::selectStage(stageId);
        exec("update stage_user set status = " + std::to_string(oldStatus) +
             " where stage_id = " + std::to_string(stageId) + "; update section_user set apple_count = " +
             std::to_string(oldApples) + " where section_id = " + std::to_string(stage.sectionId) + ";");
        StageResult::Input input;
        input.stage = stage;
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
