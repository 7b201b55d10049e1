/*
 * Turns the stored stage id into a stage the player can open, checking it against the stage data
 * and then the player's section rows.
 */
#include "data/FocusStage.h"

#include "data/SectionUserData.h"
#include "data/UserDefaultManager.h"

namespace FocusStage {

StageData::Stage read() {
    const int stored = UserDefaultManager::getInstance().getInt(UserDefaultManager::FOCUS_STAGE_ID);
    if (stored != kFirstStageId) {
        try {
            const StageData::Stage stage = StageData::selectStage(stored);
            SectionUserData::SectionUser section;
            if (SectionUserData::selectSectionUser(section, stage.sectionId))
                return stage;
        } catch (int) {
            // no such stage: the first one below
        }
    }
    // Outside the try, so a throw from this lookup reaches the caller.
    return StageData::selectStage(kFirstStageId);
}

} // namespace FocusStage
