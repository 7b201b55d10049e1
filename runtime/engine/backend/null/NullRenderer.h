#pragma once
// A Renderer that draws nothing and records every call, for headless runs and tests.

#include "engine/core/Renderer.h"

#include <optional>
#include <string>
#include <vector>

namespace floe {

struct RecordedDraw {
    enum class Kind { BeginFrame, TexturedQuad, FillQuad, PushClip, PopClip, EndFrame };

    Kind kind = Kind::BeginFrame;
    // TexturedQuad: the texture's path ("" without a texture), source region and rotation.
    std::string texturePath;
    Rect source;
    bool rotated = false;
    // TexturedQuad and FillQuad, in the Renderer's corner order.
    Vec2 corners[4];
    // The modulation or fill colour; BeginFrame: the clear colour.
    Color4B color;
    // The clip in force after this call (the intersection of the pushed rectangles); none when
    // nothing clips.
    std::optional<Rect> clip;
    // PushClip: the rectangle pushed.
    Rect pushed;
};

class NullRenderer : public Renderer {
public:
    void beginFrame(const Color4B& clearColor) override;
    void drawTexturedQuad(const TexturedQuad& quad) override;
    void fillQuad(const Vec2 (&corners)[4], const Color4B& color) override;
    void pushClip(const Rect& worldRect) override;
    // Throws std::logic_error when nothing is pushed: an unbalanced pop is a drawing bug.
    void popClip() override;
    void endFrame() override;

    const std::vector<RecordedDraw>& calls() const { return mCalls; }
    // Only the textured and filled quads, in drawing order.
    std::vector<RecordedDraw> quads() const;
    size_t clipDepth() const { return mClips.size(); }
    void clear();

private:
    RecordedDraw& record(RecordedDraw::Kind kind);

    std::vector<RecordedDraw> mCalls;
    std::vector<Rect> mClips; // each entry already intersected with the ones below
};

} // namespace floe
