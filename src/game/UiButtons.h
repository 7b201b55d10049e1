#pragma once
// The play's two buttons at the top right of the screen: the menu, and the hint with its sparkle.

#include "engine/base/Ref.h"
#include "ui/LayoutNode.h"

#include <functional>

namespace floe {
class Node;
class Sprite;
} // namespace floe
class TouchSprite;

class UiButtons {
public:
    struct Events {
        std::function<void()> menu;
        std::function<void()> hint;
    };

    explicit UiButtons(const Events& events);
    virtual ~UiButtons();
    UiButtons(const UiButtons&) = delete;
    UiButtons& operator=(const UiButtons&) = delete;

    floe::Node* getNode() const { return _node.get(); }
    // The sparkle is visible from the start; kept for the moment a hint has been seen.
    void showHintIcon();
    // The play is over: the keys that reached these two buttons go to the result's buttons now
    // (the two still take taps, which do nothing after the play).
    void endPlayKeys();

    TouchSprite* getMenuButton() const { return _menuButton; }
    TouchSprite* getHintButton() const { return _hintButton; }
    floe::Sprite* getKiraIcon() const { return _kiraIcon; }

private:
    floe::RefPtr<LayoutNode> _node;
    Events _events;
    TouchSprite* _menuButton = nullptr;
    TouchSprite* _hintButton = nullptr;
    floe::Sprite* _kiraIcon = nullptr;
};
