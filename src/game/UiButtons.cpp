#include "game/UiButtons.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "localize/LocalizeManager.h"
#include "ui/LayoutNode.h"
#include "ui/TouchSprite.h"
#include "ui/Util.h"

namespace {

TouchSprite* makeButton(const char* picture) {
    const std::string path =
        LocalizeManager::getInstance().makeImageFileName(picture, LocalizeManager::UNDECIDED);
    return TouchSprite::create(path, true);
}

} // namespace

UiButtons::UiButtons(const Events& events) : _node(LayoutNode::create()), _events(events) {
    _menuButton = makeButton("image/game_main/ui/btn_menu.png");
    // The callables are copied into the buttons: a click never reaches back into this object.
    _menuButton->addClickEvent([menu = _events.menu](TouchNode*) {
        if (menu)
            menu();
    });

    _hintButton = makeButton("image/game_main/ui/btn_hint.png");
    _hintButton->addClickEvent([hint = _events.hint](TouchNode*) {
        if (hint)
            hint();
    });

    // In play the arrow keys flick the seal, so these two are reached by their own keys instead.
    using floe::KeyCode;
    _menuButton->focusHint().inFocusOrder = false;
    _menuButton->focusHint().shortcuts = {floe::letterKey('m'), KeyCode::START, KeyCode::BUTTON_Y,
                                          KeyCode::BACK};
    _hintButton->focusHint().inFocusOrder = false;
    _hintButton->focusHint().shortcuts = {floe::letterKey('h'), KeyCode::BUTTON_X};

    _kiraIcon = floe::Sprite::create("image/game_main/ui/ico_kira.png");

    _node->addChild(_menuButton);
    _node->addChild(_hintButton);
    _node->addChild(_kiraIcon);
    // Right-aligned to the visible width, also after the window changes shape.
    _node->setPlacement([menu = _menuButton, hint = _hintButton, kira = _kiraIcon](LayoutNode*) {
        const float width = Util::getDisplayVisibleSize().width;
        menu->setPosition(floe::Vec2(width - 60, 1076));
        hint->setPosition(floe::Vec2(width - 160, 1076));
        kira->setPosition(floe::Vec2(hint->getPositionX() - 35, 1111));
    });
}

// Defined here because the header only forward-declares floe::Node, and releasing the node needs
// its full type.
UiButtons::~UiButtons() = default;

void UiButtons::endPlayKeys() {
    _menuButton->focusHint().shortcuts.clear();
    _hintButton->focusHint().shortcuts.clear();
}

void UiButtons::showHintIcon() {
    _kiraIcon->setVisible(true);
}
