/*
 * Turns image files into engine textures: load finds and decodes the asset, and
 * createSdlTextureFromSurface uploads the surface and hands the result to wrapSdlTexture. Text
 * pictures take the same second step, so both kinds blend and filter alike.
 */
#include "engine/backend/sdl/SdlTextureLoader.h"

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

namespace floe {

Texture2D* createSdlTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface, std::string path,
                                       std::string& error) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) {
        error = std::string("cannot make a texture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // From here the wrapper owns the SDL texture. The surface's size is recorded as the pixel size
    // that SdlRenderer divides texture coordinates by.
    return wrapSdlTexture(texture, surface->w, surface->h, std::move(path));
}

Texture2D* SdlTextureLoader::load(const std::string& assetPath, std::string& error) {
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(assetPath)) {
        error = "file not found under " + files.getAssetRoot();
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(files.fullPathForFilename(assetPath).c_str());
    if (!surface) {
        error = std::string("cannot decode the picture: ") + IMG_GetError();
        return nullptr;
    }
    Texture2D* texture = createSdlTextureFromSurface(mRenderer, surface, assetPath, error);
    // Freed on both outcomes, since the upload copies the pixels and does not take the surface.
    SDL_FreeSurface(surface);
    return texture;
}

} // namespace floe
