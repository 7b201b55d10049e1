/*
 * Runs one play of a stage: it builds the board, the counters, the dialogs and the two result
 * effects, and drives them from a state that update() switches on at each tick. A play goes from
 * PREPARE through START and NORMAL to RESULT, with PAUSE while the menu or a hint is open and END
 * on leaving for another scene. Swipes become flicks for the move driver, whose end callback
 * judges the play and starts the clear or fail effect. The parts answer through callbacks into
 * this object, and a restart carries the failure counts into the new scene.
 */
#include "game/GameController.h"

#include "app/SceneUtil.h"
#include "audio/AudioManager.h"
#include "data/UserDefaultManager.h"
#include "engine/event/Touch.h"
#include "engine/scene/Node.h"
#include "game/EffectClear.h"
#include "game/EffectFail.h"
#include "game/Hint.h"
#include "game/SceneGameMain.h"
#include "game/StageResult.h"
#include "game/UiButtons.h"
#include "game/UiMenu.h"
#include "game/UiPuzzle.h"
#include "platform/AnalyticsManager.h"
#include "platform/FirebaseManager.h"
#include "puzzle/Character.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/MoveDriver.h"
#include "stage_select/SceneStageSelect.h"

#include <cmath>
#include <set>
#include <string>

namespace {

// Z-orders on the board node and on the game layer.
constexpr int kZField = 0;
constexpr int kZSeal = 1;
constexpr int kZCounter = 2;
constexpr int kZButtons = 3;
constexpr int kZMenu = 4;
constexpr int kZFailEffect = 5;
// Used under both parents: for the clear effect on the board node and for its message dialog on
// the layer, where it ranks above the menu (4) and below the hint (7).
constexpr int kZClearEffect = 6;
constexpr int kZHint = 7;

// Folds a stored number into a kind the enum names, so 2 stays ROCK while 5, 9 or -1 become
// NORMAL.
StageData::eSQUARE_TYPE squareKind(int type) {
    return type >= StageData::GOAL && type <= StageData::JUMP ? StageData::eSQUARE_TYPE(type)
                                                              : StageData::NORMAL;
}

// Only 0 and 1 keep their meaning; 2, 7 or a negative number become EMPTY.
StageData::eBARRICADE_TYPE barricadeKind(int type) {
    return type == StageData::CRAP || type == StageData::ANIMAL ? StageData::eBARRICADE_TYPE(type)
                                                                : StageData::EMPTY;
}

} // namespace

GameController::GameController(Data data, floe::Node* layer, floe::Node* boardNode)
    : _data(std::move(data)), _layer(layer), _boardNode(boardNode) {
    // The destructor does not run for an object whose constructor throws, so the parts have to be
    // released here before the error travels on.
    try {
        buildParts();
    } catch (...) {
        // A picture or font of the install that cannot be loaded: what was built goes again.
        releaseParts();
        throw;
    }
    _state = PREPARE;
}

