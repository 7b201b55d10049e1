#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/backend/sdl/FrameDamage.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Director.h"
#include "engine/scene/QuadTextureCoords.h"
#include "engine/scene/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace floe {

namespace {

// The two triangles share the edge 1-2, so corners come in zigzag order, not around the outline: 0
// and 3 are opposite each other.
constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

SDL_Color toSdl(const Color4B& c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : mRenderer(renderer) {
    // The software renderer draws into a surface of its own (the window's, or the one it was made
    // for), which keeps every pixel until it is drawn over; a GPU's back buffer after a swap holds
    // nothing to build on.
    SDL_RendererInfo info;
    mTargetKeepsPixels =
        renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::readMapping() {
    const Director& director = Director::getInstance();
    mScale = director.getScaleX();
    mOrigin = director.getVisibleOrigin();
    const Rect viewport = director.getViewport();
    mViewport = SDL_FRect{viewport.origin.x, viewport.origin.y, viewport.size.width, viewport.size.height};
    mSetting.border = director.getBorderColor();
    mSetting.border.a = 255;
}

// Design y grows upwards and pixel y downwards, so y is measured back from the viewport's bottom
// edge: with scale 2, origin 0 and a viewport 640 high at y 0, design y 10 lands on pixel 620.
SDL_FPoint SdlRenderer::toPixel(const Vec2& design) const {
    return SDL_FPoint{(design.x - mOrigin.x) * mScale + mViewport.x,
                      mViewport.y + mViewport.h - (design.y - mOrigin.y) * mScale};
}

void SdlRenderer::beginFrame(const Color4B& clearColor) {
    readMapping();
    mDrawCalls = 0;
    mCalls.clear();
    mSetting.clear = Color4B(clearColor.r, clearColor.g, clearColor.b, 255);
    SDL_GetRendererOutputSize(mRenderer, &mSetting.outputW, &mSetting.outputH);
    const int left = int(std::lround(mViewport.x)), top = int(std::lround(mViewport.y));
    mSetting.viewport = SDL_Rect{left, top, int(std::lround(mViewport.x + mViewport.w)) - left,
                                 int(std::lround(mViewport.y + mViewport.h)) - top};
    mClips.assign(1, mSetting.viewport);
}

bool SdlRenderer::clippedAway() const {
    // SDL treats an empty clip rectangle inconsistently: draw nothing at all instead.
    const SDL_Rect& clip = mClips.back();
    return clip.w <= 0 || clip.h <= 0;
}

void SdlRenderer::record(DrawCommand& command) {
    command.clip = mClips.back();
    if (!SDL_IntersectRect(&command.bounds, &command.clip, &command.bounds))
        return; // lands wholly outside its clip: SDL would draw nothing of it either
    ++mDrawCalls;
    mCalls.push_back(command);
}

namespace {

// A call's first fields: what it draws and how it blends.
DrawCommand commandOf(DrawCommand::Kind kind, SDL_Texture* texture, std::uint64_t serial,
                      SDL_BlendMode blend) {
    DrawCommand command;
    command.kind = kind;
    command.texture = texture;
    command.textureSerial = serial;
    command.blend = blend;
    return command;
}

} // namespace

void SdlRenderer::recordGeometry(SDL_Texture* texture, std::uint64_t serial, SDL_BlendMode blend,
                                 const SDL_Vertex (&vertices)[4], bool cutsExactly) {
    if (clippedAway())
        return;
    DrawCommand command = commandOf(DrawCommand::Kind::Geometry, texture, serial, blend);
    std::copy(std::begin(vertices), std::end(vertices), command.vertices);
    float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
    for (const SDL_Vertex& v : vertices) {
        left = std::min(left, v.position.x), right = std::max(right, v.position.x);
        top = std::min(top, v.position.y), bottom = std::max(bottom, v.position.y);
    }
    // A pixel more on every side than the corners reach: whatever SDL's rounding at the edges.
    const int x0 = int(std::floor(left)) - 1, y0 = int(std::floor(top)) - 1;
    command.bounds = SDL_Rect{x0, y0, int(std::ceil(right)) + 1 - x0, int(std::ceil(bottom)) + 1 - y0};
    command.cutsExactly = cutsExactly;
    record(command);
}

void SdlRenderer::recordCopy(SDL_Texture* texture, std::uint64_t serial, SDL_BlendMode blend,
                             const SDL_Rect& source, const SDL_Vertex (&vertices)[4]) {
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
    DrawCommand command = commandOf(DrawCommand::Kind::Copy, texture, serial, blend);
    command.flip = static_cast<SDL_RendererFlip>((bottomLeft.x > bottomRight.x ? SDL_FLIP_HORIZONTAL : 0) |
                                                 (topLeft.y > bottomLeft.y ? SDL_FLIP_VERTICAL : 0));
    command.color = vertices[0].color;
    command.source = source;
    command.dest = dest;
    command.bounds = dest;
    command.cutsExactly = source.w == dest.w && source.h == dest.h;
    record(command);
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
    const SDL_BlendMode blend = plainCopy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    const std::uint64_t serial = sdlTextureSerial(quad.texture);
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
        recordCopy(texture, serial, blend, source, vertices);
        return;
    }
    if (quad.rotated) {
        // SDL's software renderer draws an upright one-colour quad as a plain rectangle copy, which
        // keeps only the source rectangle and so shows a turned sheet frame transposed. A shift far
        // below a pixel keeps the quad off that path and changes nothing that shows.
        vertices[3].position.x += 1.0f / 1024;
    }
    recordGeometry(texture, serial, blend, vertices, !upright || quad.rotated);
}

void SdlRenderer::fillQuad(const Vec2 (&corners)[4], const Color4B& color) {
    if (color.a == 0)
        return;
    const SDL_Color c = toSdl(color);
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = SDL_Vertex{toPixel(corners[i]), c, SDL_FPoint{0, 0}};
    // An opaque colour covers what is behind it: no blending needed for the same pixels. One colour
    // over every pixel it covers, however it is cut.
    recordGeometry(nullptr, 0, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, vertices, true);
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
}

void SdlRenderer::popClip() {
    if (mClips.size() <= 1) {
        std::fprintf(stderr, "floe: popClip without a matching pushClip; ignored\n");
        return;
    }
    mClips.pop_back();
}

void SdlRenderer::endFrame() {
    if (mClips.size() > 1)
        std::fprintf(stderr, "floe: %zu clip(s) still pushed at the end of the frame\n", mClips.size() - 1);
    mClips.clear();

    const bool sameSetting = mKept.valid && SDL_RectEquals(&mSetting.viewport, &mKept.viewport) &&
                             mSetting.outputW == mKept.outputW && mSetting.outputH == mKept.outputH &&
                             mSetting.clear == mKept.clear && mSetting.border == mKept.border;
    const SDL_Rect target{0, 0, mSetting.outputW, mSetting.outputH};
    FrameDamage damage;
    damage.whole = !mTargetKeepsPixels || !sameSetting;
    if (!damage.whole)
        damage = findDamage(mKeptCalls, mCalls, target);
    if (damage.whole) {
        draw(nullptr);
        mPixelsDrawn = (long long)target.w * target.h;
    } else {
        mPixelsDrawn = 0;
        for (const SDL_Rect& area : damage.rects) {
            draw(&area);
            mPixelsDrawn += (long long)area.w * area.h;
        }
    }
    SDL_RenderSetClipRect(mRenderer, nullptr);
#if defined(__GLIBC__)
    // Drawing stretched, turned or faded pictures makes SDL allocate scratch surfaces of up to
    // megabytes a frame; freed, glibc keeps their pages for the next frame. Once the picture comes to
    // rest they are of no use: hand them back, once, until something moves again.
    if (mPixelsDrawn == 0 && mDrewLastFrame)
        malloc_trim(0);
#endif
    mDrewLastFrame = mPixelsDrawn > 0;
    mKept = mSetting;
    mKept.valid = true;
    std::swap(mKeptCalls, mCalls);
    mCalls.clear();
}

void SdlRenderer::draw(const SDL_Rect* area) {
    // The border round the design area first, then the scene's own background inside it. Clearing
    // ignores the clip: a part of the target is filled instead.
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(mRenderer, mSetting.border.r, mSetting.border.g, mSetting.border.b, 255);
    SDL_RenderSetClipRect(mRenderer, area);
    if (area)
        SDL_RenderFillRect(mRenderer, area);
    else
        SDL_RenderClear(mRenderer);
    SDL_SetRenderDrawColor(mRenderer, mSetting.clear.r, mSetting.clear.g, mSetting.clear.b, 255);
    SDL_RenderFillRect(mRenderer, &mSetting.viewport);
    for (const DrawCommand& command : mCalls) {
        SDL_Rect clip = command.clip;
        if (area && !SDL_IntersectRect(&command.bounds, area, &clip))
            continue;
        if (area)
            SDL_IntersectRect(&command.clip, area, &clip);
        SDL_RenderSetClipRect(mRenderer, &clip);
        issue(command);
    }
}

void SdlRenderer::issue(const DrawCommand& c) {
    int result = 0;
    if (c.kind == DrawCommand::Kind::Copy) {
        SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        result = c.flip ? SDL_RenderCopyEx(mRenderer, c.texture, &c.source, &c.dest, 0, nullptr, c.flip)
                        : SDL_RenderCopy(mRenderer, c.texture, &c.source, &c.dest);
    } else {
        if (c.texture) {
            // The vertex colours carry the modulation; a copy's left on the texture must not add to
            // it, or a quad would draw differently after a copy than where that copy is not drawn.
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_SetTextureColorMod(c.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.texture, 255);
        } else
            SDL_SetRenderDrawBlendMode(mRenderer, c.blend);
        result = SDL_RenderGeometry(mRenderer, c.texture, c.vertices, 4, kQuadIndices, 6);
    }
    if (result != 0) {
        static bool reported = false;
        if (!reported) {
            reported = true;
            std::fprintf(stderr, "floe: drawing failed: %s\n", SDL_GetError());
        }
    }
}

} // namespace floe
