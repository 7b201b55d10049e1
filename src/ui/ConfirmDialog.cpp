/*
 * Builds a yes/no question: create stores the texts, callables and language, and the two area
 * methods turn them into the message and the buttons.
 */
#include "ui/ConfirmDialog.h"

#include "ui/DialogMessage.h"
#include "ui/DialogUtil.h"

ConfirmDialog* ConfirmDialog::create(const std::string& msg, const std::string& subMsg,
                                     std::function<void()> yesEvent, std::function<void()> noEvent,
                                     LocalizeManager::eTYPE type) {
    auto* dialog = new ConfirmDialog();
    dialog->_msg = msg;
    dialog->_subMsg = subMsg;
    dialog->_localizeType = type;
    dialog->_yesEvent = std::move(yesEvent);
    dialog->_noEvent = std::move(noEvent);
    return floe::createAutoreleased(dialog);
}

Dialog::Area ConfirmDialog::getContentAreaNode() {
    // UNDECIDED passes an empty font name instead of looking one up.
    const std::string font =
        _localizeType == LocalizeManager::UNDECIDED ? std::string() : LocalizeManager::getFont(_localizeType);
    // The note's room is kept even for an empty note, so yes / no questions share one layout.
    return DialogMessage::make(_msg, _subMsg, font, true).area;
}

Dialog::Area ConfirmDialog::getBtnAreaNode() {
    // The language given to create affects only the message; the buttons are built with UNDECIDED
    // whatever it was.
    return DialogUtil::getOnlyYesNoBtnArea(_yesEvent, _noEvent, LocalizeManager::UNDECIDED);
}
