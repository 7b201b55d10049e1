/*
 * Holds a picture's place in a texture with its trim data and works out the stored region on
 * request.
 */
#include "engine/scene/SpriteFrame.h"

namespace floe {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    return createAutoreleased(new SpriteFrame(), texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // No offset and an original size equal to the rectangle make Sprite::draw fill the content
    // exactly.
    return create(texture, rect, false, Vec2(), rect.size);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    if (!texture)
        return false;
    mTexture = texture;
    mRect = rect;
    mRotated = rotated;
    mOffset = offset;
    mOriginalSize = originalSize;
    return true;
}

Rect SpriteFrame::getTextureRegion() const {
    if (!mRotated)
        return mRect;
    // Only the size is swapped: a rotated 30x50 frame at (10, 20) covers 50x30 texture pixels from
    // that same corner.
    return {mRect.origin, Size(mRect.size.height, mRect.size.width)};
}

} // namespace floe
