#pragma once
// A message, an optional smaller note under it and a close button.

#include "localize/LocalizeManager.h"
#include "ui/Dialog.h"

#include <functional>
#include <string>

class AlertDialog : public Dialog {
public:
    // No note; the owner hides the dialog.
    static AlertDialog* create(const std::string& msg, std::function<void()> closeEvent);
    // With `autoClose` the close button also hides the dialog and then removes it from its parent.
    static AlertDialog* create(const std::string& msg, const std::string& subMsg,
                               std::function<void()> closeEvent, bool autoClose);

    // Replaces the message text; the panel keeps the size it was laid out with.
    void changeMsg(const std::string& msg);

    Area getContentAreaNode() override;
    Area getBtnAreaNode() override;

protected:
    AlertDialog() = default;

    std::string _msg;
    std::string _subMsg;
    std::function<void()> _closeEvent;
    bool _isAutoClose = false;
    LocalizeManager::LocalizeLabel* _msgLabel = nullptr;
};
