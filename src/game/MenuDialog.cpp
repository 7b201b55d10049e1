/*
 * The constructor data is stored first, and the two area methods turn it into nodes when the
 * dialog asks for them. Every button, the close button included, ends in the one stored callable
 * with its own type, so this class decides nothing itself and does not hide itself on a click.
 */
#include "game/MenuDialog.h"

#include "game/DialogLabel.h"
#include "localize/MsgManager.h"
#include "ui/DialogUtil.h"
#include "ui/TouchSprite.h"

namespace {
const floe::Color4B kBlack(0, 0, 0, 255);
} // namespace

MenuDialog* MenuDialog::create(const std::string& label, int stageNo,
                               std::function<void(eMENU_TYPE)> menuEvent) {
    // The fields are filled before createAutoreleased takes the object, because the area methods
    // read the label and stage number and would otherwise show empty values.
    auto* dialog = new MenuDialog();
    dialog->_label = label;
    dialog->_stageNo = stageNo;
    dialog->_menuEvent = std::move(menuEvent);
    return floe::createAutoreleased(dialog);
}

// The caller has to add the returned button to a node; here it is only placed, wired and noted in
// the slot of its type. The type is used as an array index, so it must stay below 4.
TouchSprite* MenuDialog::makeButton(const char* picture, float x, eMENU_TYPE type) {
    TouchSprite* button = TouchSprite::create(
        LocalizeManager::getInstance().makeImageFileName(picture, LocalizeManager::UNDECIDED), "");
    if (!button)
        return nullptr;
    button->setPosition(x, -75);
    button->addClickEvent([this, type](TouchNode*) {
        if (_menuEvent)
            _menuEvent(type);
    });
    _buttons[type] = button;
    return button;
}

Dialog::Area MenuDialog::getContentAreaNode() {
    MsgManager& msg = MsgManager::getInstance();
    floe::Node* node = floe::Node::create();
    auto* title = DialogLabel::make(msg.getMsg(_label.c_str()), 40, kBlack);
    title->setPosition(0, 120);
    node->addChild(title);
    auto* stage = DialogLabel::make(msg.getMsg("game_dialog_stage", _stageNo), 36, kBlack);
    stage->setPosition(0, 55);
    node->addChild(stage);

    TouchSprite* exit = makeButton("image/game_main/ui/btn_exit.png", -165, EXIT);
    TouchSprite* again = makeButton("image/game_main/ui/btn_again.png", 0, AGAIN);
    TouchSprite* tutorial = makeButton("image/game_main/ui/btn_tutorial2.png", 165, TUTORIAL);
    // One missing picture gives up the whole content, so a menu never appears with only some of
    // its choices.
    if (!exit || !again || !tutorial)
        return {nullptr, floe::Size()};
    node->addChild(exit);
    node->addChild(again);
    node->addChild(tutorial);
    return {node, floe::Size(300, 200)};
}

Dialog::Area MenuDialog::getBtnAreaNode() {
    Area area = DialogUtil::getOnlyCloseBtnArea(
        [this] {
            if (_menuEvent)
                _menuEvent(CLOSE);
        },
        LocalizeManager::UNDECIDED);
    _buttons[CLOSE] = static_cast<TouchSprite*>(area.first);
    return area;
}
