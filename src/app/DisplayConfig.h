#pragma once
// The screen the game is drawn for: one 640 x 1136 design space on every device, fitted by height
// on screens relatively wider than that and shown whole with bars on the others, and the content
// scale bands of the pictures (all drawn at the one design size, so the factor is always 1).

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/core/GLView.h"
#include "engine/core/ResolutionPolicy.h"

namespace DisplayConfig {

inline const floe::Size DESIGN_RESOLUTION{640, 1136};
inline const floe::Size SMALL_RESOURCE_SIZE{640, 1136};
inline const floe::Size MEDIUM_RESOURCE_SIZE{640, 1136};
inline const floe::Size LARGE_RESOURCE_SIZE{640, 1136};

// The widest shape a scene is laid out for: a 3:4 tablet held upright. A window wider than that (a
// desktop monitor, fullscreen, a landscape browser) shows the scene at this shape in its middle,
// with the border colour on both sides, so no scene spreads over a landscape screen.
inline const float WIDEST_VISIBLE_WIDTH = 1136.0f * 3.0f / 4.0f;
inline const floe::Color4B BORDER_COLOR{22, 52, 78, 255};

constexpr const char* WINDOW_TITLE = "Corvalisse";
constexpr float FRAME_INTERVAL = 1.0f / 60.0f;

// The colour, depth and stencil bits and the multisampling asked of the drawing surface.
inline const floe::GLContextAttrs GL_CONTEXT_ATTRS{8, 8, 8, 8, 24, 8, 0};

// Fixed height when the frame is strictly wider (relative to its height) than the design, show-all
// otherwise: a screen of exactly 640:1136 shows all.
floe::ResolutionPolicy chooseResolutionPolicy(const floe::Size& frameSize);

// The resource band of the frame height and its factor: the smaller of band height / 1136 and
// band width / 640.
float chooseContentScaleFactor(float frameHeight);

// Sets the design resolution, the widest visible width, the border and the content scale factor for
// the frame size of the director's view (the director's own frame size when it has none).
void apply();

} // namespace DisplayConfig
