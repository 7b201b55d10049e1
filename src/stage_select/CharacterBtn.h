#pragma once
// The guide character's picture and its tap stunts. Four looping two-frame pictures (standing, still,
// facing right, facing left) of which one shows at a time; a stunt plays on the shown picture and,
// while it runs, the character counts as acting.

#include "engine/scene/Sprite.h"
#include "ui/TouchLayer.h"

#include <array>
#include <functional>

namespace floe {
class FiniteTimeAction;
}

class CharacterBtn : public TouchLayer {
public:
    enum eIMAGE_TYPE {
        STILL = 0,
        NORMAL_IMAGE = 1,
        FACE_RIGHT = 2,
        FACE_LEFT = 3,
    };
    static constexpr int kImageCount = 4;
    // Tag of each picture's frame loop.
    static constexpr int kLoopActionTag = 100;
    // Tag of a stunt or the greeting hop.
    static constexpr int kStuntActionTag = 101;

    CharacterBtn() = default;
    // Construction plus init, auto-released; nullptr when a sheet or frame is missing.
    static CharacterBtn* create();

    using TouchLayer::init;
    bool init() override;

    void changeImage(eIMAGE_TYPE type);
    // The shown picture's type; 4 when none shows.
    int getVisibleType() const;
    // nullptr when none shows.
    floe::Sprite* getVisibleSprite() const;
    bool isActing() const;

    // The tap reaction: one of the four stunts at random, then back to the picture shown before.
    void action();
    // The greeting hop: three little jumps on the still picture, then done.
    void actionTalk(std::function<void()> done);
    // Cuts a running stunt or hop short: its final callback is dropped and every picture gets its
    // resting transform back. The caller picks the picture to show.
    void cancelAction();

    // Each runs on the shown picture and ends with `done` (may be null).
    void trembleAction(floe::FiniteTimeAction* done);
    void rollAction(floe::FiniteTimeAction* done);
    void jumpAction(floe::FiniteTimeAction* done);
    void jumpBigAction(floe::FiniteTimeAction* done);

private:
    void runStunt(floe::FiniteTimeAction* stunt);

    std::array<floe::Sprite*, kImageCount> _images{};
};
