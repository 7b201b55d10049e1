/*
 * Measures laid-out text with SDL_ttf and draws it into textures. Measuring uses the font size as
 * given, while drawing multiplies it by a picture scale, so the same line can be handled at two
 * pixel sizes. A drawing call picks the scale, sets the face, places a cell for each line, sizes a
 * surface to hold them and blends the glyphs in. The open faces are shared by both paths and
 * resized in place, so a face pointer must be used before the same file is requested at another
 * size.
 */
#include "engine/backend/sdl/SdlTextRenderer.h"

#include "engine/backend/sdl/SdlTextureLoader.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/TextLayout.h"
#include "engine/scene/Texture2D.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace floe {

namespace {

// Rounds to the nearest whole pixel: 12.4 becomes 12, and 0.3 becomes 0 and is then raised to 1.
int pixelSizeOf(float size) {
    return std::max(1, int(std::lround(size)));
}

// Lays `src` (straight alpha, ARGB8888) over `dst` (the same) at (x, y), with its alpha scaled by
// `alpha`. Lines may overlap when the line height is below the font's own, so this blends rather
// than copies; and it keeps straight alpha, which SDL's own blit onto a transparent surface does not
// (it would darken every glyph edge).
void blendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y, uint8_t alpha) {
    // Clips to the destination, so a source placed partly outside loses those rows and columns;
    // with x = -3, reading starts at source column 3.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
    for (int dy = y0; dy < y1; ++dy) {
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
        auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                    (dy - y) * src->pitch);
        for (int dx = x0; dx < x1; ++dx) {
            const uint32_t sp = s[dx - x], dp = d[dx];
            const uint32_t sa = ((sp >> 24) * alpha + 127) / 255;
            // Skipping clear pixels leaves the destination's colour intact and keeps `oa` above
            // zero for the division below.
            if (sa == 0)
                continue;
            const uint32_t da = dp >> 24;
            const uint32_t keep = da * (255 - sa) / 255; // what shows through of the destination
            // Colours are averaged by their share of the resulting alpha. Source alpha 128 over
            // destination alpha 128 gives keep = 63 and oa = 191; a channel of 255 over 0 becomes
            // (255 * 128 + 95) / 191 = 171.
            const uint32_t oa = sa + keep;
            uint32_t out = oa << 24;
            for (int shift = 0; shift <= 16; shift += 8) {
                const uint32_t sc = (sp >> shift) & 0xFF, dc = (dp >> shift) & 0xFF;
                out |= ((sc * sa + dc * keep + oa / 2) / oa) << shift;
            }
            d[dx] = out;
        }
    }
}

} // namespace

SdlTextRenderer::~SdlTextRenderer() {
    // SDL_ttf must still be initialised here, so this object has to go before TTF_Quit.
    for (auto& [file, face] : mFonts)
        TTF_CloseFont(face.font);
}

TTF_Font* SdlTextRenderer::font(const std::string& fontFile, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    if (auto found = mFonts.find(fontFile); found != mFonts.end()) {
        OpenFont& face = found->second;
        // One face per file, set to the size asked for: a face is megabytes (a CJK font's tables),
        // a size change only its scale and glyph cache. The metrics are those of a face opened at
        // that size.
        if (face.pixelSize != pixelSize) {
            if (TTF_SetFontSize(face.font, pixelSize) != 0) {
                std::fprintf(stderr, "floe: cannot set font \"%s\" to %d px: %s\n", fontFile.c_str(),
                             pixelSize, TTF_GetError());
                return nullptr;
            }
            face.pixelSize = pixelSize;
        }
        return face.font;
    }
    // A file that failed once is not tried again by this renderer, which also keeps the message
    // from repeating on every measurement.
    if (mFailed.count(fontFile))
        return nullptr;
    FileUtils& files = FileUtils::getInstance();
    TTF_Font* opened = nullptr;
    if (!fontFile.empty() && files.isFileExist(fontFile))
        opened = TTF_OpenFont(files.fullPathForFilename(fontFile).c_str(), pixelSize);
    if (!opened) {
        std::fprintf(stderr, "floe: cannot open font \"%s\" at %d px: %s\n", fontFile.c_str(), pixelSize,
                     fontFile.empty() || !files.isFileExist(fontFile) ? "file not found" : TTF_GetError());
        mFailed.insert(fontFile);
        return nullptr;
    }
    mFonts.emplace(fontFile, OpenFont{opened, pixelSize});
    return opened;
}

