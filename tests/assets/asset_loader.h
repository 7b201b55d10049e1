#pragma once
// Loads assets the way the game does, through the engine on its SDL backend: pictures through the
// texture cache, sheets and their frames through the sprite-frame cache, fonts as a drawn label,
// sounds through the SDL_mixer engine. Each asset that fails is reported once, by name.

#include "asset_manifest.h"

#include <ostream>
#include <string>
#include <vector>

struct SDL_Renderer;

namespace asset_test {

struct AssetProblem {
    std::string kind;
    std::string asset; // the manifest's path (a frame's name for frames)
    std::string reason;
};

std::ostream& operator<<(std::ostream& out, const AssetProblem& problem);

// Loads every entry from `assetRoot` with the SDL backend installed on `renderer` (a window's
// renderer; its frame is drawn on for the font check). The engine's caches, asset root and director
// are left as they were found: empty, the previous root, reset.
std::vector<AssetProblem> loadAssets(SDL_Renderer* renderer, const std::string& assetRoot,
                                     const std::vector<ManifestEntry>& entries);

} // namespace asset_test
