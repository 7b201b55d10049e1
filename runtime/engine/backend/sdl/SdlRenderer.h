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
//
// A frame is recorded and handed to SDL at its end. On a target that keeps its pixels from one
// frame to the next (the software renderer's), a frame is drawn only where it differs from the one
// before, to the same pixels as drawing it whole: a board waiting for a flick changes a seal's
// picture twice a second and nothing else. A GPU renderer's frame is drawn whole every time.

#include "engine/backend/sdl/DrawCommand.h"
#include "engine/core/Renderer.h"

#include <SDL.h>
#include <vector>

namespace floe {

class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);

    void beginFrame(const Color4B& clearColor) override;
    void drawTexturedQuad(const TexturedQuad& quad) override;
    void fillQuad(const Vec2 (&corners)[4], const Color4B& color) override;
    void pushClip(const Rect& worldRect) override;
    // An unbalanced pop is reported on stderr and ignored.
    void popClip() override;
    void endFrame() override;

    SDL_Renderer* sdlRenderer() const { return mRenderer; }
    // Copies and geometry calls the frame holds (quads skipped as fully clipped or empty not
    // counted), whether or not the frame drew them again.
    int drawCallsThisFrame() const { return mDrawCalls; }
    // The next frame is drawn whole, whatever the last one left on the target.
    void invalidate() { mKept.valid = false; }
    // Frames are drawn only where they changed (the target keeps its pixels).
    bool drawsOnlyChanges() const { return mTargetKeepsPixels; }
    // Pixels the last finished frame drew again: the whole target, or its changed part (0 when
    // nothing changed).
    long long pixelsDrawnLastFrame() const { return mPixelsDrawn; }
    // The clip in force, in frame pixels.
    SDL_Rect currentClip() const { return mClips.empty() ? SDL_Rect{0, 0, 0, 0} : mClips.back(); }

    // Design point -> frame pixel with the mapping of the current frame.
    SDL_FPoint toPixel(const Vec2& design) const;

private:
    // What besides its calls makes a frame's pixels.
    struct FrameSetting {
        SDL_Rect viewport{0, 0, 0, 0};
        int outputW = 0, outputH = 0;
        Color4B clear, border;
        bool valid = false; // the target holds the frame of `mKept`
    };

    void readMapping();
    bool clippedAway() const;
    void recordGeometry(SDL_Texture* texture, std::uint64_t serial, SDL_BlendMode blend,
                        const SDL_Vertex (&vertices)[4], bool cutsExactly);
    // An upright quad (corners already on whole pixels) as a rectangle copy of `source`.
    void recordCopy(SDL_Texture* texture, std::uint64_t serial, SDL_BlendMode blend, const SDL_Rect& source,
                    const SDL_Vertex (&vertices)[4]);
    void record(DrawCommand& command);
    // The frame's clear and calls, inside `area` (nullptr: everywhere).
    void draw(const SDL_Rect* area);
    void issue(const DrawCommand& command);

    SDL_Renderer* mRenderer;
    bool mTargetKeepsPixels = false;
    float mScale = 1;
    Vec2 mOrigin; // visible origin, design points
    SDL_FRect mViewport{0, 0, 0, 0};
    std::vector<SDL_Rect> mClips; // [0] is the viewport; each entry already intersected
    int mDrawCalls = 0;
    long long mPixelsDrawn = 0;
    bool mDrewLastFrame = false;
    FrameSetting mSetting;               // this frame's
    FrameSetting mKept;                  // the frame on the target
    std::vector<DrawCommand> mCalls;     // this frame's
    std::vector<DrawCommand> mKeptCalls; // the frame on the target
};

} // namespace floe
