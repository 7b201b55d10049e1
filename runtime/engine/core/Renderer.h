#pragma once
// The one drawing interface of the engine. Nodes describe what they draw in world (design)
// coordinates; a backend turns that into pixels (SDL) or records it (null backend, for tests).

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace floe {

class Texture2D;

// A textured quad. Corners are world coordinates in the order bottom-left, bottom-right, top-left,
// top-right of the picture as shown. The source rectangle is in texture pixels with the origin at
// the top-left of the texture (as sprite sheets store it); `rotated` means the sheet stores the
// picture turned 90 degrees clockwise.
struct TexturedQuad {
    const Texture2D* texture = nullptr;
    Rect source;
    bool rotated = false;
    Vec2 corners[4];
    Color4B color; // modulation: displayed colour and opacity
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame(const Color4B& clearColor) = 0;
    virtual void drawTexturedQuad(const TexturedQuad& quad) = 0;
    // A solid quad, corners in the same order as TexturedQuad.
    virtual void fillQuad(const Vec2 (&corners)[4], const Color4B& color) = 0;
    // Clips later drawing to a world rectangle, intersected with the clip already in force.
    virtual void pushClip(const Rect& worldRect) = 0;
    virtual void popClip() = 0;
    virtual void endFrame() = 0;
};

} // namespace floe
