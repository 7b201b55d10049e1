#pragma once
// What every host that opens an SDL window needs alike: the drawing surface's attributes asked for
// before the window is made, the engine's renderer and view made from the SDL renderer and taken
// back at the end, and pointer positions turned into the renderer's pixels.

#include "engine/base/Geometry.h"
#include "engine/core/GLView.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace floe {

class SdlRenderer;

// A window or canvas drawn through an SDL renderer, as the engine sees it: the renderer's output
// size in pixels is the frame (the director's last size while the renderer reports none).
class SdlRendererView : public GLView {
public:
    SdlRendererView(const std::string& title, SDL_Renderer* renderer) : GLView(title), mRenderer(renderer) {}
    Size getFrameSize() const override;

private:
    SDL_Renderer* mRenderer;
};

// Asks SDL for these surface attributes; call before the window is created. The software renderer
// ignores them.
void requestGLContextAttrs(const GLContextAttrs& attrs);

// Installs the backend on `sdl`, makes the engine's renderer and view from it and gives both to the
// director, whose frame size becomes the view's. False with the reason when the backend cannot
// start; nothing is given to the director then.
bool attachSdlRenderer(SDL_Renderer* sdl, const std::string& title, std::unique_ptr<SdlRenderer>& renderer,
                       std::unique_ptr<GLView>& view, std::string& error);

// Takes back from the director what attachSdlRenderer gave it, then removes the backend and
// destroys the SDL renderer and the window. Any of them may be missing; all are null afterwards.
void releaseSdlDisplay(std::unique_ptr<SdlRenderer>& renderer, std::unique_ptr<GLView>& view,
                       SDL_Renderer*& sdl, SDL_Window*& window);

// A point in window coordinates (what SDL's mouse and touch events report) in the renderer's output
// pixels, which differ on high-density screens and in browsers (CSS pixels against device pixels).
Vec2 windowToRendererPixel(SDL_Window* window, SDL_Renderer* renderer, int x, int y);

} // namespace floe
