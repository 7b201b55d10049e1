#pragma once
// The engine's Renderer on an SDL_Renderer. An upright quad (any scale, mirrored or not) is a
// rectangle copy with its exact source rectangle; every other one goes through SDL_RenderGeometry
// (two triangles), so any node transform (rotation, skew from nesting) draws exactly. Colour and
// opacity ride on the vertex colours (the texture's modulation for a copy), which SDL multiplies
// with the texture. Opaque pictures drawn untinted at full opacity are copied without blending.
//
// Design points are mapped to frame pixels with the director's resolution (scale, viewport, visible
// origin), read at the start of each frame. Everything outside the viewport takes the director's
// border colour (the bars beside or above the design area): the viewport is the outermost clip.

#include "engine/core/Renderer.h"

#include <SDL.h>
#include <vector>

namespace floe {

class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer) : mRenderer(renderer) {}

    void beginFrame(const Color4B& clearColor) override;
    void drawTexturedQuad(const TexturedQuad& quad) override;
    void fillQuad(const Vec2 (&corners)[4], const Color4B& color) override;
    void pushClip(const Rect& worldRect) override;
    // An unbalanced pop is reported on stderr and ignored.
    void popClip() override;
    void endFrame() override;

    SDL_Renderer* sdlRenderer() const { return mRenderer; }
    // Copies and geometry calls made since the frame began (quads skipped as fully clipped or empty
    // not counted).
    int drawCallsThisFrame() const { return mDrawCalls; }
    // The clip in force, in frame pixels.
    SDL_Rect currentClip() const { return mClips.empty() ? SDL_Rect{0, 0, 0, 0} : mClips.back(); }

    // Design point -> frame pixel with the mapping of the current frame.
    SDL_FPoint toPixel(const Vec2& design) const;

private:
    void readMapping();
    void applyClip();
    bool clippedAway() const;
    void drawGeometry(SDL_Texture* texture, const SDL_Vertex (&vertices)[4]);
    // An upright quad (corners already on whole pixels) as a rectangle copy of `source`.
    void copyRect(SDL_Texture* texture, const SDL_Rect& source, const SDL_Vertex (&vertices)[4]);

    SDL_Renderer* mRenderer;
    float mScale = 1;
    Vec2 mOrigin; // visible origin, design points
    SDL_FRect mViewport{0, 0, 0, 0};
    Color4B mBorder{0, 0, 0, 255};
    std::vector<SDL_Rect> mClips; // [0] is the viewport; each entry already intersected
    int mDrawCalls = 0;
};

} // namespace floe
