#pragma once
// The moves of one play, with the stage's two limits, and the rules that read them: when the play
// is lost on moves, when the seal on the apple clears, and when a clear is perfect. The move driver
// counts; the controller, the counters on screen and the result all read this one count.

class MoveCount {
public:
    MoveCount(int moveLimit, int perfectCount) : _moveLimit(moveLimit), _perfectCount(perfectCount) {}

    void add() { ++_count; }
    int get() const { return _count; }
    int getMoveLimit() const { return _moveLimit; }
    int getPerfectCount() const { return _perfectCount; }

    // The moves are used up: over the limit, or on it with the seal anywhere but on the apple (the
    // last allowed move still clears when it ends there). A limit of 0 allows no counted move.
    bool isOverLimit(bool onGoal) const { return isOverLimitAfter(_count, _moveLimit, onGoal); }
    // The same rule for a count already taken (the stage toolkit weighs plays it does not play).
    static bool isOverLimitAfter(int count, int moveLimit, bool onGoal) {
        return count >= moveLimit && (count != moveLimit || !onGoal);
    }
    // The seal rests on the apple and the moves are not used up.
    bool isClear(bool onGoal) const { return onGoal && !isOverLimit(onGoal); }
    bool isPerfect() const { return isPerfectClear(_count, _perfectCount); }
    // The same rule for a count already taken (the result of a clear).
    static bool isPerfectClear(int count, int perfectCount) { return count <= perfectCount; }

    // What the counters show: moves left (never below 0) and moves left for a perfect clear.
    int remaining() const { return _count < _moveLimit ? _moveLimit - _count : 0; }
    int perfectRemaining() const { return _perfectCount - _count; }

private:
    int _moveLimit;
    int _perfectCount;
    int _count = 0;
};
