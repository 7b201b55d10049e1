#include "ui/DialogUtil.h"

#include "ui/TouchSprite.h"

namespace {
constexpr float kYesNoOffset = 110.0f;

// A dialog button: the language's picture, no disabled picture, not swallowing, press feedback and
// the click sound on.
TouchSprite* makeButton(const std::string& picture, LocalizeManager::eTYPE type,
                        std::function<void()> action) {
    TouchSprite* button =
        TouchSprite::create(LocalizeManager::getInstance().makeImageFileName(picture, type), "");
    if (!button)
        return nullptr;
    // The button owns the action from here on; an empty one makes the click do nothing.
    button->addClickEvent([action = std::move(action)](TouchNode*) {
        if (action)
            action();
    });
    return button;
}
} // namespace

Dialog::Area DialogUtil::getOnlyCloseBtnArea(std::function<void()> close, LocalizeManager::eTYPE type) {
    TouchSprite* button = makeButton("image/common/dialog/btn_close.png", type, std::move(close));
    if (!button)
        return {nullptr, floe::Size()};
    button->setPosition(0, 0);
    // The keys' focus starts on it, and the back key closes the dialog.
    button->focusHint().rank = 1;
    button->focusHint().shortcuts = {floe::KeyCode::BACK};
    // The widget node itself has no size; its picture is what shows.
    return {button, button->getSpriteSize()};
}

Dialog::Area DialogUtil::getOnlyYesNoBtnArea(std::function<void()> yes, std::function<void()> no,
                                             LocalizeManager::eTYPE type) {
    TouchSprite* noButton = makeButton("image/common/dialog/btn_no.png", type, std::move(no));
    TouchSprite* yesButton = makeButton("image/common/dialog/btn_yes.png", type, std::move(yes));
    if (!noButton || !yesButton)
        return {nullptr, floe::Size()};
    yesButton->focusHint().rank = 1;
    noButton->focusHint().shortcuts = {floe::KeyCode::BACK};
    floe::Node* row = floe::Node::create();
    noButton->setPosition(-kYesNoOffset, 0);
    row->addChild(noButton);
    yesButton->setPosition(kYesNoOffset, 0);
    row->addChild(yesButton);
    const floe::Size button = yesButton->getSpriteSize();
    return {row, floe::Size(2 * kYesNoOffset + button.width, button.height)};
}
