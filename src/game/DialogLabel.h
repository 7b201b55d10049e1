#pragma once
// Texts of the play's dialogs: the language's font, centred on their position line by line.

#include "engine/base/Color.h"
#include "localize/LocalizeManager.h"

#include <string>

namespace DialogLabel {

// Throws 1 when the language's font cannot be loaded (it ships with the game).
inline LocalizeManager::LocalizeLabel* make(const std::string& text, int size, const floe::Color4B& color) {
    auto* label = LocalizeManager::getInstance().makeLabel(text, size, "");
    if (!label)
        throw 1;
    label->setHorizontalAlignment(floe::TextHAlignment::CENTER);
    label->setTextColor(color);
    return label;
}

} // namespace DialogLabel
