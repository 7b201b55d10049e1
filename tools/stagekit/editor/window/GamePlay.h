#pragma once
// "Play": the stage as it stands in the editor, opened in the real game scene (SceneGameMain with
// its controller, HUD, effects and hint button), on a database of its own. The database is built
// from the data scripts in a scratch directory exactly as a first start builds it, and the edited
// stage's rows replace any rows of its id, so a stage plays before it is saved. The play ends when
// the game leaves its scene (the clear or fail effect's buttons, the menu) or the editor ends it.

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "stagekit/StageDef.h"
#include "stagekit/StageSource.h"

#include <memory>
#include <string>

class SceneGameMain;

namespace stagekit::editor {

class GamePlay {
public:
    enum class Language { Japanese, HongKongChinese };

    // Builds the database and runs the game scene of def (its section's row when the scripts have
    // one). Throws std::runtime_error when the database cannot be built.
    GamePlay(const StageDef& def, const std::string& assetRoot, Language language);
    // Leaves the scratch database and puts the writable path back.
    ~GamePlay();
    GamePlay(const GamePlay&) = delete;
    GamePlay& operator=(const GamePlay&) = delete;

    // The game has left the stage's scene (or asked to): the editor takes over again.
    bool finished() const;
    // The stage's status as the game recorded it: cleared (and perfectly) or not yet.
    bool cleared() const;
    int movesCounted() const;
    SceneGameMain* scene() const { return mLayer; }

private:
    ScratchDatabase mDatabase;
    int mStageId;
    floe::RefPtr<floe::Scene> mScene;
    SceneGameMain* mLayer = nullptr;
};

} // namespace stagekit::editor
