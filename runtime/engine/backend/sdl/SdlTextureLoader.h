#pragma once
// Pictures decoded by SDL_image into textures of one SDL_Renderer, alpha-blended and filtered
// linearly (sprites are rotated and scaled freely).

#include "engine/scene/TextureLoader.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace floe {

class SdlTextureLoader : public TextureLoader {
public:
    explicit SdlTextureLoader(SDL_Renderer* renderer) : mRenderer(renderer) {}
    Texture2D* load(const std::string& assetPath, std::string& error) override;

private:
    SDL_Renderer* mRenderer;
};

// A texture of `renderer` made from a surface (which stays the caller's), blended and filtered as
// above; nullptr with `error` on failure.
Texture2D* createSdlTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface, std::string path,
                                       std::string& error);

} // namespace floe