// Creates every part first and attaches the nodes only at the end, so a part that fails to load
// leaves nothing of this play on the board node or the layer. The callbacks capture this object,
// so the parts must not call them after it is gone.
void GameController::buildParts() {
    EffectClear::Events clearEvents;
    clearEvents.next = [this] { playGameNext(); };
    clearEvents.again = [this] { playGameAgain(); };
    clearEvents.exit = [this] { exitGame(); };
    EffectFail::Events failEvents;
    failEvents.again = [this] { playGameAgain(); };
    failEvents.hint = [this] { onFailHint(); };
    failEvents.exit = [this] { exitGame(); };
    UiButtons::Events buttonEvents;
    buttonEvents.menu = [this] { showMenu(); };
    buttonEvents.hint = [this] { showHint(); };
    UiMenu::Events menuEvents;
    menuEvents.exit = [this] { exitGame(); };
    menuEvents.again = [this] { playGameAgain(); };
    menuEvents.closed = [this] { closedDialog(); };
    Hint::Events hintEvents;
    hintEvents.finished = [this](bool shown) { onHintFinished(shown); };

    StageData::Stage& stage = _data.stage;
    _effectClear = new EffectClear(clearEvents);
    _effectFail = new EffectFail(failEvents);
    _field = new Field(stage, _data.squares, _data.barricades, false);
    _character = new Character(GameCalculator::xyToIndex(stage.startX, stage.startY));
    // The driver keeps the play's one move count; the counters on screen show it.
    MoveDriver::Events moveEvents;
    // Reads _uiPuzzle when it is called, not now: the counters are created further down, because
    // they need the driver's move count. The driver must therefore report no move before
    // buildParts() is through.
    moveEvents.counted = [this] { _uiPuzzle->updateCount(); };
    moveEvents.ended = [this](MoveDriver::eEND end) { onPlayEnded(end); };
    _driver = std::make_unique<MoveDriver>(*_field, *_character,
                                           MoveCount(stage.moveLimit, stage.perfectCount), moveEvents);
    UiPuzzle::Data puzzleData;
    puzzleData.section = _data.section;
    puzzleData.stage = stage;
    // True for CLEAR (2) and PERFECT (3); a stage that is only open (1) does not count as cleared.
    puzzleData.cleared = _data.stageUser.status > StageUserData::OPEN;
    _uiPuzzle = new UiPuzzle(puzzleData, _driver->getMoves());
    _uiButtons = new UiButtons(buttonEvents);
    _uiMenu = new UiMenu(_data.section.nameKey, stage.stageNo, menuEvents);
    _hint = new Hint(stage, _data.squares, _data.barricades, hintEvents);

    _boardNode->addChild(_effectClear->getEffectNode(), kZClearEffect);
    _boardNode->addChild(_effectFail->getNode(), kZFailEffect);
    _boardNode->addChild(_field->getNode(), kZField);
    _boardNode->addChild(_character->getNode(), kZSeal);
    _boardNode->addChild(_uiPuzzle->getNode(), kZCounter);
    _layer->addChild(_effectClear->getDialogNode(), kZClearEffect);
    _layer->addChild(_uiButtons->getNode(), kZButtons);
    _layer->addChild(_uiMenu->getNode(), kZMenu);
    _layer->addChild(_hint->getNode(), kZHint);
}

GameController::~GameController() {
    releaseParts();
}

// Runs once per object, from the destructor or from the constructor's error path, never both,
// which is why the pointers are not reset. The driver goes first because it was built on the field
// and the character deleted below it.
void GameController::releaseParts() {
    _driver.reset();
    delete _effectClear;
    delete _effectFail;
    delete _field;
    delete _character;
    delete _uiPuzzle;
    delete _uiButtons;
    delete _uiMenu;
    delete _hint;
}

int GameController::sealIndex() const {
    return _character->getNowIndex();
}

bool GameController::sealOnGoal() const {
    return _field->isSquare(sealIndex(), StageData::GOAL);
}

bool GameController::canFlick() const {
    return _character->isState(Character::STOP);
}

// --- ticks -------------------------------------------------------------------------------------

void GameController::update() {
    switch (_state) {
    case PREPARE:
        processPrepare();
        break;
    case START:
        processStart();
        break;
    case NORMAL:
        processNormal();
        break;
    case RESULT:
        processResult();
        break;
    case END:
        processEnd();
        break;
    case PAUSE:
        break;
    }
}

void GameController::processStart() {
    // The opening action advances only here, one step per tick, and the play begins in the same
    // tick in which the character leaves its START state.
    _character->update();
    if (_character->isState(Character::START))
        return;

    _driver->begin();
    // A finger laid on the board during the opening is forgotten, so a flick needs a new touch.
    _touchActive = false;
    _state = NORMAL;

    UserDefaultManager& settings = UserDefaultManager::getInstance();
    // Until the first tutorial is done, the return below also skips the flags for new kinds, so
    // those kinds are still explained in a later play.
    if (!settings.getBool(UserDefaultManager::TUTORIAL_DONE)) {
        _uiMenu->showTutorial1();
        return;
    }
    showNewKindTutorial();
}

