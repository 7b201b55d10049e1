#pragma once
// The stage the stage select opens at, from the setting FOCUS_STAGE_ID. A value that names no
// stage (edited, damaged, never written) or a stage of a section the player has not opened (the
// setting outlived its database) reads as the first stage, which every database has open.

#include "data/StageData.h"

namespace FocusStage {

constexpr int kFirstStageId = 1001;

StageData::Stage read();

} // namespace FocusStage
