#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Director.h"
#include "engine/scene/QuadTextureCoords.h"
#include "engine/scene/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace floe {

namespace {

constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

SDL_Color toSdl(const Color4B& c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

} // namespace

void SdlRenderer::readMapping() {
    const Director& director = Director::getInstance();
    mScale = director.getScaleX();
    mOrigin = director.getVisibleOrigin();
    const Rect viewport = director.getViewport();
    mViewport = SDL_FRect{viewport.origin.x, viewport.origin.y, viewport.size.width, viewport.size.height};
    mBorder = director.getBorderColor();
}

SDL_FPoint SdlRenderer::toPixel(const Vec2& design) const {
    return SDL_FPoint{(design.x - mOrigin.x) * mScale + mViewport.x,
                      mViewport.y + mViewport.h - (design.y - mOrigin.y) * mScale};
}

void SdlRenderer::beginFrame(const Color4B& clearColor) {
    readMapping();
    mDrawCalls = 0;
    SDL_RenderSetClipRect(mRenderer, nullptr);
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    // The border round the design area first, then the scene's own background inside it.
    SDL_SetRenderDrawColor(mRenderer, mBorder.r, mBorder.g, mBorder.b, 255);
    SDL_RenderClear(mRenderer);

    const int left = int(std::lround(mViewport.x)), top = int(std::lround(mViewport.y));
    SDL_Rect viewport{left, top, int(std::lround(mViewport.x + mViewport.w)) - left,
                      int(std::lround(mViewport.y + mViewport.h)) - top};
    {
        SDL_SetRenderDrawColor(mRenderer, clearColor.r, clearColor.g, clearColor.b, 255);
        SDL_RenderFillRect(mRenderer, &viewport);
    }
    mClips.assign(1, viewport);
    applyClip();
}

void SdlRenderer::applyClip() {
    const SDL_Rect& clip = mClips.back();
    SDL_RenderSetClipRect(mRenderer, &clip);
}

bool SdlRenderer::clippedAway() const {
    // SDL treats an empty clip rectangle inconsistently: draw nothing at all instead.
    const SDL_Rect& clip = mClips.back();
    return clip.w <= 0 || clip.h <= 0;
}

void SdlRenderer::drawGeometry(SDL_Texture* texture, const SDL_Vertex (&vertices)[4]) {
    if (clippedAway())
        return;
    ++mDrawCalls;
    if (SDL_RenderGeometry(mRenderer, texture, vertices, 4, kQuadIndices, 6) != 0) {
        static bool reported = false;
        if (!reported) {
            reported = true;
            std::fprintf(stderr, "floe: SDL_RenderGeometry failed: %s\n", SDL_GetError());
        }
    }
}

void SdlRenderer::copyRect(SDL_Texture* texture, const SDL_Rect& source, const SDL_Vertex (&vertices)[4]) {
    if (clippedAway())
        return;
    // Corners in the quad's order: bottom-left, bottom-right, top-left of the picture as shown. A
    // mirrored picture has its left edge on the right, an upside-down one its top below.
    const SDL_FPoint& bottomLeft = vertices[0].position;
    const SDL_FPoint& bottomRight = vertices[1].position;
    const SDL_FPoint& topLeft = vertices[2].position;
    const float left = std::min(bottomLeft.x, bottomRight.x), right = std::max(bottomLeft.x, bottomRight.x);
    const float top = std::min(topLeft.y, bottomLeft.y), bottom = std::max(topLeft.y, bottomLeft.y);
    const SDL_Rect dest{int(left), int(top), int(right - left), int(bottom - top)};
    if (dest.w <= 0 || dest.h <= 0)
        return;
    const int flip = (bottomLeft.x > bottomRight.x ? SDL_FLIP_HORIZONTAL : 0) |
                     (topLeft.y > bottomLeft.y ? SDL_FLIP_VERTICAL : 0);
    const SDL_Color& c = vertices[0].color;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    ++mDrawCalls;
    const int result = flip ? SDL_RenderCopyEx(mRenderer, texture, &source, &dest, 0, nullptr,
                                               static_cast<SDL_RendererFlip>(flip))
                            : SDL_RenderCopy(mRenderer, texture, &source, &dest);
    if (result != 0) {
        static bool reported = false;
        if (!reported) {
            reported = true;
            std::fprintf(stderr, "floe: SDL_RenderCopy failed: %s\n", SDL_GetError());
        }
    }
}

namespace {

// The quad's source in whole texture pixels; false when it has fractions (or no area).
bool wholePixels(const Rect& source, SDL_Rect& out) {
    const float values[4] = {source.origin.x, source.origin.y, source.size.width, source.size.height};
    for (float v : values)
        if (v != std::floor(v) || std::fabs(v) > 1e7f)
            return false;
    out = SDL_Rect{int(values[0]), int(values[1]), int(values[2]), int(values[3])};
    return out.w > 0 && out.h > 0;
}

} // namespace

void SdlRenderer::drawTexturedQuad(const TexturedQuad& quad) {
    SDL_Texture* texture = sdlTextureOf(quad.texture);
    if (!texture || quad.texture->getPixelsWide() <= 0 || quad.texture->getPixelsHigh() <= 0)
        return;
    Vec2 coords[4];
    quadTextureCoords(quad, coords);
    const float invW = 1.0f / float(quad.texture->getPixelsWide());
    const float invH = 1.0f / float(quad.texture->getPixelsHigh());
    const SDL_Color color = toSdl(quad.color);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] =
            SDL_Vertex{toPixel(quad.corners[i]), color, SDL_FPoint{coords[i].x * invW, coords[i].y * invH}};
    // Blending costs the software renderer many times a plain copy (a full-screen background: 5 ms
    // against 0.15), and an opaque picture drawn untinted at full opacity covers what is behind it
    // either way, to the same pixels.
    const bool plainCopy =
        quad.texture->isOpaque() && color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
    SDL_SetTextureBlendMode(texture, plainCopy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // An upright quad lands on whole pixels: SDL copies such a quad as a rectangle and drops its
    // fractions on its own, so pieces meeting at a fractional edge (the bands of a stretched panel
    // at a window's scale) would leave a one-pixel gap between them. Rounding each corner gives
    // touching pieces the very same edge.
    const bool upright = vertices[0].position.y == vertices[1].position.y &&
                         vertices[0].position.x == vertices[2].position.x &&
                         vertices[2].position.y == vertices[3].position.y;
    if (upright)
        for (SDL_Vertex& v : vertices)
            v.position = SDL_FPoint{std::round(v.position.x), std::round(v.position.y)};
    // Such a quad is copied as a rectangle with its own source in whole pixels. Handed over as
    // geometry, SDL would work the source back out of the float texture coordinates and can land a
    // pixel off (a sheet frame at 243,0 79x77 read as 242,0 80x77): the copy then shows a column of
    // the neighbouring frame and goes through the scaling path, a temporary surface per quad.
    SDL_Rect source;
    if (upright && !quad.rotated && wholePixels(quad.source, source)) {
        copyRect(texture, source, vertices);
        return;
    }
    if (quad.rotated) {
        // SDL's software renderer draws an upright one-colour quad as a plain rectangle copy, which
        // keeps only the source rectangle and so shows a turned sheet frame transposed. A shift far
        // below a pixel keeps the quad off that path and changes nothing that shows.
        vertices[3].position.x += 1.0f / 1024;
    }
    drawGeometry(texture, vertices);
}

void SdlRenderer::fillQuad(const Vec2 (&corners)[4], const Color4B& color) {
    if (color.a == 0)
        return;
    const SDL_Color c = toSdl(color);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = SDL_Vertex{toPixel(corners[i]), c, SDL_FPoint{0, 0}};
    // An opaque colour covers what is behind it: no blending needed for the same pixels.
    SDL_SetRenderDrawBlendMode(mRenderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    drawGeometry(nullptr, vertices);
}

void SdlRenderer::pushClip(const Rect& worldRect) {
    if (mClips.empty()) {
        std::fprintf(stderr, "floe: pushClip outside a frame; ignored\n");
        return;
    }
    const SDL_FPoint a = toPixel(Vec2(worldRect.getMinX(), worldRect.getMaxY())); // top-left pixel
    const SDL_FPoint b = toPixel(Vec2(worldRect.getMaxX(), worldRect.getMinY())); // bottom-right
    const int left = int(std::lround(std::min(a.x, b.x))), right = int(std::lround(std::max(a.x, b.x)));
    const int top = int(std::lround(std::min(a.y, b.y))), bottom = int(std::lround(std::max(a.y, b.y)));
    SDL_Rect wanted{left, top, right - left, bottom - top};
    SDL_Rect clip{0, 0, 0, 0};
    if (!SDL_IntersectRect(&wanted, &mClips.back(), &clip))
        clip = SDL_Rect{mClips.back().x, mClips.back().y, 0, 0};
    mClips.push_back(clip);
    applyClip();
}

void SdlRenderer::popClip() {
    if (mClips.size() <= 1) {
        std::fprintf(stderr, "floe: popClip without a matching pushClip; ignored\n");
        return;
    }
    mClips.pop_back();
    applyClip();
}

void SdlRenderer::endFrame() {
    if (mClips.size() > 1)
        std::fprintf(stderr, "floe: %zu clip(s) still pushed at the end of the frame\n", mClips.size() - 1);
    mClips.clear();
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

} // namespace floe
