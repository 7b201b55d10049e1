#pragma once
// A node that shows one picture: a whole file, a sprite-sheet frame, or nothing (an empty sprite that
// gets its picture later). Its content size is the picture's untrimmed size; the anchor is centred.

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <string>

namespace floe {

class Sprite : public Node {
public:
    // Empty: draws nothing until it is given a texture or frame.
    static Sprite* create();
    // Throws AssetError naming the picture when it cannot be loaded.
    static Sprite* create(const std::string& assetPath);
    // Throws AssetError naming the frame when no loaded sheet has it.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    // nullptr for a null frame.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool init() override;
    bool initWithFile(const std::string& assetPath);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the frame; the content size becomes its original size. A null frame empties the sprite.
    void setSpriteFrame(SpriteFrame* frame);
    // false (and nothing changed) when no loaded sheet has the frame.
    bool setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return mFrame.get(); }

    // Shows the whole texture; content size = texture size.
    void setTexture(Texture2D* texture);
    // Loads and shows a picture; false (and nothing changed) when it cannot be loaded.
    bool setTexture(const std::string& assetPath);
    Texture2D* getTexture() const { return mFrame ? mFrame->getTexture() : nullptr; }
    // Shows part of the current texture (pixels, origin top-left); content size = rect size.
    void setTextureRect(const Rect& rect);
    Rect getTextureRect() const { return mFrame ? mFrame->getRect() : Rect(); }

    // Mirrors the picture about the centre of the content.
    void setFlippedX(bool flipped) { mFlippedX = flipped; }
    void setFlippedY(bool flipped) { mFlippedY = flipped; }
    bool isFlippedX() const { return mFlippedX; }
    bool isFlippedY() const { return mFlippedY; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Sprite() = default;

private:
    RefPtr<SpriteFrame> mFrame;
    bool mFlippedX = false;
    bool mFlippedY = false;
};

} // namespace floe
