#pragma once
// A stage in a small text file, for designing and trying boards outside the data scripts:
//
//   # a comment (a hash and a space)
//   id: 1061                  (optional stage id; the editor keeps it)
//   .. .. .. G.
//   .. #. .. ..
//   .@ .. .. ..
//   animals: 2,3; 0,1        (directions of animal 0, animal 1, ... in the rows)
//   hint: RU                  (optional)
//   limit: 5                  (optional moveLimit)
//   perfect: 2                (optional perfectCount)
//
// The rows use the cells of parseStage (StageDef.h).

#include "StageDef.h"

#include <string>

namespace stagekit {

// Which of the optional keys the file gave (without them the stage has id 9001 and limit 99).
struct StageFileKeys {
    bool id = false;
    bool limit = false;
};

// Throws std::invalid_argument (with the file and line) for text that is not a stage.
StageDef parseStageFile(const std::string& text, const std::string& name = "stage",
                        StageFileKeys* keys = nullptr);
StageDef loadStageFile(const std::string& path, StageFileKeys* keys = nullptr);

} // namespace stagekit
