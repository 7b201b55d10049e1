/*
 * Sets up one play and passes frame time and touches on to its GameController. createScene makes
 * the layer, has initGame load the stage's rows and construct the controller, then puts the layer
 * into a scene. The controller stays in PREPARE until the entry transition ends and playGame is
 * called; before that, both ticks and touches are dropped. From then on, update turns varying
 * frame times into fixed ticks, and the touch handlers forward whatever the listener reports.
 */
#include "game/SceneGameMain.h"

#include "audio/AudioManager.h"
#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/scene/Scene.h"
#include "game/GameController.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/GameData.h"
#include "ui/LayoutNode.h"
#include "ui/Util.h"

namespace {
constexpr float kDesignWidth = 640.0f;
}

// initGame runs before the layer joins the scene, so the controller already exists when the
// transition callback looks for it.
floe::Scene* SceneGameMain::createScene(const Param& param) {
    floe::Scene* scene = floe::Scene::create();
    SceneGameMain* layer = create();
    layer->initGame(param);
    scene->addChild(layer);
    return scene;
}

SceneGameMain* SceneGameMain::create() {
    return floe::createAutoreleased(new SceneGameMain());
}

bool SceneGameMain::init() {
    if (!floe::Layer::init())
        return false;
    // Touches are not swallowed: the widgets of the play see them too.
    auto* listener = floe::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](floe::Touch* touch, floe::Event* event) {
        return onTouchBegan(touch, event);
    };
    listener->onTouchMoved = [this](floe::Touch* touch, floe::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](floe::Touch* touch, floe::Event* event) { onTouchEnded(touch, event); };
    // The arrow keys flick the seal here, as long as nothing (a dialog, an effect) stands over it.
    listener->takesArrowFlicks = true;
    floe::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
    scheduleUpdate();
    return true;
}

// This body runs before the base class destructor, so the controller goes while the layer it
// points to is still intact.
SceneGameMain::~SceneGameMain() {
    delete _controller;
}

void SceneGameMain::initGame(const Param& param) {
    _param = param;
    const int stageId = _param.stage.stageId;
    std::vector<StageData::StageSquare> squares = StageData::selectStageSquareList(stageId);
    std::vector<StageData::StageBarricade> barricades = StageData::selectStageBarricadeList(stageId);
    // Both are static values shared beyond this layer, so they are set before the controller's
    // constructor builds the board.
    GameData::isSimulate = false;
    GameCalculator::mData = {_param.stage.width, _param.stage.height};

    GameController::Data data;
    data.section = _param.section;
    data.stage = _param.stage;
    data.squares = std::move(squares);
    data.barricades = std::move(barricades);
    data.sectionUser = _param.sectionUser;
    data.stageUser = _param.stageUser;
    data.failManySent = _param.failManySent;
    data.failCount = _param.failCount;
    data.retryCount = _param.retryCount;

    // On a screen wider than the design, the 640-point board stays centred.
    _boardNode = LayoutNode::create([](LayoutNode* board) {
        // A visible width of 960 gives 480 - 320 = 160 as the left margin; on screens that are not
        // wider the board starts at 0.
        board->setPositionX(Util::isWidthLongerScreen()
                                ? Util::getDisplayVisibleSize().width * 0.5f - kDesignWidth * 0.5f
                                : 0.0f);
    });
    addChild(_boardNode);

    _controller = new GameController(std::move(data), this, _boardNode);
}

void SceneGameMain::onEnterTransitionDidFinish() {
    floe::Layer::onEnterTransitionDidFinish();
    AudioManager::getInstance().playBgm(AudioManager::BGM_PUZZLE);
    if (_controller)
        _controller->playGame();
}

void SceneGameMain::update(float dt) {
    // Leaving before dt is added keeps the wait in PREPARE from being replayed as a burst of ticks
    // once play starts.
    if (!_controller || _controller->isState(GameController::PREPARE) ||
        _controller->isState(GameController::END))
        return;
    // Fixed ticks: a long frame catches up tick by tick, a short one keeps its time for the next.
    const float interval = floe::Director::getInstance().getAnimationInterval();
    // With an interval of 0.02 and a dt of 0.05, two ticks run and about 0.01 is carried over. The
    // loop relies on an interval above zero to end.
    _tickTime += dt;
    while (_tickTime >= interval) {
        _controller->update();
        _tickTime -= interval;
    }
}

// Unlike update, this lets END through, so touches still reach the controller after a scene switch
// was requested.
bool SceneGameMain::controllerReady() const {
    return _controller && !_controller->isState(GameController::PREPARE);
}

bool SceneGameMain::onTouchBegan(floe::Touch* touch, floe::Event*) {
    if (controllerReady())
        _controller->onTouchBegan(touch);
    // The claim holds in PREPARE too, so a finger already down when play starts can deliver moved
    // or ended without a forwarded began.
    return true; // claimed, so moved and ended follow
}

void SceneGameMain::onTouchMoved(floe::Touch* touch, floe::Event*) {
    if (controllerReady())
        _controller->onTouchMoved(touch);
}

void SceneGameMain::onTouchEnded(floe::Touch* touch, floe::Event*) {
    if (controllerReady())
        _controller->onTouchEnded(touch);
}
