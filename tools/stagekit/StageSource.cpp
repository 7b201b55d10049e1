/*
 * Builds the game's database from the data scripts in a temporary directory and gathers its rows
 * into one StageDef per stage. The paths used for this are process-wide settings in FileUtils and
 * UserDefault, so ScratchDatabase saves the old ones, points them at the scratch directory and
 * puts them back through restore(). loadStages keeps such an object alive while it reads, and the
 * StageDefs it returns outlive the database.
 */
#include "StageSource.h"

#include "data/AppDataMaker.h"
#include "data/DataError.h"
#include "data/SectionData.h"
#include "data/SqliteManager.h"
#include "data/StageData.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace stagekit {

ScratchDir::ScratchDir() {
    // mkdtemp replaces the six X's in place, so afterwards this string holds the real directory
    // name.
    std::string pattern = (std::filesystem::temp_directory_path() / "stagekit-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch directory under " +
                                 std::filesystem::temp_directory_path().string());
    }
    mPath = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor would end the program.
    std::filesystem::remove_all(mPath, ignored);
}

ScratchDatabase::ScratchDatabase(const std::string& assetRoot) {
    // Checked before any setting is changed, so this throw has nothing to restore.
    if (!std::filesystem::is_regular_file(std::filesystem::path(assetRoot) / "init" / "version.txt")) {
        throw std::runtime_error("no data scripts under " + assetRoot + " (init/version.txt is missing)");
    }
    auto& files = floe::FileUtils::getInstance();
    auto& settings = floe::UserDefault::getInstance();
    mOldAssets = files.getAssetRoot();
    mOldWritable = files.getWritablePath();
    mOldSettings = settings.getFilePath();
    files.setAssetRoot(assetRoot);
    files.setWritablePath(mDir.path());
    settings.setFilePath(mDir.path() + "/UserDefault.xml");
    // The data maker reports a broken script or version file as DataError; opening or committing
    // the database still throws the int it always did.
    try {
        AppDataMaker::make([](int) {}, [] {});
    } catch (const DataError& e) {
        // A constructor that throws never gets its destructor run, so restore() is called here by
        // hand; mDir, already built, still removes its directory during unwinding.
        SqliteManager::getInstance().abandonTransaction();
        restore();
        throw std::runtime_error("building the database from " + assetRoot + " failed: " + e.what());
    } catch (int code) {
        SqliteManager::getInstance().abandonTransaction();
        restore();
        throw std::runtime_error("building the database from " + assetRoot + " failed (code " +
                                 std::to_string(code) + ")");
    }
}

ScratchDatabase::~ScratchDatabase() {
    // Runs before the members are destroyed, so the settings have left the directory by the time
    // mDir deletes it.
    restore();
}

void ScratchDatabase::restore() {
    auto& files = floe::FileUtils::getInstance();
    files.setWritablePath(mOldWritable);
    if (!mOldAssets.empty()) {
        files.setAssetRoot(mOldAssets);
    }
    if (!mOldSettings.empty()) {
        floe::UserDefault::getInstance().setFilePath(mOldSettings);
    }
}

std::vector<StageDef> loadStages(const std::string& assetRoot, std::vector<int>* sections) {
    // Must stay a named local: a temporary would restore the settings before the first select.
    const ScratchDatabase database(assetRoot);
    std::vector<StageDef> stages;
    for (const auto& section : SectionData::selectSectionList()) {
        if (sections) {
            // Added before its stages are read, so a section without stages is listed too.
            sections->push_back(section.sectionId);
        }
        for (const auto& stage : StageData::selectStageList(section.sectionId)) {
            StageDef def;
            def.stage = stage;
            def.squares = StageData::selectStageSquareList(stage.stageId);
            def.barricades = StageData::selectStageBarricadeList(stage.stageId);
            def.hints = StageData::selectStageHintList(stage.stageId);
            stages.push_back(std::move(def));
        }
    }
    return stages;
}

} // namespace stagekit
