/*
 * Turns each drawing call into an entry in one growing list, stamped with the clip in force.
 * Frames accumulate, since beginFrame() only adds an entry and clear() alone empties the list.
 */
#include "engine/backend/null/NullRenderer.h"

#include "engine/scene/Texture2D.h"

#include <stdexcept>

namespace floe {

// The returned reference holds only until the next record(), which may reallocate mCalls.
RecordedDraw& NullRenderer::record(RecordedDraw::Kind kind) {
    RecordedDraw& call = mCalls.emplace_back();
    call.kind = kind;
    if (!mClips.empty())
        call.clip = mClips.back();
    return call;
}

void NullRenderer::beginFrame(const Color4B& clearColor) {
    record(RecordedDraw::Kind::BeginFrame).color = clearColor;
}

void NullRenderer::drawTexturedQuad(const TexturedQuad& quad) {
    RecordedDraw& call = record(RecordedDraw::Kind::TexturedQuad);
    call.texturePath = quad.texture ? quad.texture->getPath() : std::string();
    call.source = quad.source;
    call.rotated = quad.rotated;
    for (int i = 0; i < 4; ++i)
        call.corners[i] = quad.corners[i];
    call.color = quad.color;
}

void NullRenderer::fillQuad(const Vec2 (&corners)[4], const Color4B& color) {
    RecordedDraw& call = record(RecordedDraw::Kind::FillQuad);
    for (int i = 0; i < 4; ++i)
        call.corners[i] = corners[i];
    call.color = color;
}

void NullRenderer::pushClip(const Rect& worldRect) {
    // Storing the intersection means the top entry alone is the full clip. Pushing x 50 to 150
    // inside x 0 to 100 stores 50 to 100, while the call's pushed field keeps the rectangle as
    // given.
    mClips.push_back(mClips.empty() ? worldRect : mClips.back().intersection(worldRect));
    record(RecordedDraw::Kind::PushClip).pushed = worldRect;
}

void NullRenderer::popClip() {
    if (mClips.empty())
        throw std::logic_error("NullRenderer: popClip without a matching pushClip");
    mClips.pop_back();
    // Recorded after the pop, so the entry carries the outer clip, or none at the last level.
    record(RecordedDraw::Kind::PopClip);
}

void NullRenderer::endFrame() {
    record(RecordedDraw::Kind::EndFrame);
}

std::vector<RecordedDraw> NullRenderer::quads() const {
    std::vector<RecordedDraw> out;
    for (const RecordedDraw& call : mCalls)
        if (call.kind == RecordedDraw::Kind::TexturedQuad || call.kind == RecordedDraw::Kind::FillQuad)
            out.push_back(call);
    return out;
}

void NullRenderer::clear() {
    mCalls.clear();
    // Open clips are forgotten too, so a popClip() for an earlier push throws after this.
    mClips.clear();
}

} // namespace floe
