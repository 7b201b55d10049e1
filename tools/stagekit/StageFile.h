#pragma once
// A stage in a small text file, for designing and trying boards outside the data scripts:
//
//   # a comment (a hash and a space)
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

// Throws std::invalid_argument (with the file and line) for text that is not a stage.
StageDef parseStageFile(const std::string& text, const std::string& name = "stage");
StageDef loadStageFile(const std::string& path);

} // namespace stagekit
