#pragma once
// The clear screen: a faint white mask over the board, the stage-clear animation (its "perfect"
// picture only for a perfect clear) and, once it has played, the buttons next, again and exit,
// followed by the clear messages one at a time in a message dialog.

#include <functional>
#include <string>
#include <vector>

namespace floe {
class Node;
}
class AlertDialog;
class FlashNode;
class Mask;
class TouchSprite;

class EffectClear {
public:
    struct Events {
        std::function<void()> next;
        std::function<void()> again;
        std::function<void()> exit;
    };

    explicit EffectClear(Events events);
    virtual ~EffectClear();
    EffectClear(const EffectClear&) = delete;
    EffectClear& operator=(const EffectClear&) = delete;

    // Mask, animation and buttons: hidden until the effect starts; the controller puts it on the board.
    floe::Node* getEffectNode() const { return _effectNode; }
    // The message dialog's holder: the controller puts it on the game layer.
    floe::Node* getDialogNode() const { return _dialogNode; }

    // Without a next stage only again and exit are offered, moved to the middle.
    void startEffect(bool perfect, bool hasNext, const std::vector<std::string>& messages);
    // Shows the next message, if any is left.
    void showDialog();
    // A result tick: nothing to do.
    void update() {}

    TouchSprite* getNextButton() const { return _nextButton; }
    TouchSprite* getAgainButton() const { return _againButton; }
    TouchSprite* getExitButton() const { return _exitButton; }
    AlertDialog* getMessageDialog() const { return _messageDialog; }
    Mask* getMask() const { return _mask; }
    FlashNode* getFlash() const { return _flash; }
    int getMessageIndex() const { return _messageIndex; }

private:
    void finish(bool hasNext);

    Events _events;
    floe::Node* _effectNode = nullptr; // both nodes are retained by this object
    floe::Node* _dialogNode = nullptr;
    Mask* _mask = nullptr;
    FlashNode* _flash = nullptr;
    TouchSprite* _nextButton = nullptr;
    TouchSprite* _againButton = nullptr;
    TouchSprite* _exitButton = nullptr;
    AlertDialog* _messageDialog = nullptr;
    std::vector<std::string> _messages;
    int _messageIndex = 0;
};
