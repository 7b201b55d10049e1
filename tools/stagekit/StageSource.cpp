/*
 * Has the game build its database in a temporary directory, then gathers each stage with its
 * squares, barricades and hints. The file helpers and user defaults are shared by the whole
 * process, so loadStages points them at the scripts and the scratch directory before the build,
 * and reads the stages back while those paths still hold.
 */
#include "StageSource.h"

#include "data/AppDataMaker.h"
#include "data/SectionData.h"
#include "data/StageData.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace stagekit {

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stagekit-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real directory name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch directory under " +
                                 std::filesystem::temp_directory_path().string());
    }
    mPath = pattern;
}

ScratchDir::~ScratchDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

std::vector<StageDef> loadStages(const std::string& assetRoot) {
    // Checked before any shared path is changed, so a wrong root leaves them as they were.
    if (!std::filesystem::is_regular_file(std::filesystem::path(assetRoot) / "init" / "version.txt")) {
        throw std::runtime_error("no data scripts under " + assetRoot + " (init/version.txt is missing)");
    }
    ScratchDir scratch;
    auto& files = floe::FileUtils::getInstance();
    const std::string oldAssets = files.getAssetRoot();
    const std::string oldWritable = files.getWritablePath();
    files.setAssetRoot(assetRoot);
    files.setWritablePath(scratch.path());
    floe::UserDefault::getInstance().setFilePath(scratch.path() + "/UserDefault.xml");
    std::vector<StageDef> stages;
    try {
        AppDataMaker::make([](int) {}, [] {});
        for (const auto& section : SectionData::selectSectionList()) {
            for (const auto& stage : StageData::selectStageList(section.sectionId)) {
                StageDef def;
                def.stage = stage;
                def.squares = StageData::selectStageSquareList(stage.stageId);
                def.barricades = StageData::selectStageBarricadeList(stage.stageId);
                def.hints = StageData::selectStageHintList(stage.stageId);
                stages.push_back(std::move(def));
            }
        }
    } catch (int code) {
        files.setWritablePath(oldWritable);
        throw std::runtime_error("building the database from " + assetRoot + " failed (code " +
                                 std::to_string(code) + ")");
    }
    files.setWritablePath(oldWritable);
    // With no earlier root to return to, assetRoot stays set.
    if (!oldAssets.empty()) {
        files.setAssetRoot(oldAssets);
    }
    return stages;
}

} // namespace stagekit
