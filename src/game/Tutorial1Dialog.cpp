/*
 * Supplies the picture, whose own size becomes the size of the content area, and a close button.
 * Closing only calls the stored callable; hiding the dialog is left to whoever supplied it, as
 * UiMenu does in onTutorial1Closed.
 */
#include "game/Tutorial1Dialog.h"

#include "engine/scene/Sprite.h"
#include "localize/LocalizeManager.h"
#include "ui/DialogUtil.h"

Tutorial1Dialog* Tutorial1Dialog::create(std::function<void()> onClose) {
    auto* dialog = new Tutorial1Dialog();
    dialog->_closeEvent = std::move(onClose);
    return floe::createAutoreleased(dialog);
}

Dialog::Area Tutorial1Dialog::getContentAreaNode() {
    floe::Sprite* picture = floe::Sprite::create(LocalizeManager::getInstance().makeImageFileName(
        "image/common/tutorial/tutorial_1.png", LocalizeManager::UNDECIDED));
    // Without the picture there is nothing to show, so the area carries a null node.
    if (!picture)
        return {nullptr, floe::Size()};
    return {picture, picture->getContentSize()};
}

Dialog::Area Tutorial1Dialog::getBtnAreaNode() {
    return DialogUtil::getOnlyCloseBtnArea(
        [this] {
            if (_closeEvent)
                _closeEvent();
        },
        LocalizeManager::UNDECIDED);
}