// The kinds of this stage the player has never had explained. The flags are written at once, before
// the tutorial is seen, so each kind is explained only once.
void GameController::showNewKindTutorial() {
    UserDefaultManager& settings = UserDefaultManager::getInstance();
    std::set<StageData::eSQUARE_TYPE> newSquares;
    std::set<StageData::eSQUARE_TYPE> seenSquares;
    for (const StageData::StageSquare& row : _data.squares) {
        const StageData::eSQUARE_TYPE kind = squareKind(row.type);
        // The insert stands first so that each kind is handled once per stage: with ten rocks, the
        // first row reaches the settings and the other nine stop here.
        if (!seenSquares.insert(kind).second || !_uiMenu->isTutorialTargetSquare(kind))
            continue;
        // The kind's number becomes part of the settings key, so ROCK is stored under the suffix
        // "2". Renumbering the enum would attach the flags already stored to other kinds.
        const std::string suffix = std::to_string(int(kind));
        if (!settings.getBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, suffix)) {
            settings.setBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, suffix, true);
            newSquares.insert(kind);
        }
    }
    std::set<StageData::eBARRICADE_TYPE> newBarricades;
    std::set<StageData::eBARRICADE_TYPE> seenBarricades;
    for (const StageData::StageBarricade& row : _data.barricades) {
        const StageData::eBARRICADE_TYPE kind = barricadeKind(row.type);
        if (!seenBarricades.insert(kind).second || !_uiMenu->isTutorialTargetBarricade(kind))
            continue;
        const std::string suffix = std::to_string(int(kind));
        if (!settings.getBool(UserDefaultManager::BARRICADE_TUTORIAL_SHOWN, suffix)) {
            settings.setBool(UserDefaultManager::BARRICADE_TUTORIAL_SHOWN, suffix, true);
            newBarricades.insert(kind);
        }
    }
    if (!newSquares.empty() || !newBarricades.empty())
        _uiMenu->showTutorial2(newSquares, newBarricades);
}

void GameController::processNormal() {
    _driver->tick();
}

// The wait has to be set before the change to RESULT, because that starts the fail effect at once.
// With a wait above zero the effect only marks itself as started, and processResult() then counts
// the ticks down.
void GameController::onPlayEnded(int end) {
    // Stuck: the board stays on screen a while before the fail effect.
    if (end == MoveDriver::STUCK)
        _effectFail->setWaitTime(kStuckWaitTicks);
    changeState(RESULT);
}

// Both effects are ticked whatever the outcome: the clear effect's update is empty, and the fail
// effect's returns at once unless it was started with a wait still running.
void GameController::processResult() {
    _driver->settle();
    _effectClear->update();
    _effectFail->update();
}

// --- states --------------------------------------------------------------------------------------

void GameController::playGame() {
    _character->startFirstAction();
    _touchActive = false;
    _state = START;
}

// The work of a result is done once per play: _resultDone lets the hint opened from the fail
// screen return to RESULT without replaying the effect or counting a second failure. The new state
// is stored last, so a state set by anything called from here would be overwritten.
void GameController::changeState(eSTATE state) {
    if (state == RESULT && !_resultDone) {
        _uiButtons->endPlayKeys();
        // Whatever is not a clear is a failure here, so a stuck seal needs no test of its own.
        if (isGameClear()) {
            _uiPuzzle->clearGame();
            // Must come before the effect starts, since it fills _hasNext and _clearMessages,
            // which the next line passes on.
            makeStageClearData();
            _effectClear->startEffect(getMoves().isPerfect(), _hasNext, _clearMessages);
        } else {
            _effectFail->startEffect();
            countFailure();
        }
        _resultDone = true;
    } else if (state == START) {
        _character->startFirstAction();
    }
    _touchActive = false;
    _state = state;
}

