/*
 * Draws a picture as up to nine textured quads. create loads the texture through TextureCache,
 * initWithFile sets texture, insets and size, and draw cuts the picture into three columns and
 * three rows and fits them to the current content size. The bands are worked out afresh in each
 * draw, so a new size or new insets need no further update.
 */
#include "engine/scene/Scale9Sprite.h"

#include "engine/core/AssetError.h"
#include "engine/core/Renderer.h"
#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <cstdio>

namespace floe {

namespace {

// Splits `total` target points into three bands whose natural sizes are first/last: the caps keep
// their size and the middle takes what is left; a total below the caps shrinks them in proportion.
void splitBands(float first, float last, float total, float (&out)[3]) {
    // With caps 20 and 30, a total of 100 gives 20, 50, 30. A total of 25 is below the caps' 50,
    // so k is 0.5 and the bands become 10, 0, 15.
    float caps = first + last;
    if (total >= caps) {
        out[0] = first;
        out[1] = total - caps;
        out[2] = last;
        return;
    }
    // With both caps zero this branch is reached only for a negative total; the test avoids
    // dividing by zero.
    float k = caps > 0 ? total / caps : 0.0f;
    out[0] = first * k;
    out[1] = 0;
    out[2] = last * k;
}

} // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& assetPath, const Rect& capInsets) {
    std::string error;
    // Loaded here first because the exception needs the cache's error text, which initWithFile
    // does not pass on.
    if (!TextureCache::getInstance().addImage(assetPath, &error))
        throw AssetError(assetPath, error);
    Scale9Sprite* sprite = new Scale9Sprite();
    if (sprite->initWithFile(assetPath, capInsets)) { // the texture is cached now
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

bool Scale9Sprite::initWithFile(const std::string& assetPath, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance().addImage(assetPath);
    if (!texture || !Node::init())
        return false;
    mTexture = texture;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Needs mTexture to be set already: the insets are clipped to the original size, which is an
    // empty Size without a texture.
    setCapInsets(capInsets);
    setContentSize(texture->getContentSize());
    return true;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    const Rect picture(Vec2(), getOriginalSize());
    // Both sides must be zero or less to select the whole picture; insets with just one empty side
    // go on to the clipping below.
    if (capInsets.size.width <= 0 && capInsets.size.height <= 0) {
        mCapInsets = picture;
        return;
    }
    Rect clipped = capInsets.intersection(picture);
    if (!(clipped == capInsets))
        std::fprintf(stderr,
                     "floe: cap insets (%g, %g, %g, %g) reach past the %gx%g picture \"%s\"; clipped\n",
                     capInsets.origin.x, capInsets.origin.y, capInsets.size.width, capInsets.size.height,
                     picture.size.width, picture.size.height, mTexture ? mTexture->getPath().c_str() : "");
    // Insets that stay inside the picture keep the outer bands computed in draw from going
    // negative.
    mCapInsets = clipped;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!mTexture)
        return;
    const Size picture = getOriginalSize();
    const Size& size = getContentSize();

    // Source bands in picture pixels: columns left to right, rows top to bottom.
    const float srcW[3] = {mCapInsets.getMinX(), mCapInsets.size.width, picture.width - mCapInsets.getMaxX()};
    // Insets (0, 145, w, 360) in a picture w wide and 600 high give rows 145, 360, 95 and columns
    // 0, w, 0, so three quads are drawn.
    const float srcH[3] = {mCapInsets.getMinY(), mCapInsets.size.height,
                           picture.height - mCapInsets.getMaxY()};
    float dstW[3], dstH[3];
    splitBands(srcW[0], srcW[2], size.width, dstW);
    splitBands(srcH[0], srcH[2], size.height, dstH);

    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    float srcY = 0, dstTop = size.height; // node y grows upwards, picture rows downwards
    for (int row = 0; row < 3; ++row) {
        float srcX = 0, dstLeft = 0;
        const float dstBottom = dstTop - dstH[row];
        for (int col = 0; col < 3; ++col) {
            const float dstRight = dstLeft + dstW[col];
            // Bands without area in the picture or on the target are skipped, including the
            // negative ones splitBands yields for a negative size. The positions below still
            // advance, so later bands stay in place.
            if (srcW[col] > 0 && srcH[row] > 0 && dstW[col] > 0 && dstH[row] > 0) {
                TexturedQuad quad;
                quad.texture = mTexture.get();
                quad.source = Rect(srcX, srcY, srcW[col], srcH[row]);
                quad.corners[0] = nodeToWorld.apply({dstLeft, dstBottom});
                quad.corners[1] = nodeToWorld.apply({dstRight, dstBottom});
                quad.corners[2] = nodeToWorld.apply({dstLeft, dstTop});
                quad.corners[3] = nodeToWorld.apply({dstRight, dstTop});
                quad.color = color;
                renderer.drawTexturedQuad(quad);
            }
            srcX += srcW[col];
            dstLeft = dstRight;
        }
        srcY += srcH[row];
        dstTop = dstBottom;
    }
}

} // namespace floe
