#pragma once
// One drawing call of a frame as SdlRenderer hands it to SDL: what it draws, where, with which
// blending, inside which clip. A frame is recorded as a list of these and kept for the frame after,
// which then only needs drawing where it differs (FrameDamage).

#include <SDL.h>
#include <cstdint>

namespace floe {

struct DrawCommand {
    enum class Kind : std::uint8_t {
        Copy,     // a rectangle copy of `source` to `dest`, mirrored by `flip`
        Geometry, // two triangles over `vertices`; a solid fill when there is no texture
    };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    // The texture's own number (sdlTextureSerial): a texture made where a freed one lay has the same
    // address, but never the same number.
    std::uint64_t textureSerial = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255}; // a copy's modulation
    SDL_Rect source{0, 0, 0, 0};
    SDL_Rect dest{0, 0, 0, 0};
    SDL_Vertex vertices[4]{};
    SDL_Rect clip{0, 0, 0, 0};
    // Every pixel the call may change: inside its clip.
    SDL_Rect bounds{0, 0, 0, 0};
    // Drawn inside a smaller clip, it changes exactly the pixels it changes drawn whole, inside that
    // clip. True for an unscaled copy and for real triangles. SDL works a cut scaled copy's source out
    // again from the cut destination, so it samples a little differently, and the software renderer
    // draws an upright one-colour geometry quad as such a copy.
    bool cutsExactly = true;
};

// Both calls draw the same pixels (bounds and the rest derived from them aside).
bool sameDrawing(const DrawCommand& a, const DrawCommand& b);

} // namespace floe
