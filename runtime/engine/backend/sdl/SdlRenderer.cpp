#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Director.h"
#include "engine/scene/QuadTextureCoords.h"
#include "engine/scene/Texture2D.h"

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

void SdlRenderer::drawGeometry(SDL_Texture* texture, const SDL_Vertex (&vertices)[4]) {
    const SDL_Rect& clip = mClips.back();
    if (clip.w <= 0 || clip.h <= 0)
        return; // clipped away entirely; SDL treats an empty clip rectangle inconsistently
    ++mDrawCalls;
    if (SDL_RenderGeometry(mRenderer, texture, vertices, 4, kQuadIndices, 6) != 0) {
        static bool reported = false;
        if (!reported) {
            reported = true;
            std::fprintf(stderr, "floe: SDL_RenderGeometry failed: %s\n", SDL_GetError());
        }
    }
}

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
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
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
