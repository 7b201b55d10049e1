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

int pixelSizeOf(float size) {
    return std::max(1, int(std::lround(size)));
}

// Lays `src` (straight alpha, ARGB8888) over `dst` (the same) at (x, y), with its alpha scaled by
// `alpha`. Lines may overlap when the line height is below the font's own, so this blends rather
// than copies; and it keeps straight alpha, which SDL's own blit onto a transparent surface does not
// (it would darken every glyph edge).
void blendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y, uint8_t alpha) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
    for (int dy = y0; dy < y1; ++dy) {
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
        auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) +
                                                    (dy - y) * src->pitch);
        for (int dx = x0; dx < x1; ++dx) {
            const uint32_t sp = s[dx - x], dp = d[dx];
            const uint32_t sa = ((sp >> 24) * alpha + 127) / 255;
            if (sa == 0)
                continue;
            const uint32_t da = dp >> 24;
            const uint32_t keep = da * (255 - sa) / 255; // what shows through of the destination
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
    for (auto& [key, f] : mFonts)
        TTF_CloseFont(f);
}

TTF_Font* SdlTextRenderer::font(const std::string& fontFile, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    const auto key = std::make_pair(fontFile, pixelSize);
    if (auto found = mFonts.find(key); found != mFonts.end())
        return found->second;
    if (mFailed.count(key))
        return nullptr;
    FileUtils& files = FileUtils::getInstance();
    TTF_Font* opened = nullptr;
    if (!fontFile.empty() && files.isFileExist(fontFile))
        opened = TTF_OpenFont(files.fullPathForFilename(fontFile).c_str(), pixelSize);
    if (!opened) {
        std::fprintf(stderr, "floe: cannot open font \"%s\" at %d px: %s\n", fontFile.c_str(), pixelSize,
                     fontFile.empty() || !files.isFileExist(fontFile) ? "file not found" : TTF_GetError());
        mFailed.insert(key);
        return nullptr;
    }
    mFonts.emplace(key, opened);
    return opened;
}

bool SdlTextRenderer::canLoadFont(const std::string& fontFile) {
    return font(fontFile, 12) != nullptr;
}

float SdlTextRenderer::measureLine(const std::string& fontFile, float fontSize, const std::string& line) {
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
    return f ? float(TTF_FontLineSkip(f)) : fontSize;
}

Texture2D* SdlTextRenderer::render(const TextLayout& layout, const TextStyle& style) {
    if (!(layout.size.width > 0) || !(layout.size.height > 0))
        return nullptr;
    float scale = std::max(1.0f, Director::getInstance().getScaleX());
    const float longest = std::max(layout.size.width, layout.size.height);
    scale = std::min(scale, float(kMaxTexturePixels) / longest);
    const int width = std::max(1, int(std::ceil(layout.size.width * scale)));
    const int height = std::max(1, int(std::ceil(layout.size.height * scale)));

    TTF_Font* f = font(style.fontFile, pixelSizeOf(style.fontSize * scale));
    if (!f)
        return nullptr;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!canvas) {
        std::fprintf(stderr, "floe: cannot make a %dx%d text picture: %s\n", width, height, SDL_GetError());
        return nullptr;
    }
    // Clear pixels carry the ink's colour too: a scaled label filters its edges with them, and
    // transparent black would darken every outline.
    SDL_FillRect(canvas, nullptr,
                 SDL_MapRGBA(canvas->format, style.color.r, style.color.g, style.color.b, 0));

    const SDL_Color ink{style.color.r, style.color.g, style.color.b, 255};
    std::string joined;
    for (const TextLine& line : layout.lines) {
        joined += (joined.empty() ? "" : "\n") + line.text;
        if (line.text.empty())
            continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, line.text.c_str(), ink);
        if (!glyphs) {
            std::fprintf(stderr, "floe: cannot draw text \"%s\": %s\n", line.text.c_str(), TTF_GetError());
            continue;
        }
        SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? glyphs
                                : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            // Centred vertically in the line's slot, so a taller line height spreads lines evenly.
            const float slotTop = line.origin.y * scale;
            const int x = int(std::lround(line.origin.x * scale));
            const int y = int(std::lround(slotTop + (layout.lineHeight * scale - float(argb->h)) / 2));
            SDL_LockSurface(argb);
            SDL_LockSurface(canvas);
            blendOver(canvas, argb, x, y, style.color.a);
            SDL_UnlockSurface(canvas);
            SDL_UnlockSurface(argb);
            if (argb != glyphs)
                SDL_FreeSurface(argb);
        }
        SDL_FreeSurface(glyphs);
    }

    std::string error;
    Texture2D* texture = createSdlTextureFromSurface(mRenderer, canvas, "text:" + joined, error);
    if (!texture)
        std::fprintf(stderr, "floe: cannot make the text texture: %s\n", error.c_str());
    SDL_FreeSurface(canvas);
    return texture;
}

} // namespace floe