// The repeated-failure report: the third failure of a run, or the first or second once three
// restarts have been asked for during play.
void GameController::countFailure() {
    // The tests use the count before this failure. With two earlier failures the third reports;
    // with none, the first reports once retryCount is 3. A stage already PERFECT is not reported.
    const int before = _data.failCount;
    _data.failCount += 1;
    if (_data.stageUser.status <= StageUserData::CLEAR && !_data.failManySent &&
        (before >= 2 || ((before == 0 || before == 1) && _data.retryCount >= 3)))
        sendFailMany();
}

void GameController::sendFailMany() {
    AnalyticsManager::sendStageFailMany(_data.stage.stageId);
    // Checked by both callers and handed on by playGameAgain(), so a chain of restarts sends the
    // report once.
    _data.failManySent = true;
    FirebaseManager::LogEvent(FirebaseManager::StageFailManyTime, "stageId", _data.stage.stageId);
}

const MoveCount& GameController::getMoves() const {
    return _driver->getMoves();
}

bool GameController::isGameClear() const {
    return getMoves().isClear(sealOnGoal());
}

bool GameController::isGameFail() const {
    return getMoves().isOverLimit(sealOnGoal());
}

// --- touches ---------------------------------------------------------------------------------------

void GameController::onTouchBegan(floe::Touch* touch) {
    if (_field->isEffect())
        return;
    if (_field->isInField(touch->getLocation()))
        _touchActive = true;
}

void GameController::onTouchMoved(floe::Touch* touch) {
    if (!_touchActive)
        return;
    // Measured from where the touch began, not from the last move, so a slow drag adds up until
    // one axis reaches the flick distance.
    const floe::Vec2 delta = touch->getLocation() - touch->getStartLocation();
    if (std::fabs(delta.x) < kFlickDistance && std::fabs(delta.y) < kFlickDistance)
        return;
    if (isState(NORMAL))
        onFlickNormal(touch);
    // One touch gives at most one flick, also when the seal was still busy.
    _touchActive = false;
}

void GameController::onTouchEnded(floe::Touch*) {
    _touchActive = false;
}

void GameController::onTouchCancel() {
    _touchActive = false;
}

bool GameController::onFlickNormal(floe::Touch* touch) {
    // While stones roll or animals walk the board is between moves: a slide started now would
    // see the animals' next step and turns out of order, so the board would no longer play by
    // the rules the hints were made with. Such a swipe is lost, as during a slide.
    if (!canFlick() || _field->isEffect())
        return false;
    // Upward movement is positive y. A diagonal that passes on both axes counts as vertical even
    // when its sideways part is longer.
    const floe::Vec2 delta = touch->getLocation() - touch->getStartLocation();
    GameDefine::eDIRECTION dir;
    // The vertical test wins when both axes pass.
    if (delta.y >= kFlickDistance)
        dir = GameDefine::UP;
    else if (delta.y <= -kFlickDistance)
        dir = GameDefine::DOWN;
    else if (delta.x >= kFlickDistance)
        dir = GameDefine::RIGHT;
    else if (delta.x <= -kFlickDistance)
        dir = GameDefine::LEFT;
    else
        return false; // not a flick; callers only come here past the distance
    _driver->flick(dir);
    return true;
}

// --- dialogs ---------------------------------------------------------------------------------------

void GameController::showMenu() {
    // Opens only during play, so a press in the opening, in a pause or after the end does nothing.
    // PAUSE stops the driver's ticks, and a slide under way goes on once the state is NORMAL
    // again.
    if (!isState(NORMAL))
        return;
    _uiMenu->showMenu();
    changeState(PAUSE);
}

