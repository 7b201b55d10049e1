#pragma once
// Scale and rotation actions. Rotation is in degrees, clockwise positive, like the node's.

#include "engine/action/ActionInterval.h"

namespace floe {

// To a scale: uniform, or separate x and y.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    ScaleTo* clone() const override;
    bool init(float duration, float scaleX, float scaleY);

protected:
    void update(float t) override;

    float mEndX = 1.0f, mEndY = 1.0f;
    float mStartX = 1.0f, mStartY = 1.0f;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float factor);
    static ScaleBy* create(float duration, float factorX, float factorY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    bool init(float duration, float factorX, float factorY);

protected:
    float mFactorX = 1.0f, mFactorY = 1.0f;
};

// Turns to an angle the shorter way round (at most 180 degrees; exactly 180 turns clockwise)
// and ends on exactly the given angle, so getRotation() reads what was asked for.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    RotateTo* clone() const override;
    bool init(float duration, float degrees);

protected:
    void update(float t) override;

    float mEndAngle = 0.0f;
    float mStartAngle = 0.0f;
    float mTurn = 0.0f;
};

// Turns by an angle; any amount, several full turns included.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    RotateBy* clone() const override;
    bool init(float duration, float degrees);

protected:
    void update(float t) override;

    float mTurn = 0.0f;
    float mStartAngle = 0.0f;
};

} // namespace floe
