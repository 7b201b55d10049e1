#pragma once
// A question with yes and no buttons. The buttons only run their callables; the owner hides the
// dialog in them.

#include "localize/LocalizeManager.h"
#include "ui/Dialog.h"

#include <functional>
#include <string>

class ConfirmDialog : public Dialog {
public:
    // `type` picks the font of that language; 0 means the language in use.
    static ConfirmDialog* create(const std::string& msg, const std::string& subMsg,
                                 std::function<void()> yesEvent, std::function<void()> noEvent,
                                 LocalizeManager::eTYPE type);

    Area getContentAreaNode() override;
    Area getBtnAreaNode() override;

protected:
    ConfirmDialog() = default;

    std::string _msg;
    std::string _subMsg;
    LocalizeManager::eTYPE _localizeType = LocalizeManager::UNDECIDED;
    std::function<void()> _yesEvent;
    std::function<void()> _noEvent;
};
