#pragma once
// The seal: its pictures and its small state machine for sliding from square to square, bouncing at
// the end of a slide, bumping against a blocked way, jumping from a spring pad and the intro hop. It
// knows no rules; the controller asks the board and tells the seal what to do.

#include "data/StageData.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "puzzle/GameDefine.h"

#include <array>

namespace floe {
class Node;
class Sprite;
} // namespace floe

class Character {
public:
    enum eSTATE {
        START = 0,
        STOP = 1,
        MOVE = 2,
        MOVEEND = 3,
        MOVEOUT = 4,
        JUMP = 5,
    };
    static constexpr int ACTION_TAG = 100;      // every movement action of the body
    static constexpr int IDLE_TAG = 99;         // the idle animation of the normal picture
    static constexpr float SLIDE_SPEED = 12.0f; // units per frame over ice
    static constexpr float GROUND_SPEED = 4.0f; // units per frame over ground

    // The body starts at the centre of square index, at rest. Throws floe::AssetError naming the
    // picture, sheet or frame of the seal that cannot be loaded.
    explicit Character(int index);
    virtual ~Character();
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    floe::Node* getNode() const { return _node.get(); }
    floe::Node* getBody() const { return _body; }
    eSTATE getState() const { return _state; }
    bool isState(eSTATE state) const { return _state == state; }

    // Once per frame.
    void update();
    // The square under the seal; while it flies above the top row, the pad it jumped from.
    int getNowIndex() const;
    // The kind of square under the seal, recorded by the controller every frame before update().
    void changeNowOnSquare(StageData::eSQUARE_TYPE type) { _squareType = type; }
    StageData::eSQUARE_TYPE getNowOnSquare() const { return _squareType; }

    void startFirstAction();
    // One slide step to target, the centre of the next square.
    void startMove(const floe::Vec2& target);
    // The bounce at the end of a slide; a seal that crawled onto ground just stops. Throws
    // std::out_of_range for a direction above LEFT.
    void startMoveend(GameDefine::eDIRECTION dir, bool stoppedBySlide);
    // The bump against a blocked way. Throws std::out_of_range for a direction above LEFT.
    void startMoveout(GameDefine::eDIRECTION dir);
    // The jump from a pad to target, the centre of the landing square.
    void startJump(const floe::Vec2& target);

    // Hint replay: puts the seal on a square at once / shows it facing dir (hidden for NONE).
    void setCharacterIndex(int index);
    void setCharacterViewDirection(GameDefine::eDIRECTION dir);

    // Which picture shows: -1 the normal one, 0-3 a direction, 4 none (for tests and tools).
    int getViewDirection() const;

private:
    void showNormalView();
    // All five pictures hidden but direction dir (above LEFT: all hidden).
    void showDirectionView(int dir);
    GameDefine::eDIRECTION directionTowards(const floe::Vec2& point) const;
    void endActionToStop();

    floe::RefPtr<floe::Node> _node;
    eSTATE _state = STOP;
    floe::Node* _body = nullptr;
    floe::Sprite* _normal = nullptr;
    std::array<floe::Sprite*, 4> _directions{};
    floe::Vec2 _target;
    floe::Vec2 _jumpOrigin;
    StageData::eSQUARE_TYPE _squareType = StageData::NORMAL;
};
