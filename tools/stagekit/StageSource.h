#pragma once
// Reads the stages the game ships: builds the game database from the data scripts exactly as a first
// start does (in a scratch directory that is removed afterwards) and reads every stage back through
// the game's own readers.

#include "StageDef.h"

#include <string>
#include <vector>

namespace stagekit {

// Every stage of the scripts under assetRoot, by section and stage number; the scripts' section
// ids into *sections when asked (a stage of any other section is never read back). Throws
// std::runtime_error when the database cannot be built.
std::vector<StageDef> loadStages(const std::string& assetRoot, std::vector<int>* sections = nullptr);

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

// The game database built from the scripts under assetRoot in a scratch directory, exactly as a
// first start builds it. For the object's life the asset root, the writable path and the settings
// file are the scratch ones; they are put back when it goes, and at once when the build fails
// (std::runtime_error with the data maker's reason), so a failed build never leaves the toolkit
// writing into a folder that is about to be removed.
class ScratchDatabase {
public:
    explicit ScratchDatabase(const std::string& assetRoot);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;
    const std::string& path() const { return mDir.path(); }

private:
    void restore();

    ScratchDir mDir;
    std::string mOldAssets;
    std::string mOldWritable;
    std::string mOldSettings;
};

} // namespace stagekit
