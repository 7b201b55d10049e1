#pragma once
// One play of one stage: builds the board, the seal, the counters, the buttons, the menu, the two
// result effects and the hint flow, turns a flick into a slide, counts the moves, decides between
// clear and failure, records a clear and finally leaves for the same stage, the next one or the
// stage select. The game scene ticks it at a fixed rate and forwards its touches.

#include "data/SectionData.h"
#include "data/SectionUserData.h"
#include "data/StageData.h"
#include "data/StageUserData.h"
#include "puzzle/GameDefine.h"

#include <memory>
#include <string>
#include <vector>

namespace floe {
class Node;
class Scene;
class Touch;
} // namespace floe
class Character;
class EffectClear;
class EffectFail;
class Field;
class Hint;
class MoveCount;
class MoveDriver;
class UiButtons;
class UiMenu;
class UiPuzzle;

class GameController {
public:
    // What the stage select (or the previous play of a run) hands to a play.
    struct Data {
        SectionData::Section section;
        StageData::Stage stage;
        std::vector<StageData::StageSquare> squares;
        std::vector<StageData::StageBarricade> barricades;
        SectionUserData::SectionUser sectionUser; // as before this play
        StageUserData::StageUser stageUser;       // as before this play
        bool failManySent = false;                // the repeated-failure report went out in this run
        int failCount = 0;                        // failures in this run of plays
        int retryCount = 0;                       // restarts asked for during play in this run
    };

    enum eSTATE {
        PREPARE = 0, // built; neither ticked nor touched
        START = 1,   // the seal's entry hop runs
        NORMAL = 2,  // play: flicks are taken
        PAUSE = 3,   // the menu or the hint is open
        RESULT = 4,  // clear or failure decided; board and effects still animate
        END = 5,     // a scene switch has been asked for
    };

    // A finger must travel this far on one axis for a flick.
    static constexpr float kFlickDistance = 50.0f;
    // Ticks the board stays on screen after the seal got stuck, before the fail effect.
    static constexpr int kStuckWaitTicks = 120;

    GameController(Data data, floe::Node* layer, floe::Node* boardNode);
    virtual ~GameController();
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    void update();
    void processPrepare() {}
    void processStart();
    void processNormal();
    void processResult();
    void processEnd() {}

    void playGame();
    void changeState(eSTATE state);
    bool isState(eSTATE state) const { return _state == state; }
    eSTATE getState() const { return _state; }
    bool canFlick() const;

    void onTouchBegan(floe::Touch* touch);
    void onTouchMoved(floe::Touch* touch);
    void onTouchEnded(floe::Touch* touch);
    void onTouchCancel();
    bool onFlickNormal(floe::Touch* touch);

    // The play's moves: the one count the limit, the clear, the perfect badge and the result read.
    const MoveCount& getMoves() const;
    // The seal rests on the apple and the moves are not used up.
    bool isGameClear() const;
    // The moves are used up away from the apple (or beyond the limit).
    bool isGameFail() const;
    void makeStageClearData();

    void showMenu();
    void showHint();
    void closedDialog();
    void playGameAgain();
    void playGameNext();
    void exitGame();

    // --- what a play shows to its scene and to tests -------------------------------------------
    const Data& getData() const { return _data; }
    Field* getField() const { return _field; }
    Character* getCharacter() const { return _character; }
    UiPuzzle* getUiPuzzle() const { return _uiPuzzle; }
    UiButtons* getUiButtons() const { return _uiButtons; }
    UiMenu* getUiMenu() const { return _uiMenu; }
    EffectClear* getEffectClear() const { return _effectClear; }
    EffectFail* getEffectFail() const { return _effectFail; }
    Hint* getHint() const { return _hint; }
    bool isResultDone() const { return _resultDone; }
    bool hasNext() const { return _hasNext; }
    const StageData::Stage& getNextStage() const { return _nextStage; }
    const std::vector<std::string>& getClearMessages() const { return _clearMessages; }
    bool isTouchActive() const { return _touchActive; }

private:
    // The parts of the play and their nodes; releaseParts deletes whatever of them exists.
    void buildParts();
    void releaseParts();
    int sealIndex() const;
    bool sealOnGoal() const;
    void showNewKindTutorial();
    void onHintFinished(bool shown);
    void onFailHint();
    void onPlayEnded(int end);
    void countFailure();
    void sendFailMany();
    void leaveTo(floe::Scene* scene);

    Data _data;
    floe::Node* _layer = nullptr;     // the game scene's layer, which owns this controller
    floe::Node* _boardNode = nullptr; // child of the layer
    eSTATE _state = PREPARE;
    bool _resultDone = false;
    bool _hasNext = false;
    StageData::Stage _nextStage;
    SectionUserData::SectionUser _nextSectionUser;
    StageUserData::StageUser _nextStageUser;
    std::vector<std::string> _clearMessages;
    bool _touchActive = false;

    EffectClear* _effectClear = nullptr;
    EffectFail* _effectFail = nullptr;
    Field* _field = nullptr;
    Character* _character = nullptr;
    UiPuzzle* _uiPuzzle = nullptr;
    UiButtons* _uiButtons = nullptr;
    UiMenu* _uiMenu = nullptr;
    Hint* _hint = nullptr;
    std::unique_ptr<MoveDriver> _driver; // moves _field and _character during play
};
