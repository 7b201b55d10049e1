#pragma once
// Plays an Animation on a Sprite: frame k of each loop is shown from k * delayPerUnit seconds on
// (the first one in the first step). Run on a node that is not a sprite it shows nothing.

#include "engine/action/ActionInterval.h"
#include "engine/base/Ref.h"

namespace floe {

class Animation;
class Sprite;
class SpriteFrame;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    Animate* clone() const override;
    bool init(Animation* animation);
    Animation* getAnimation() const { return mAnimation.get(); }

protected:
    void update(float t) override;

    RefPtr<Animation> mAnimation;
    Sprite* mSprite = nullptr; // the target, when it is a sprite
    RefPtr<SpriteFrame> mOriginalFrame;
    long mShownUnit = -1;
};

} // namespace floe
