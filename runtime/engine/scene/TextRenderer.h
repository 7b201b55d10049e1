#pragma once
// Text metrics and rasterising, provided by the backend in use (SDL_ttf for real pixels, fixed
// metrics for headless runs). Line breaking, line height and alignment are the engine's own
// (TextLayout), so every backend lays text out the same way and differs only in glyph widths.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace floe {

class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TextStyle {
    std::string fontFile; // asset path
    float fontSize = 0;
    Color4B color;
};

struct TextLine {
    std::string text; // without its line break
    float width = 0;  // advance width in points
    // Top-left of the line in the text box, in points from the box's top-left (y grows downwards).
    Vec2 origin;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float lineHeight = 0; // distance between baselines, in points
    Size size;            // the text box (the label's content size)
};

class TextRenderer {
public:
    virtual ~TextRenderer() = default;

    virtual bool canLoadFont(const std::string& fontFile) = 0;
    // The advance width of one line of UTF-8 text (no line breaks), in points.
    virtual float measureLine(const std::string& fontFile, float fontSize, const std::string& line) = 0;
    // The font's own distance between lines at this size.
    virtual float naturalLineHeight(const std::string& fontFile, float fontSize) = 0;
    // Draws the laid-out text into a new texture covering layout.size (a reference count of one, the
    // caller owns it; its pixel size may exceed the box for sharper text). Each line's glyphs sit
    // centred vertically in their line-height slot, so a line height above the font's natural one
    // spreads lines apart evenly. nullptr on failure.
    virtual Texture2D* render(const TextLayout& layout, const TextStyle& style) = 0;
    // Where render()'s picture lies, in points from the box's top-left (y grows downwards). A font
    // drawn in a line height below its own reaches past its slot, so the picture may be larger
    // than the box: it holds every pixel the glyphs draw. The box itself unless overridden.
    virtual Rect pictureArea(const TextLayout& layout, const TextStyle& style);
    // The smallest rectangle (same coordinates) holding every pixel with ink; an empty rectangle
    // for a text that draws nothing. Backends without real glyphs answer with the box.
    virtual Rect inkArea(const TextLayout& layout, const TextStyle& style);

    // The renderer in use; nullptr until a backend installs one.
    static TextRenderer* current();
    static void install(std::unique_ptr<TextRenderer> renderer);
};

} // namespace floe
