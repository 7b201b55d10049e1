#pragma once
// Turns flicks into the seal's slides over the board, tick by tick: the slide steps, the jumps, the
// bounces at the end of a slide, the stone pushes and the animals' passes, the move count and the
// end of the play (the apple, the move limit, a seal that can no longer move). The play, the stage
// tools and the tests all move the board through here, so they move it the same way.
// It owns nothing: the board and the seal belong to whoever plays.

#include "puzzle/GameDefine.h"
#include "puzzle/MoveCount.h"

#include <functional>

class Field;
class Character;

class MoveDriver {
public:
    enum eEND {
        NONE = 0,       // still playing
        GOAL = 1,       // the seal came to rest on the apple (a clear only within the move limit)
        OVER_LIMIT = 2, // a counted move used up the limit away from the apple
        STUCK = 3,      // the seal rests, nothing on the board moves and no flick would do anything
                        // (a seal boxed in on the apple it started on has still cleared)
    };

    struct Events {
        std::function<void()> counted;   // a move was counted; comes before the end it may lead to
        std::function<void(eEND)> ended; // once, the moment the play is decided
    };

    // moves: the stage's limits, with nothing counted yet.
    MoveDriver(Field& field, Character& character, MoveCount moves, Events events = {});

    // Once the seal's entry hop is over: the seal takes on its square and the board its first move.
    void begin();
    // Starts a slide, a push from a standstill or a bump. The caller decides whether a flick is
    // taken now (the seal resting, the board still).
    void flick(GameDefine::eDIRECTION dir);
    // One tick of play. Once the play is decided it only lets the seal and the board finish.
    void tick();
    // After the end: the seal and the board run on until their animations are over.
    void settle();
    // One flick, then ticks (each followed by frame()) until everything rests, also when the move
    // decided the play: the board a caller sees is the settled one, the last animals turned after
    // the last effect. False, doing nothing, once the play was decided before. Throws
    // std::runtime_error when the board never comes to rest.
    bool playMove(GameDefine::eDIRECTION dir, const std::function<void()>& frame);

    // The seal rests, nothing on the board moves and the last move has been fully taken in (the
    // animals' step and turns included).
    bool isResting() const;
    // No way to slide or push from where the seal stands, and nothing left that could change that.
    bool isStuck() const;
    const MoveCount& getMoves() const { return _moves; }
    int getCount() const { return _moves.get(); }
    eEND getEnd() const { return _end; }
    bool isEnded() const { return _end != NONE; }
    // The play is decided and it is a clear: the seal rests on the apple within the move limit.
    bool isCleared() const;

private:
    int sealIndex() const;
    bool isStuckAt(int i) const;
    bool sealOnGoal() const;
    void tickSlide(int i);
    void tickJump();
    void countMove();
    void end(eEND how);

    Field& _field;
    Character& _character;
    MoveCount _moves;
    Events _events;
    GameDefine::eDIRECTION _direction = GameDefine::NONE;
    bool _needPrepareNextMove = false;
    bool _slipPending = false;
    int _prevIndex;
    eEND _end = NONE;
};
