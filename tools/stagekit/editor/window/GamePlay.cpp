#include "GamePlay.h"

#include "app/TutorialsSeen.h"
#include "data/ItemUserData.h"
#include "data/SectionData.h"
#include "data/SectionUserData.h"
#include "data/SqliteManager.h"
#include "data/StageUserData.h"
#include "data/UserManager.h"
#include "engine/core/Director.h"
#include "game/GameController.h"
#include "game/SceneGameMain.h"
#include "game/UiPuzzle.h"
#include "localize/LocalizeManager.h"
#include "localize/MsgManager.h"
#include "puzzle/GameData.h"
#include "puzzle/MoveCount.h"
#include "stagekit/Plan.h"

#include <stdexcept>

namespace stagekit::editor {

namespace {

SectionData::Section sectionOf(int sectionId) {
    for (const SectionData::Section& section : SectionData::selectSectionList()) {
        if (section.sectionId == sectionId) {
            return section;
        }
    }
    // A section the scripts do not have yet: the play shows it under the first section's name.
    SectionData::Section stand;
    stand.sectionId = sectionId;
    stand.sectionNo = sectionId;
    stand.nameKey = "section_1";
    return stand;
}

} // namespace

GamePlay::GamePlay(const StageDef& def, const std::string& assetRoot, Language language)
    : mDatabase(assetRoot), mStageId(def.stage.stageId) {
    // The edited stage in place of whatever rows its id has in the scripts.
    const std::string id = std::to_string(mStageId);
    std::string sql;
    for (const char* table : {"stage", "stage_square", "stage_barricade", "stage_hint"}) {
        sql += std::string("delete from ") + table + " where stage_id = " + id + ";";
    }
    sql += stageScript({def}, "the stage being edited");
    sql += "insert or ignore into stage_user (stage_id, status) values (" + id + ", 1);";
    sql += "insert or ignore into section_user (section_id, status, apple_count, flags) values (" +
           std::to_string(def.stage.sectionId) + ", 0, 0, 0);";
    for (char& c : sql) {
        if (c == '\n') {
            c = ' ';
        }
    }
    SqliteManager::getInstance().create(sql);

    // A designer trying a board wants the board, not the tutorials.
    markTutorialsSeen();
    LocalizeManager::getInstance().changeType(language == Language::Japanese ? LocalizeManager::JAPANESE
                                                                             : LocalizeManager::CHINESE_HK);
    MsgManager::getInstance().init();
    UserManager::getInstance().init(UserManager::Data{ItemUserData::selectItemUserMap()});
    GameData::isSimulate = false;

    SceneGameMain::Param param;
    param.stage = StageData::selectStage(mStageId);
    param.section = sectionOf(param.stage.sectionId);
    SectionUserData::selectSectionUser(param.sectionUser, param.stage.sectionId);
    param.stageUser = StageUserData::selectStageUser(mStageId);
    mScene = SceneGameMain::createScene(param);
    mLayer = dynamic_cast<SceneGameMain*>(mScene->getChildren().at(0));
    floe::Director::getInstance().runWithScene(mScene.get());
}

GamePlay::~GamePlay() = default;

bool GamePlay::finished() const {
    auto& director = floe::Director::getInstance();
    // Leaving starts a fade to another scene; once it has begun, the play is over for the editor.
    return director.getRunningScene() != mScene.get();
}

bool GamePlay::cleared() const {
    // Queries the database anew on each call; a status ranked above CLEAR counts as well.
    return StageUserData::selectStageUser(mStageId).status >= StageUserData::CLEAR;
}

int GamePlay::movesCounted() const {
    // Gives 0 while there is no layer or no controller.
    return mLayer && mLayer->getController() ? mLayer->getController()->getMoves().get() : 0;
}

} // namespace stagekit::editor