bool SdlTextRenderer::canLoadFont(const std::string& fontFile) {
    // The face stays open for later use, but an already open one is left at 12 px, which also
    // affects pointers to it obtained earlier.
    return font(fontFile, 12) != nullptr;
}

float SdlTextRenderer::measureLine(const std::string& fontFile, float fontSize, const std::string& line) {
    // No display scale is applied here, which keeps widths independent of the window. An
    // unavailable font, an empty line or a failed measurement counts as zero width.
    TTF_Font* f = font(fontFile, pixelSizeOf(fontSize));
    if (!f || line.empty())
        return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0)
        return 0;
    return float(w);
}

float SdlTextRenderer::naturalLineHeight(const std::string& fontFile, float fontSize) {
    TTF_Font* f = font(fontFile, pixelSizeOf(fontSize));
    // Without a font the size itself serves as the line height, so lines still get distinct slots.
    return f ? float(TTF_FontLineSkip(f)) : fontSize;
}

float SdlTextRenderer::pictureScale(const TextLayout& layout) const {
    const float scale = std::max(1.0f, Director::getInstance().getScaleX());
    const float longest = std::max(layout.size.width, layout.size.height);
    // The size limit wins over sharpness: at window scale 2, a layout 3000 units long gets 4096 /
    // 3000, about 1.37, and one 8192 long gets 0.5.
    return std::min(scale, float(kMaxTexturePixels) / longest);
}

// `f` must already be set to the scaled pixel size. The boxes point into the layout's strings, so
// the layout has to outlive them.
std::vector<SdlTextRenderer::LineBox> SdlTextRenderer::lineBoxes(const TextLayout& layout, TTF_Font* f,
                                                                 float scale) {
    std::vector<LineBox> boxes;
    const int glyphHeight = TTF_FontHeight(f);
    for (const TextLine& line : layout.lines) {
        // An empty line needs no box; the others keep their places because each position comes
        // from the line's own origin.
        if (line.text.empty())
            continue;
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, line.text.c_str(), &w, &h) != 0)
            continue;
        // Centred vertically in the line's slot, so a taller line height spreads lines evenly.
        const float slotTop = line.origin.y * scale;
        LineBox box;
        box.text = &line.text;
        box.x = int(std::lround(line.origin.x * scale));
        // With origin 10, line height 20 and scale 2, a 30 px glyph cell starts at 20 + (40 - 30)
        // / 2 = 25; a 50 px cell starts at 15, above its slot.
        box.y = int(std::lround(slotTop + (layout.lineHeight * scale - float(glyphHeight)) / 2));
        box.w = w;
        box.h = std::max(h, glyphHeight);
        boxes.push_back(box);
    }
    return boxes;
}

