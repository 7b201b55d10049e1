#pragma once
// The guide character at the top of the stage select: strolls about its little area, now and then
// walks to its talk spot and shows a tip, greets the player when the scene opens after something
// worth saying, and walks off and back in around a section change. Advanced in fixed steps of
// 1/60 s by the scene; every count here is in steps.

#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

class CharacterBtn;
class TouchSprite;

class StageCharacter : public floe::Node {
public:
    enum eSTATE {
        IDLE = 0,
        STROLL = 2,
        MOVE = 3,
        GO_TALK = 4,
        TALK = 5,
    };
    // Steps a tip bubble stays open.
    static constexpr int kTipTalkSteps = 300;
    // Steps the bubble takes to grow out of the character.
    static constexpr int kBubbleGrowSteps = 10;
    // Steps of a walk off or on screen at a section change.
    static constexpr int kSectionWalkSteps = 90;

    StageCharacter() = default;

    // Set by the scene before init: the greeting (empty for none), run each time a bubble has
    // finished opening, and the corners of the stroll area (the lower-left one is the talk spot).
    std::string _firstMsg;
    std::function<void()> _talkStartedEvent;
    floe::Vec2 _areaMin;
    floe::Vec2 _areaMax;

    using floe::Node::init;
    // False when a picture cannot be loaded.
    bool init() override;
    void update();

    // Opens the waiting greeting: a hop, then the bubble grows.
    void startTalkAction();
    void moveIn(bool fromRight, std::function<void()> done);
    void moveOut(bool toRight, std::function<void()> done);
    void changeState(eSTATE state);
    // One step towards the target; true (and exactly there) on arrival.
    bool move(float speed);
    void makeTalkArea();
    // Moves the stroll area and everything in or heading for it sideways by dx (the screen's middle
    // moved with a new window shape). A walk off screen keeps its off-screen goal.
    void shiftArea(float dx);

    eSTATE getState() const { return _state; }
    CharacterBtn* getBtn() const { return _btn; }
    TouchSprite* getTalkFrame() const { return _talkFrame; }
    floe::Label* getTalkLabel() const { return _talkLabel; }
    floe::Label* getCloseLabel() const { return _closeLabel; }
    const floe::Vec2& getTarget() const { return _target; }
    int getWaitCount() const { return _waitCount; }

private:
    void updateIdle();
    void updateGoTalk();
    void updateTalk();
    void faceTarget();
    void closeTalk();
    void showTalk();
    float visibleWidth() const;
    floe::Vec2 strollCentre() const;

    eSTATE _state = IDLE;
    bool _isTalkAutoClose = false;
    CharacterBtn* _btn = nullptr;
    TouchSprite* _talkFrame = nullptr;
    floe::Label* _talkLabel = nullptr;
    floe::Label* _closeLabel = nullptr;
    std::vector<std::string> _tips;
    int _count = 0;
    int _waitCount = 360;
    floe::Vec2 _target;
    float _moveSpeed = 0.0f;
    std::function<void()> _moveEndEvent;
};
