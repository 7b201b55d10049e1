#pragma once
// One picture inside a texture: a whole picture file, or one frame of a sprite sheet.
//
// Sheets trim transparent borders and may store a frame turned 90 degrees clockwise to pack it
// tighter. `rect` is where the frame lies in the texture (pixels, origin at the top-left) with the
// size of the picture as shown; when rotated, the texture region it covers is rect.size swapped.
// `originalSize` is the untrimmed picture and `offset` moves the trimmed part's centre away from the
// original's centre (points, y up).

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Texture2D.h"

namespace floe {

class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    // An untrimmed, unrotated frame.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // nullptr texture fails.
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
              const Size& originalSize);

    Texture2D* getTexture() const { return mTexture.get(); }
    const Rect& getRect() const { return mRect; }
    bool isRotated() const { return mRotated; }
    const Vec2& getOffset() const { return mOffset; }
    const Size& getOriginalSize() const { return mOriginalSize; }
    // The texture pixels the frame occupies, as stored (size swapped when rotated).
    Rect getTextureRegion() const;

private:
    SpriteFrame() = default;

    RefPtr<Texture2D> mTexture;
    Rect mRect;
    bool mRotated = false;
    Vec2 mOffset;
    Size mOriginalSize;
};

} // namespace floe
