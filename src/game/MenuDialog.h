#pragma once
// The in-game menu: the section's name and the stage number, with exit, again and how-to-play
// buttons and a close button. Every button reports its choice to one callable.

#include "ui/Dialog.h"

#include <functional>
#include <string>

class TouchSprite;

class MenuDialog : public Dialog {
public:
    enum eMENU_TYPE {
        EXIT = 0,
        AGAIN = 1,
        TUTORIAL = 2,
        CLOSE = 3,
    };

    // `label` is the message key of the section's name. Null when the dialog cannot be built.
    static MenuDialog* create(const std::string& label, int stageNo,
                              std::function<void(eMENU_TYPE)> menuEvent);

    Area getContentAreaNode() override;
    Area getBtnAreaNode() override;

    TouchSprite* getButton(eMENU_TYPE type) const { return _buttons[type]; }

protected:
    MenuDialog() = default;

private:
    TouchSprite* makeButton(const char* picture, float x, eMENU_TYPE type);

    std::string _label;
    int _stageNo = 0;
    std::function<void(eMENU_TYPE)> _menuEvent;
    TouchSprite* _buttons[4] = {};
};
