#pragma once
// The scene in which one stage is played: a single layer that loads the stage's rows, sets the board
// size, builds the controller and then drives it, ticking it at a fixed rate once the entry fade has
// finished and forwarding touches.

#include "data/SectionData.h"
#include "data/SectionUserData.h"
#include "data/StageData.h"
#include "data/StageUserData.h"
#include "engine/scene/Layer.h"

namespace floe {
class Event;
class Scene;
class Touch;
} // namespace floe
class GameController;

class SceneGameMain : public floe::Layer {
public:
    // What the stage select hands to a play, and a play to the next one.
    struct Param {
        SectionData::Section section;
        StageData::Stage stage;
        SectionUserData::SectionUser sectionUser;
        StageUserData::StageUser stageUser;
        bool failManySent = false;
        int failCount = 0;
        int retryCount = 0;
    };

    static floe::Scene* createScene(const Param& param);
    static SceneGameMain* create();

    bool init() override;
    void initGame(const Param& param);

    bool onTouchBegan(floe::Touch* touch, floe::Event* event);
    void onTouchMoved(floe::Touch* touch, floe::Event* event);
    void onTouchEnded(floe::Touch* touch, floe::Event* event);

    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    const Param& getParam() const { return _param; }
    GameController* getController() const { return _controller; }
    floe::Node* getBoardNode() const { return _boardNode; }
    float getTickTime() const { return _tickTime; }

    ~SceneGameMain() override;

protected:
    SceneGameMain() = default;

private:
    bool controllerReady() const;

    Param _param;
    GameController* _controller = nullptr;
    floe::Node* _boardNode = nullptr;
    float _tickTime = 0.0f;
};
