#pragma once
// Reading what the stage select shows: the stage buttons of the shown page and the pictures of its
// widgets.

#include "engine/scene/Sprite.h"
#include "stage_select/SceneStageSelect.h"
#include "stage_select/StageBtn.h"
#include "ui/NumNode.h"
#include "ui/TouchSprite.h"

#include <string>
#include <vector>

namespace stageselecttest {

inline std::vector<StageBtn*> buttonsOf(const floe::Node* page) {
    std::vector<StageBtn*> buttons;
    for (floe::Node* child : page->getChildren())
        if (auto* button = dynamic_cast<StageBtn*>(child))
            buttons.push_back(button);
    return buttons;
}

inline std::vector<StageBtn*> shownButtons(const SceneStageSelect* layer) {
    return buttonsOf(layer->getCurrentPageNode());
}

// The number drawn on a stage button, read back from its digit pictures.
inline int numberOf(const StageBtn* button) {
    for (floe::Node* child : button->getChildren()) {
        if (auto* number = dynamic_cast<NumNode*>(child)) {
            int value = 0;
            auto digits = number->getChildren();
            for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
                const std::string path = static_cast<floe::Sprite*>(*it)->getTexture()->getPath();
                value = value * 10 + (path[path.size() - 5] - '0');
            }
            return value;
        }
    }
    return -1;
}

// The picture file of a picture button (its first sprite child).
inline std::string pictureOf(const floe::Node* widget) {
    for (floe::Node* child : widget->getChildren())
        if (auto* sprite = dynamic_cast<floe::Sprite*>(child))
            return sprite->getTexture() ? sprite->getTexture()->getPath() : "";
    return "";
}

inline bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Indices into the section arrows that show.
inline std::vector<int> visibleArrows(const SceneStageSelect* layer) {
    std::vector<int> shown;
    const auto& arrows = layer->getAreaArrows();
    for (int i = 0; i < int(arrows.size()); ++i)
        if (arrows[i]->isVisible())
            shown.push_back(i);
    return shown;
}

} // namespace stageselecttest
