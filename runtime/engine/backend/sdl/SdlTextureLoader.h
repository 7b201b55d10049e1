#pragma once
// Pictures decoded by SDL_image into textures of one SDL_Renderer, filtered linearly (sprites are
// rotated and scaled freely). A PNG is checked whole at load (PngFileCheck) and decoded when it is
// first drawn (Texture2D::createDeferred); other formats are decoded at load. Each picture is
// converted once, as it is decoded, into the format the renderer draws fastest, and whether every
// pixel is opaque is decided then too.

#include "engine/scene/TextureLoader.h"

#include <cstdint>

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

// The 8-bit-a-channel texture formats a renderer lists first, with and without an alpha channel
// (SDL_PIXELFORMAT_UNKNOWN when it lists none), and whether it draws in software.
struct TextureFormats {
    uint32_t withAlpha = 0;
    uint32_t withoutAlpha = 0;
    bool software = false;
};
TextureFormats preferredTextureFormats(SDL_Renderer* renderer);

// A texture of `renderer` made from a surface (which stays the caller's), converted and filtered as
// above; nullptr with `error` on failure.
Texture2D* createSdlTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface, std::string path,
                                       std::string& error);

} // namespace floe