SDL_Rect SdlTextRenderer::coveredArea(const TextLayout& layout, const std::vector<LineBox>& boxes,
                                      float scale) {
    // Starting from the layout box means the origin can only move to zero or below. A 40 px high
    // box with a cell from -5 to 45 yields y = -5 and height 50.
    int x0 = 0, y0 = 0;
    int x1 = std::max(1, int(std::ceil(layout.size.width * scale)));
    int y1 = std::max(1, int(std::ceil(layout.size.height * scale)));
    for (const LineBox& box : boxes) {
        x0 = std::min(x0, box.x), y0 = std::min(y0, box.y);
        x1 = std::max(x1, box.x + box.w), y1 = std::max(y1, box.y + box.h);
    }
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

SDL_Surface* SdlTextRenderer::drawCanvas(const TextLayout& layout, const TextStyle& style, float scale,
                                         SDL_Rect& area) {
    area = SDL_Rect{0, 0, 0, 0};
    // Written as negated comparisons so that a NaN size is rejected too.
    if (!(layout.size.width > 0) || !(layout.size.height > 0))
        return nullptr;
    TTF_Font* f = font(style.fontFile, pixelSizeOf(style.fontSize * scale));
    if (!f)
        return nullptr;
    // The picture covers the box and every line's glyph cell: a font drawn smaller than its line
    // height, or any font in a tight one, reaches above and below its slot (descenders of "g",
    // "p", "/"), and cutting the picture at the box would clip them.
    const std::vector<LineBox> boxes = lineBoxes(layout, f, scale);
    area = coveredArea(layout, boxes, scale);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) {
        std::fprintf(stderr, "floe: cannot make a %dx%d text picture: %s\n", area.w, area.h, SDL_GetError());
        return nullptr;
    }
    // Clear pixels carry the ink's colour too: a scaled label filters its edges with them, and
    // transparent black would darken every outline.
    SDL_FillRect(canvas, nullptr,
                 SDL_MapRGBA(canvas->format, style.color.r, style.color.g, style.color.b, 0));

    // The ink is opaque because blendOver applies the style's alpha; putting it here as well would
    // fade the text twice.
    const SDL_Color ink{style.color.r, style.color.g, style.color.b, 255};
    for (const LineBox& box : boxes) {
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, box.text->c_str(), ink);
        if (!glyphs) {
            std::fprintf(stderr, "floe: cannot draw text \"%s\": %s\n", box.text->c_str(), TTF_GetError());
            // A line that cannot be drawn is left out and the rest of the picture is still made.
            continue;
        }
        // `argb` may be the same surface as `glyphs`, so it is freed separately only when a
        // conversion made a new one.
        SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? glyphs
                                : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            SDL_LockSurface(argb);
            SDL_LockSurface(canvas);
            // Boxes are relative to the layout box, so subtracting the area's origin moves a cell
            // at y = -5 to canvas row 0 when the area starts there.
            blendOver(canvas, argb, box.x - area.x, box.y - area.y, style.color.a);
            SDL_UnlockSurface(canvas);
            SDL_UnlockSurface(argb);
            if (argb != glyphs)
                SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(glyphs);
    }
    // The caller owns the canvas and must free it.
    return canvas;
}

Rect SdlTextRenderer::pictureArea(const TextLayout& layout, const TextStyle& style) {
    const float scale = pictureScale(layout);
    TTF_Font* f = font(style.fontFile, pixelSizeOf(style.fontSize * scale));
    if (!f || !(layout.size.width > 0) || !(layout.size.height > 0))
        return TextRenderer::pictureArea(layout, style);
    // Uses the same scale and cells as drawCanvas, so the result matches the rendered picture
    // without drawing it; dividing by the scale returns to layout units.
    const SDL_Rect area = coveredArea(layout, lineBoxes(layout, f, scale), scale);
    return Rect(float(area.x) / scale, float(area.y) / scale, float(area.w) / scale, float(area.h) / scale);
}

Rect SdlTextRenderer::inkArea(const TextLayout& layout, const TextStyle& style) {
    const float scale = pictureScale(layout);
    SDL_Rect area;
    SDL_Surface* canvas = drawCanvas(layout, style, scale, area);
    if (!canvas)
        return Rect();
    // The bounds start inverted, so `x1` stays -1 when no pixel has any alpha, as with blank or
    // fully transparent text.
    int x0 = canvas->w, y0 = canvas->h, x1 = -1, y1 = -1;
    SDL_LockSurface(canvas);
    for (int y = 0; y < canvas->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(canvas->pixels) +
                                                            y * canvas->pitch);
        for (int x = 0; x < canvas->w; ++x)
            if (row[x] >> 24) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    }
    SDL_UnlockSurface(canvas);
    SDL_FreeSurface(canvas);
    if (x1 < 0)
        return Rect();
    // Both bounds are inclusive, hence the + 1: ink in columns 3 to 7 is 5 pixels wide.
    return Rect(float(area.x + x0) / scale, float(area.y + y0) / scale, float(x1 - x0 + 1) / scale,
                float(y1 - y0 + 1) / scale);
}

Texture2D* SdlTextRenderer::render(const TextLayout& layout, const TextStyle& style) {
    SDL_Rect area;
    SDL_Surface* canvas = drawCanvas(layout, style, pictureScale(layout), area);
    if (!canvas)
        return nullptr;
    std::string joined;
    for (const TextLine& line : layout.lines)
        joined += (joined.empty() ? "" : "\n") + line.text;
    std::string error;
    Texture2D* texture = createSdlTextureFromSurface(mRenderer, canvas, "text:" + joined, error);
    if (!texture)
        std::fprintf(stderr, "floe: cannot make the text texture: %s\n", error.c_str());
    // The texture is made from the surface without taking it over, so it is freed on success and
    // failure alike.
    SDL_FreeSurface(canvas);
    return texture;
}

} // namespace floe
