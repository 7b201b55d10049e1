#pragma once
// Pictures of stages: as text for the terminal (from the model), and as PNG files drawn by the real
// board and seal through the SDL backend (a software renderer on a plain surface; no window).

#include "StageDef.h"

#include <string>
#include <vector>

namespace stagekit {

// The board at hint page `page` (0: the start; p: just before the p-th counted move of the hint),
// with a header naming the stage, its limits and the move the page shows.
std::string renderText(const StageDef& def, int page);

// The stage at hint page `page` as the hint replay shows it, drawn full screen (640 x 1136).
// Throws std::runtime_error when SDL cannot draw or the file cannot be written.
void renderPng(const StageDef& def, int page, const std::string& path, const std::string& assetRoot);

// Every stage at its start, small, ten to a row in the given order, as one PNG.
void renderContactSheet(const std::vector<StageDef>& stages, const std::string& path,
                        const std::string& assetRoot);

} // namespace stagekit
