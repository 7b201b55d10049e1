#include "game/EffectFail.h"

#include "audio/AudioManager.h"
#include "engine/scene/Node.h"
#include "game/EffectParts.h"
#include "ui/FlashNode.h"
#include "ui/Mask.h"
#include "ui/TouchSprite.h"

EffectFail::EffectFail(Events events) : _events(std::move(events)) {
    // Kept only once everything on it is built: a picture that cannot be loaded raises
    // floe::AssetError and leaves the node to the auto-release pool.
    _node = floe::Node::create();
    _mask = EffectParts::makeMask();
    _node->addChild(_mask);
    _flash = EffectParts::makeFlash("flash/game_fail", "game_fail.lwf");
    _node->addChild(_flash);
    _againButton = EffectParts::makeButton("image/game_main/ui/btn_again.png", 512, [this] {
        if (_events.again)
            _events.again();
    });
    _hintButton = EffectParts::makeButton("image/game_main/ui/btn_hint_again.png", 320, [this] {
        if (_events.hint)
            _events.hint();
    });
    _exitButton = EffectParts::makeButton("image/game_main/ui/btn_exit.png", 128, [this] {
        if (_events.exit)
            _events.exit();
    });
    for (TouchSprite* button : {_againButton, _hintButton, _exitButton})
        _node->addChild(button);
    _againButton->focusHint().rank = 1;
    // The same keys as the play's hint button.
    _hintButton->focusHint().shortcuts = {floe::letterKey('h'), floe::KeyCode::BUTTON_X};
    _exitButton->focusHint().shortcuts = {floe::KeyCode::BACK};
    _node->setVisible(false);
    _node->retain();
}

EffectFail::~EffectFail() {
    // The buttons call back into this object: they must not outlive it on screen.
    _node->removeFromParent();
    _node->release();
}

void EffectFail::startEffect() {
    _started = true;
    if (_waitTime > 0)
        return; // update() counts the wait down and comes back here
    AudioManager::getInstance().stopAll();
    _node->setVisible(true);
    _mask->setVisible(true);
    _flash->playFlash();
    _flash->addEvent("finish", [this] {
        _flash->stopFlash();
        showButtons();
    });
    AudioManager::getInstance().playSe(AudioManager::SE_GAME_FAIL);
}

void EffectFail::update() {
    if (!_started || _waitTime <= 0)
        return;
    if (--_waitTime == 0)
        startEffect();
}

void EffectFail::showButtons() {
    for (TouchSprite* button : {_againButton, _hintButton, _exitButton})
        button->setVisible(true);
}
