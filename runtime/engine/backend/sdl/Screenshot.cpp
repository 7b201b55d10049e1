/*
 * Reads the renderer's current pixels into a new surface and, for a screenshot, encodes that
 * surface as PNG. saveScreenshot builds on captureFrame, passes its error through unchanged and
 * frees the surface itself.
 */
#include "engine/backend/sdl/Screenshot.h"

#include "engine/base/MessageText.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>

namespace floe {

SDL_Surface* captureFrame(SDL_Renderer* renderer, std::string& error) {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        error = std::string("no frame to read: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        error = std::string("cannot make the picture: ") + SDL_GetError();
        return nullptr;
    }
    // The surface's own pitch is passed because rows may be padded: 5 pixels take 15 bytes, but
    // SDL aligns the row to 16.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) !=
        0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error) {
    SDL_Surface* frame = captureFrame(renderer, error);
    if (!frame)
        return false;
    const std::string partial = path + ".partial";
    const bool saved = IMG_SavePNG(frame, partial.c_str()) == 0;
    // Freed before the result is checked, so success and failure both release it.
    SDL_FreeSurface(frame);
    if (!saved) {
        error = "cannot write " + shortenForMessage(path) + ": " + IMG_GetError();
        std::remove(partial.c_str());
        return false;
    }
    // Renaming stays on one file system because the partial file shares the target's folder.
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        error = "cannot write " + shortenForMessage(path);
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

} // namespace floe
