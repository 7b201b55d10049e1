#include "game/EffectClear.h"

#include "audio/AudioManager.h"
#include "engine/scene/Node.h"
#include "game/EffectParts.h"
#include "ui/AlertDialog.h"
#include "ui/FlashNode.h"
#include "ui/Mask.h"
#include "ui/TouchSprite.h"

namespace {
// The texture of the animation that draws the perfect picture, and the empty bitmap beside the
// animation that stands in for it on an ordinary clear.
constexpr const char* kPerfectTexture = "game_clear_5";
constexpr const char* kEmptyBitmap = "dummy";
// Where again and exit move when there is no next stage.
constexpr float kAgainAloneX = 440.0f;
constexpr float kExitAloneX = 200.0f;
} // namespace

EffectClear::EffectClear(Events events) : _events(std::move(events)) {
    // The two nodes are kept only once everything on them is built: a picture that cannot be
    // loaded raises floe::AssetError and leaves them to the auto-release pool.
    _effectNode = floe::Node::create();
    _effectNode->setVisible(false);
    _dialogNode = floe::Node::create();

    _mask = EffectParts::makeMask();
    _effectNode->addChild(_mask);
    _flash = EffectParts::makeFlash("flash/game_clear", "game_clear.lwf");
    _effectNode->addChild(_flash);
    _nextButton = EffectParts::makeButton("image/game_main/ui/btn_next.png", 509, [this] {
        if (_events.next)
            _events.next();
    });
    _againButton = EffectParts::makeButton("image/game_main/ui/btn_again.png", 276, [this] {
        if (_events.again)
            _events.again();
    });
    _exitButton = EffectParts::makeButton("image/game_main/ui/btn_exit.png", 86, [this] {
        if (_events.exit)
            _events.exit();
    });
    for (TouchSprite* button : {_nextButton, _againButton, _exitButton})
        _effectNode->addChild(button);
    // The keys' focus lands on the way on: the next stage, or again when there is none.
    _nextButton->focusHint().rank = 2;
    _againButton->focusHint().rank = 1;
    _exitButton->focusHint().shortcuts = {floe::KeyCode::BACK};

    _messageDialog = AlertDialog::create("", [this] {
        // One message at a time: the next one pops up once this one has shrunk away.
        _messageDialog->hide([this] { showDialog(); });
    });
    _messageDialog->setVisible(false);
    _dialogNode->addChild(_messageDialog);
    _effectNode->retain();
    _dialogNode->retain();
}

EffectClear::~EffectClear() {
    // The buttons and the dialog call back into this object: they must not outlive it on screen.
    for (floe::Node* node : {_effectNode, _dialogNode}) {
        node->removeFromParent();
        node->release();
    }
}

void EffectClear::startEffect(bool perfect, bool hasNext, const std::vector<std::string>& messages) {
    AudioManager::getInstance().stopAll();
    _messages = messages;
    _effectNode->setVisible(true);
    _mask->setVisible(true);
    _flash->changeImage(kPerfectTexture, perfect ? kPerfectTexture : kEmptyBitmap);
    _flash->playFlash();
    _flash->addEvent("finish", [this, hasNext] { finish(hasNext); });
    if (!hasNext) {
        _againButton->setPositionX(kAgainAloneX);
        _exitButton->setPositionX(kExitAloneX);
    }
    AudioManager::getInstance().playSe(AudioManager::SE_GAME_CLEAR);
}

void EffectClear::finish(bool hasNext) {
    _flash->stopFlash(); // the animation holds its last frame
    _nextButton->setVisible(hasNext);
    _againButton->setVisible(true);
    _exitButton->setVisible(true);
    showDialog();
}

void EffectClear::showDialog() {
    if (_messageIndex >= static_cast<int>(_messages.size()))
        return;
    _messageDialog->changeMsg(_messages[_messageIndex]);
    _messageDialog->show();
    ++_messageIndex;
}
