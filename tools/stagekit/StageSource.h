#pragma once
// Reads the stages the game ships: builds the game database from the data scripts exactly as a first
// start does (in a scratch directory that is removed afterwards) and reads every stage back through
// the game's own readers.

#include "StageDef.h"

#include <string>
#include <vector>

namespace stagekit {

// Every stage of the scripts under assetRoot, by section and stage number. Throws
// std::runtime_error when the database cannot be built.
std::vector<StageDef> loadStages(const std::string& assetRoot);

// A scratch directory made for the toolkit and removed with everything in it.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};

} // namespace stagekit
