#pragma once
// Texts of the play's dialogs: the language's font, centred on their position line by line.

#include "engine/base/Color.h"
#include "localize/LocalizeManager.h"

#include <string>

namespace DialogLabel {

// The language's font ships with the game: makeLabel raises floe::AssetError when it cannot be loaded.
inline LocalizeManager::LocalizeLabel* make(const std::string& text, int size, const floe::Color4B& color) {
    auto* label = LocalizeManager::getInstance().makeLabel(text, size, "");
    label->setHorizontalAlignment(floe::TextHAlignment::CENTER);
    label->setTextColor(color);
    return label;
}

} // namespace DialogLabel
