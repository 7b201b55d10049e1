#pragma once
// The frame being drawn, read back from the renderer.

#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace floe {

// The whole render target as an opaque RGB24 surface (the caller frees it); nullptr with `error`.
// Read it after the frame is drawn and before it is presented.
SDL_Surface* captureFrame(SDL_Renderer* renderer, std::string& error);

// The frame as a PNG file, written beside the target first and renamed over it, so a reader never
// sees half a picture. false with `error` (the folder must exist).
bool saveScreenshot(SDL_Renderer* renderer, const std::string& path, std::string& error);

} // namespace floe
