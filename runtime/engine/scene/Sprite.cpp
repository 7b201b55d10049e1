/*
 * Shows a picture by way of one SpriteFrame. Files, textures, rectangles and frame names are all
 * turned into a frame and end in setSpriteFrame(SpriteFrame*), which stores it and resets the
 * content size. draw then places the trimmed picture inside the original size, mirrors it if asked
 * and submits a single quad.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/AssetError.h"
#include "engine/core/Renderer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <utility>

namespace floe {

Sprite* Sprite::create() {
    return createAutoreleased(new Sprite());
}

Sprite* Sprite::create(const std::string& assetPath) {
    std::string error;
    Texture2D* texture = TextureCache::getInstance().addImage(assetPath, &error);
    // Checked before the sprite is allocated, so the throw leaves nothing to free.
    if (!texture)
        throw AssetError(assetPath, error);
    Sprite* sprite = createAutoreleased(new Sprite());
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().requireSpriteFrame(frameName));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = new Sprite();
    if (sprite->initWithSpriteFrame(frame)) {
        sprite->autorelease();
        return sprite;
    }
    // The sprite has not been autoreleased at this point, so it is deleted directly.
    delete sprite;
    return nullptr;
}

bool Sprite::init() {
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& assetPath) {
    Texture2D* texture = TextureCache::getInstance().addImage(assetPath);
    // The qualified call runs exactly Sprite's init, which centres the anchor; an override in a
    // subclass is not called from here.
    if (!texture || !Sprite::init())
        return false;
    setTexture(texture);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !Sprite::init())
        return false;
    setSpriteFrame(frame);
    return true;
}

// Replaces any content size set earlier, so a custom size must be set again after a change of
// picture.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    mFrame = frame;
    setContentSize(frame ? frame->getOriginalSize() : Size());
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame)
        return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture) {
        setSpriteFrame(nullptr);
        return;
    }
    // The texture is wrapped in an untrimmed, unrotated frame so that draw has only one case to
    // handle.
    setSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2(), texture->getContentSize())));
}

bool Sprite::setTexture(const std::string& assetPath) {
    Texture2D* texture = TextureCache::getInstance().addImage(assetPath);
    if (!texture)
        return false;
    setTexture(texture);
    return true;
}

// The rectangle is measured from the texture's corner, not from the current frame, so on a sheet
// frame it addresses the whole sheet. The new frame drops the old one's rotation and trim offset.
// Without a texture nothing happens.
void Sprite::setTextureRect(const Rect& rect) {
    if (Texture2D* texture = getTexture())
        setSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!mFrame)
        return;
    // Example: original 100x80, shown 60x40, offset (5, -10) gives left 25, bottom 10, right 85,
    // top 50.
    const Size& original = mFrame->getOriginalSize();
    const Size& shown = mFrame->getRect().size;
    const Vec2& offset = mFrame->getOffset();

    // The trimmed picture sits around the original's centre, moved by the frame's offset.
    float left = (original.width - shown.width) / 2 + offset.x;
    float bottom = (original.height - shown.height) / 2 + offset.y;
    float right = left + shown.width;
    float top = bottom + shown.height;
    // A mirrored sprite draws the picture's left edge where its right edge would be.
    if (mFlippedX) {
        // Continuing the example, left becomes 75 and right 15. They stay in this reversed order
        // on purpose: the crossed corners are what mirrors the picture. Reflecting within the
        // original width also mirrors the trim offset.
        left = original.width - left;
        right = original.width - right;
    }
    if (mFlippedY) {
        bottom = original.height - bottom;
        top = original.height - top;
    }

    TexturedQuad quad;
    quad.texture = mFrame->getTexture();
    // For a rotated frame this region has its sides swapped while the corners use the shown size,
    // so the rotated flag must go with it for the corners to sample correctly.
    quad.source = mFrame->getTextureRegion();
    quad.rotated = mFrame->isRotated();
    quad.corners[0] = nodeToWorld.apply({left, bottom});
    quad.corners[1] = nodeToWorld.apply({right, bottom});
    quad.corners[2] = nodeToWorld.apply({left, top});
    quad.corners[3] = nodeToWorld.apply({right, top});
    quad.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    renderer.drawTexturedQuad(quad);
}

} // namespace floe