void GameController::showHint() {
    if (!isState(NORMAL))
        return;
    // The finished callback sets the state itself, so it must not fire from inside this call: the
    // change to PAUSE below would override it.
    _hint->showHint();
    changeState(PAUSE);
}

void GameController::onFailHint() {
    if (!isState(RESULT))
        return;
    _hint->showHint();
    changeState(PAUSE);
}

void GameController::closedDialog() {
    // _resultDone remembers which state the pause interrupted, so no previous state has to be
    // stored.
    changeState(_resultDone ? RESULT : NORMAL);
}

void GameController::onHintFinished(bool shown) {
    // The state is restored before the restart below on purpose: playGameAgain() counts a restart
    // unless the state is RESULT, and one that follows a hint from the fail screen must not count
    // as given up during play.
    changeState(_resultDone ? RESULT : NORMAL);
    if (!shown)
        return;
    _uiButtons->showHintIcon();
    _uiPuzzle->showPerfectCount();
    // A hint seen from the fail screen leads straight into a fresh play.
    if (_resultDone)
        playGameAgain();
}

// --- the clear -------------------------------------------------------------------------------------

void GameController::makeStageClearData() {
    StageResult::Input input;
    input.stage = _data.stage;
    input.count = getMoves().get();
    // The apples and the status are those the scene was opened with; nothing in this play changes
    // them in _data.
    input.oldApples = _data.sectionUser.appleCount;
    input.oldStatus = _data.stageUser.status;
    StageResult::Outcome out = StageResult::record(input);

    _hasNext = out.hasNext;
    // The next-stage fields are filled only in this case, so they may be read only after checking
    // _hasNext, as playGameNext() does.
    if (_hasNext) {
        _nextStage = out.nextStage;
        _nextSectionUser = out.nextSectionUser;
        _nextStageUser = out.nextStageUser;
    }
    _clearMessages = std::move(out.messages);
}

// --- leaving ---------------------------------------------------------------------------------------

void GameController::leaveTo(floe::Scene* scene) {
    _touchActive = false;
    // In END, update() no longer ticks the driver or the effects, and flicks, the menu and the
    // hint are refused because they ask for NORMAL or RESULT.
    _state = END;
    SceneUtil::replaceScene(scene, [] { AudioManager::getInstance().stopAll(); });
}

void GameController::playGameAgain() {
    if (!isState(RESULT)) {
        // A restart asked for during play counts towards the repeated-failure report.
        const int before = _data.retryCount;
        // Counted before the parameters are filled, so the new scene receives the raised number.
        // With one failure behind it, the third restart reports (before is 2); with no failure,
        // only the fifth does (before is 4).
        _data.retryCount += 1;
        if (_data.stageUser.status <= StageUserData::CLEAR && !_data.failManySent &&
            (before > 3 || ((before == 2 || before == 3) && _data.failCount >= 1)))
            sendFailMany();
    }
    SceneGameMain::Param param;
    param.section = _data.section;
    param.stage = _data.stage;
    param.sectionUser = _data.sectionUser;
    // Read afresh, because _data still holds the records from the start of this play and a clear
    // may have changed them since.
    SectionUserData::selectSectionUser(param.sectionUser, _data.stage.sectionId);
    param.stageUser = StageUserData::selectStageUser(_data.stage.stageId);
    param.failManySent = _data.failManySent;
    param.failCount = _data.failCount;
    param.retryCount = _data.retryCount;
    leaveTo(SceneGameMain::createScene(param));
}

void GameController::playGameNext() {
    if (!_hasNext)
        return;
    // The failure and restart counts are left out here, as they belong to the stage just finished;
    // the section is passed on unchanged.
    SceneGameMain::Param param;
    param.section = _data.section;
    param.stage = _nextStage;
    param.sectionUser = _nextSectionUser;
    param.stageUser = _nextStageUser;
    leaveTo(SceneGameMain::createScene(param));
}

void GameController::exitGame() {
    leaveTo(SceneStageSelect::createScene());
}
