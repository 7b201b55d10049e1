#pragma once
// Validates stages: sane data, a stored hint that clears the stage in exactly perfectCount counted
// moves on the real board played tick by tick and in the hint replay, a perfectCount equal to the
// solver's optimum, a move limit above it, a count that does not depend on how the counting rule is
// read, and no two stages alike up to mirror images.

#include "Solver.h"
#include "StageDef.h"

#include <string>
#include <vector>

namespace floe {
class Node;
}

namespace stagekit {

struct Problem {
    int stageId = 0;
    std::string text;
};

struct StageReport {
    std::vector<Problem> problems;
    std::optional<SolveResult> solved; // when the stage could be modelled
    double solveSeconds = 0;
    bool hintClears = false; // on the model: the real board is worth playing only then
};

struct CheckOptions {
    bool realBoard = true; // play the hint on Field + Character and replay it with Simulator
    SolveLimits limits;
};

// The hint played on the real board (Field + Character) and replayed with Simulator, under parent
// (the engine is single-threaded: call from its thread only). Problems in stage order.
std::vector<Problem> realBoardProblems(const StageDef& def, floe::Node* parent);
// Whether the stage's hint clears it on the model (quick: no solve); only then is the real board
// worth playing.
bool hintClearsOnModel(const StageDef& def);

// Data problems that make a stage unusable before anything is played (empty when none).
std::vector<std::string> dataProblems(const StageDef& def);

// Everything about one stage. parent receives the real boards while they are played (a scene of a
// HeadlessEngine); it may be null when options.realBoard is false.
StageReport checkStage(const StageDef& def, floe::Node* parent, const CheckOptions& options = {});

// Stages that are the same board up to mirror images, one problem per later twin.
std::vector<Problem> duplicateProblems(const std::vector<StageDef>& stages);

// The real-board half of the check: the hint played tick by tick and replayed page by page by the
// simulator, compared with the model move by move. Appends to problems.
void checkOnRealBoard(const StageDef& def, floe::Node* parent, std::vector<std::string>& problems);

} // namespace stagekit
