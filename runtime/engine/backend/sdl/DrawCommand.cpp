#include "engine/backend/sdl/DrawCommand.h"

#include <cstring>

namespace floe {

bool sameDrawing(const DrawCommand& a, const DrawCommand& b) {
    if (a.kind != b.kind || a.texture != b.texture || a.textureSerial != b.textureSerial ||
        a.blend != b.blend || !SDL_RectEquals(&a.clip, &b.clip))
        return false;
    if (a.kind == DrawCommand::Kind::Copy)
        return a.flip == b.flip && SDL_RectEquals(&a.source, &b.source) && SDL_RectEquals(&a.dest, &b.dest) &&
               std::memcmp(&a.color, &b.color, sizeof a.color) == 0;
    // Bit for bit: a value that only compares equal (0 and -0) counts as a change, which costs a
    // redraw and nothing else.
    return std::memcmp(a.vertices, b.vertices, sizeof a.vertices) == 0;
}

} // namespace floe
