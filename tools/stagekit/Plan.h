#pragma once
// The stages the game ships, as a plan the generator fills: five sections of 60 stages, each section
// bringing one new kind (1 clods and ice blocks, 2 cracked ice, 3 spring pads, 4 stones, 5
// animals), boards growing from 4 x 4 to 6 x 6, 8 x 8 and 8 x 10, the optimum growing within a
// section, and a move limit whose slack over the optimum shrinks as the stages get harder. Every
// stage has a fixed seed, so the plan always produces the same scripts.

#include "Generator.h"
#include "StageDef.h"
#include "StageScript.h"

#include <functional>
#include <string>
#include <vector>

namespace floe {
class Node;
}

namespace stagekit {

constexpr int kSections = 5;
constexpr int kStagesPerSection = 60;

struct SectionPlan {
    int section;
    const char* version; // the data version that first shipped the section (all are in 1.5.0 now)
    const char* kinds;   // for the README and the script headers
};
const std::vector<SectionPlan>& sectionPlans();

// The theme of stage `stageNo` of `section` before the section is put in order of difficulty.
Theme stageTheme(int section, int stageNo);
// Counted moves allowed over the optimum at this place in a section.
int stageSlack(int stageNo);
uint64_t stageSeed(int section, int stageNo, int attempt);

struct PlanOptions {
    int jobs = 4;                 // threads for the model-only search
    floe::Node* parent = nullptr; // where the real boards are played for the final check
    std::function<void(const std::string&)> log;
};

// The 60 stages of a section, checked (model, real board, hint replay) and unique up to mirror
// images among themselves and the layouts in `taken` (which grows by this section's layouts).
// Throws std::runtime_error when a place cannot be filled.
std::vector<StageDef> generateSection(int section, std::vector<std::string>& taken,
                                      const PlanOptions& options);

// Moves a stage and its rows to another stage number of its section.
void renumber(StageDef& def, int stageNo);

} // namespace stagekit
