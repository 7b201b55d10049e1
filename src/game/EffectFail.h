#pragma once
// The fail screen: a faint white mask over the board, the stage-fail animation and, once it has
// played, the buttons again, hint and exit. It can start after a wait (the stuck failure lets the
// player see the final board first), counted down in result ticks.

#include <functional>

namespace floe {
class Node;
}
class FlashNode;
class Mask;
class TouchSprite;

class EffectFail {
public:
    struct Events {
        std::function<void()> again;
        std::function<void()> hint;
        std::function<void()> exit;
    };

    explicit EffectFail(Events events);
    virtual ~EffectFail();
    EffectFail(const EffectFail&) = delete;
    EffectFail& operator=(const EffectFail&) = delete;

    // Hidden until the effect starts; the controller puts it on the board node.
    floe::Node* getNode() const { return _node; }

    // Ticks to wait between startEffect() and the animation.
    void setWaitTime(int ticks) { _waitTime = ticks; }
    void startEffect();
    // One result tick: counts a pending wait down and starts the animation when it runs out.
    void update();

    bool isStarted() const { return _started; }
    int getWaitTime() const { return _waitTime; }
    TouchSprite* getAgainButton() const { return _againButton; }
    TouchSprite* getHintButton() const { return _hintButton; }
    TouchSprite* getExitButton() const { return _exitButton; }
    Mask* getMask() const { return _mask; }
    FlashNode* getFlash() const { return _flash; }

private:
    void showButtons();

    Events _events;
    floe::Node* _node = nullptr; // held by the reference below; children are kept by it
    Mask* _mask = nullptr;
    FlashNode* _flash = nullptr;
    TouchSprite* _againButton = nullptr;
    TouchSprite* _hintButton = nullptr;
    TouchSprite* _exitButton = nullptr;
    bool _started = false;
    int _waitTime = 0;
};
