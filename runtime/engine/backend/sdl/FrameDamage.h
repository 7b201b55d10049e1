#pragma once
// Where a frame differs from the frame before it on a target that keeps its pixels between frames:
// a few disjoint pixel rectangles that, drawn again with every call of the new frame clipped to
// them, give the very pixels drawing the whole frame would. Or the whole target, when that is
// simpler or cheaper.

#include "engine/backend/sdl/DrawCommand.h"

#include <SDL.h>
#include <vector>

namespace floe {

struct FrameDamage {
    bool whole = false;
    std::vector<SDL_Rect> rects; // disjoint; empty and not whole: nothing changed
};

// `before` and `now` are the calls of the two frames in drawing order; `target` is the whole
// output. The clear colours, the mapping and the target itself are the caller's to compare: any
// change there is the whole target.
FrameDamage findDamage(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& now,
                       const SDL_Rect& target);

} // namespace floe
