/*
 * Ties the engine to an SDL window and renderer and undoes it again. attachSdlRenderer installs
 * the backend before it makes the engine objects, and releaseSdlDisplay goes the other way, ending
 * with the SDL renderer and its window. The remaining functions prepare surface attributes and
 * convert sizes and positions to renderer pixels.
 */
#include "engine/backend/sdl/SdlWindowing.h"

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Director.h"

#include <SDL.h>

namespace floe {

Size SdlRendererView::getFrameSize() const {
    int w = 0, h = 0;
    // A failed query or an empty output falls through to the director's size, so the frame does
    // not collapse to zero.
    if (SDL_GetRendererOutputSize(mRenderer, &w, &h) == 0 && w > 0 && h > 0)
        return Size(float(w), float(h));
    return Director::getInstance().getFrameSize();
}

bool attachSdlRenderer(SDL_Renderer* sdl, const std::string& title, std::unique_ptr<SdlRenderer>& renderer,
                       std::unique_ptr<GLView>& view, std::string& error) {
    if (!installSdlBackend(sdl, error))
        return false;
    Director& director = Director::getInstance();
    renderer = std::make_unique<SdlRenderer>(sdl);
    director.setRenderer(renderer.get());
    view = std::make_unique<SdlRendererView>(title, sdl);
    const Size frame = view->getFrameSize();
    director.setFrameSize(frame.width, frame.height);
    return true;
}

void releaseSdlDisplay(std::unique_ptr<SdlRenderer>& renderer, std::unique_ptr<GLView>& view,
                       SDL_Renderer*& sdl, SDL_Window*& window) {
    Director& director = Director::getInstance();
    // The director is cleared only if it still holds this view, so one set by someone else stays.
    // It happens before the reset, which would leave the director a dangling pointer; the renderer
    // below follows the same rule.
    if (view && director.getOpenGLView() == view.get())
        director.setOpenGLView(nullptr);
    view.reset();
    if (renderer && director.getRenderer() == renderer.get())
        director.setRenderer(nullptr);
    renderer.reset();
    uninstallSdlBackend(); // the textures go before the renderer they belong to
    if (sdl)
        SDL_DestroyRenderer(sdl);
    sdl = nullptr;
    if (window)
        SDL_DestroyWindow(window);
    window = nullptr;
}

void requestGLContextAttrs(const GLContextAttrs& attrs) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    // The multisample buffer is a switch of 0 or 1; the sample count is passed separately.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attrs.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attrs.multisamplingCount);
}

Vec2 windowToRendererPixel(SDL_Window* window, SDL_Renderer* renderer, int x, int y) {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    // A window 800 wide with an output 1600 wide gives a factor of 2, so x 100 becomes 200. A
    // window size of zero falls back to 1 instead of dividing by it.
    const float sx = ww > 0 ? float(pw) / float(ww) : 1.0f, sy = wh > 0 ? float(ph) / float(wh) : 1.0f;
    return Vec2(float(x) * sx, float(y) * sy);
}

} // namespace floe
