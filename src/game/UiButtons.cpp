/*
 * The constructor builds everything at once: two buttons and an icon under one node, placed from
 * the right edge of the visible screen. This object keeps a counted reference to that node, while
 * the plain pointers to the buttons and icon rely on being its children.
 */
#include "game/UiButtons.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "localize/LocalizeManager.h"
#include "ui/TouchSprite.h"
#include "ui/Util.h"

namespace {

TouchSprite* makeButton(const char* picture) {
    const std::string path =
        LocalizeManager::getInstance().makeImageFileName(picture, LocalizeManager::UNDECIDED);
    return TouchSprite::create(path, true);
}

} // namespace

UiButtons::UiButtons(const Events& events) : _node(floe::Node::create()), _events(events) {
    const float width = Util::getDisplayVisibleSize().width;

    _menuButton = makeButton("image/game_main/ui/btn_menu.png");
    // On a screen 640 wide the menu button sits at x = 580, the hint button at 480 and the icon at
    // 445, since the icon is placed relative to the hint button.
    _menuButton->setPosition(floe::Vec2(width - 60, 1076));
    // The callables are copied into the buttons: a click never reaches back into this object.
    _menuButton->addClickEvent([menu = _events.menu](TouchNode*) {
        if (menu)
            menu();
    });

    _hintButton = makeButton("image/game_main/ui/btn_hint.png");
    _hintButton->setPosition(floe::Vec2(width - 160, 1076));
    _hintButton->addClickEvent([hint = _events.hint](TouchNode*) {
        if (hint)
            hint();
    });

    _kiraIcon = floe::Sprite::create("image/game_main/ui/ico_kira.png");
    _kiraIcon->setPosition(floe::Vec2(_hintButton->getPositionX() - 35, 1111));

    _node->addChild(_menuButton);
    _node->addChild(_hintButton);
    _node->addChild(_kiraIcon);
}

// Defined here because the header only forward-declares floe::Node, and releasing the node needs
// its full type.
UiButtons::~UiButtons() = default;

void UiButtons::showHintIcon() {
    _kiraIcon->setVisible(true);
}
