#pragma once
// Where each corner of a TexturedQuad samples its texture, so every backend maps rotated sheet
// frames the same way.
//
// TexturedQuad::source is the texture region as stored (for a rotated frame, the picture's size
// swapped). The result is in texture pixels, origin at the top-left, in the quad's corner order
// (bottom-left, bottom-right, top-left, top-right of the picture as shown).

#include "engine/core/Renderer.h"

namespace floe {

inline void quadTextureCoords(const TexturedQuad& quad, Vec2 (&coords)[4]) {
    const float left = quad.source.getMinX(), right = quad.source.getMaxX();
    const float top = quad.source.getMinY(), bottom = quad.source.getMaxY();
    if (!quad.rotated) {
        coords[0] = {left, bottom};
        coords[1] = {right, bottom};
        coords[2] = {left, top};
        coords[3] = {right, top};
        return;
    }
    // Stored turned 90 degrees clockwise: the picture's left edge runs along the region's top.
    coords[0] = {left, top};
    coords[1] = {left, bottom};
    coords[2] = {right, top};
    coords[3] = {right, bottom};
}

} // namespace floe
