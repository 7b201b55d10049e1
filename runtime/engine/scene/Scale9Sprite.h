#pragma once
// A picture cut into nine slices by cap insets, so it can be resized without distorting its edges:
// corners keep their size, the edge bands stretch along one axis and the centre along both.
//
// Cap insets are the stretchable centre rectangle in picture pixels measured from the TOP-LEFT of
// the picture, as UI tools give them: insets (0, 145, w, 360) stretch the full-width band 145 to
// 505 pixels from the top and keep the 145 pixels above and the rest below unchanged. An empty
// insets rectangle stretches the whole picture.

#include "engine/scene/Node.h"
#include "engine/scene/Texture2D.h"

#include <string>

namespace floe {

class Scale9Sprite : public Node {
public:
    // Throws AssetError naming the picture when it cannot be loaded. Insets reaching past the
    // picture are clipped to it.
    static Scale9Sprite* create(const std::string& assetPath, const Rect& capInsets);
    bool initWithFile(const std::string& assetPath, const Rect& capInsets);

    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return mCapInsets; }
    // The picture's own size (the content size until resized).
    Size getOriginalSize() const { return mTexture ? mTexture->getContentSize() : Size(); }
    // Same as setContentSize: the size to stretch to. Smaller than the caps shrinks the caps in
    // proportion and the centre vanishes.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    Texture2D* getTexture() const { return mTexture.get(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Scale9Sprite() = default;

private:
    RefPtr<Texture2D> mTexture;
    Rect mCapInsets;
};

} // namespace floe
