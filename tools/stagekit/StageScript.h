#pragma once
// Stages as data-script rows (tables stage, stage_square, stage_barricade, stage_hint), the text
// `stagekit generate` writes, the editor saves and the game's database build reads back.

#include "StageDef.h"

#include <string>
#include <vector>

namespace stagekit {

// How a script's rows meet rows the database already holds for the same stage ids.
enum class ScriptMode {
    // `insert or ignore`: an id already in the database keeps its rows, so the first script that
    // holds an id decides its board.
    KeepExisting,
    // Each stage's master rows are deleted, then written again: a later version brings new boards
    // for ids an older version already holds, and the player's own rows (stage_user, ...) are left
    // as they are. Running it again leaves the same rows.
    Replace,
};

// The data version whose first data script (`generate --all`) holds every shipped stage in
// ScriptMode::Replace. The stage scripts of the versions before it stay as they shipped: a fresh
// install builds them and then this version's rows take their place.
constexpr const char* kStagesVersion = "1.5.0";
constexpr const char* kStagesScriptName = "dml_0.sql";

// The rows of the stages as a data script under a comment made of `header`.
std::string stageScript(const std::vector<StageDef>& stages, const std::string& header,
                        ScriptMode mode = ScriptMode::KeepExisting);

} // namespace stagekit
