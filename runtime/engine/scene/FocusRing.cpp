/*
 * Draws a focus marker as three nested rectangular frames, dark, amber and dark again, each built
 * from four filled quads. Every width is first settled against the pixel scale, then the outer
 * rectangle is grown from the area by the sum of them, and each further frame starts where the one
 * outside it ends. Nothing is kept between calls, so the pulse depends only on the seconds passed
 * in.
 */
#include "engine/scene/FocusRing.h"

#include "engine/core/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace floe {

namespace {

// Between the button's area and the ring, then the bands from outside in: in design points, and at
// least so many pixels.
struct Width {
    float points, pixels;
};
constexpr Width kRoom{6, 4};
constexpr Width kOuterDark{3, 2};
constexpr Width kBright{6, 5};
constexpr Width kInnerDark{2, 2};
constexpr float kPulseSeconds = 1.2f;
const Color4B kDark(16, 36, 72, 230);

void fillRect(Renderer& renderer, float x0, float y0, float x1, float y1, const Color4B& color) {
    const Vec2 corners[4] = {Vec2(x0, y0), Vec2(x1, y0), Vec2(x0, y1), Vec2(x1, y1)};
    renderer.fillQuad(corners, color);
}

// A frame `width` thick just inside the rectangle.
void frame(Renderer& renderer, const Rect& r, float width, const Color4B& color) {
    const float x0 = r.getMinX(), x1 = r.getMaxX(), y0 = r.getMinY(), y1 = r.getMaxY();
    fillRect(renderer, x0, y1 - width, x1, y1, color);                 // top
    fillRect(renderer, x0, y0, x1, y0 + width, color);                 // bottom
    // The sides stop short of the top and bottom strips, so the translucent dark colour is not
    // blended twice in the corners.
    fillRect(renderer, x0, y0 + width, x0 + width, y1 - width, color); // left
    fillRect(renderer, x1 - width, y0 + width, x1, y1 - width, color); // right
}

Rect grown(const Rect& r, float by) {
    return Rect(r.origin.x - by, r.origin.y - by, r.size.width + 2 * by, r.size.height + 2 * by);
}

} // namespace

void drawFocusRing(Renderer& renderer, const Rect& area, float seconds, float pixelsPerPoint) {
    // At 0.5 pixels per point kRoom becomes max(6, 4 / 0.5) = 8 points. Without a positive scale
    // the design width stands, which avoids the division.
    const auto points = [&](const Width& w) {
        return pixelsPerPoint > 0 ? std::max(w.points, w.pixels / pixelsPerPoint) : w.points;
    };
    const float room = points(kRoom), outerDark = points(kOuterDark), bright = points(kBright),
                innerDark = points(kInnerDark);
    const float phase = std::fmod(seconds, kPulseSeconds) / kPulseSeconds;
    // Glow is 1 at phase 0 and 0 at phase 0.5, so green swings between 216 and 176.
    const float glow = 0.5f + 0.5f * std::cos(phase * 2 * std::numbers::pi_v<float>);
    const Color4B amber(255, uint8_t(176 + 40 * glow), uint8_t(24 * glow), 255);
    const Rect outer = grown(area, room + innerDark + bright + outerDark);
    frame(renderer, outer, outerDark, kDark);
    frame(renderer, grown(outer, -outerDark), bright, amber);
    frame(renderer, grown(outer, -outerDark - bright), innerDark, kDark);
}

} // namespace floe
