/*
 * Builds a message dialog with one close button. create stores the texts and the callable, the two
 * area methods turn them into the panel's content and button, and the button's handler runs the
 * callable before any hiding.
 */
#include "ui/AlertDialog.h"

#include "ui/DialogMessage.h"
#include "ui/DialogUtil.h"

AlertDialog* AlertDialog::create(const std::string& msg, std::function<void()> closeEvent) {
    return create(msg, "", std::move(closeEvent), false);
}

AlertDialog* AlertDialog::create(const std::string& msg, const std::string& subMsg,
                                 std::function<void()> closeEvent, bool autoClose) {
    auto* dialog = new AlertDialog();
    dialog->_msg = msg;
    dialog->_subMsg = subMsg;
    dialog->_closeEvent = std::move(closeEvent);
    dialog->_isAutoClose = autoClose;
    return floe::createAutoreleased(dialog);
}

// Needs the label that getContentAreaNode stores, so the content must have been built first.
void AlertDialog::changeMsg(const std::string& msg) {
    _msg = msg;
    _msgLabel->setString(msg);
}

Dialog::Area AlertDialog::getContentAreaNode() {
    DialogMessage message = DialogMessage::make(_msg, _subMsg, "", false);
    _msgLabel = message.msgLabel;
    return message.area;
}

Dialog::Area AlertDialog::getBtnAreaNode() {
    return DialogUtil::getOnlyCloseBtnArea(
        [this] {
            // The close callable may drop the owner's last hold on this dialog.
            floe::RefPtr<AlertDialog> keepAlive(this);
            // A copy, so the callable outlives a change to _closeEvent made while it runs.
            auto closed = _closeEvent;
            if (closed)
                closed();
            if (_isAutoClose)
                hide([this] { removeFromParent(); });
        },
        LocalizeManager::UNDECIDED);
}
