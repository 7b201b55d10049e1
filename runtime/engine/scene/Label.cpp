/*
 * Shows a text as one textured quad. Changes to the text, font layout or box measure the text
 * again at once and set the content size, while the texture is made only at the next draw, so
 * several changes in a row cost a single rendering. The installed TextRenderer does both the
 * measuring and the rendering and has to be there when the label is created. Its coordinates grow
 * downwards, so positions are flipped before they are used in the node's space.
 */
#include "engine/scene/Label.h"

#include "engine/core/Renderer.h"

#include <cstdio>

namespace floe {

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = new Label();
    if (label->initWithTTF(text, fontFile, fontSize, dimensions, hAlignment, vAlignment)) {
        label->autorelease();
        return label;
    }
    // Initialisation failed before autorelease, so the label is still owned here alone.
    delete label;
    return nullptr;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    TextRenderer* renderer = TextRenderer::current();
    if (!renderer) {
        std::fprintf(stderr, "floe: cannot make a label in \"%s\": no text renderer installed\n",
                     fontFile.c_str());
        return false;
    }
    // Checked up front, so a missing font makes creation fail rather than giving a label that
    // draws nothing.
    if (!renderer->canLoadFont(fontFile)) {
        std::fprintf(stderr, "floe: cannot load font \"%s\"\n", fontFile.c_str());
        return false;
    }
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    mText = text;
    mFontFile = fontFile;
    mFontSize = fontSize;
    mDimensions = dimensions;
    mHAlignment = hAlignment;
    mVAlignment = vAlignment;
    // Needs the fields above to be set, because it measures with them.
    relayout();
    return true;
}

void Label::relayout() {
    // Marked even when no renderer is installed; the old layout and size then stay in place.
    mTextureDirty = true;
    TextRenderer* renderer = TextRenderer::current();
    if (!renderer)
        return;
    mLayout = layoutText(*renderer, mFontFile, mFontSize, mLineHeight, mText, mDimensions, mHAlignment,
                         mVAlignment);
    setContentSize(mLayout.size);
}

void Label::setString(const std::string& text) {
    if (text == mText)
        return;
    mText = text;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    if (color == mTextColor)
        return;
    mTextColor = color;
    // Colour does not affect the measurements, so only the texture is made anew.
    mTextureDirty = true;
}

void Label::setLineHeight(float lineHeight) {
    if (lineHeight == mLineHeight)
        return;
    mLineHeight = lineHeight;
    relayout();
}

void Label::setDimensions(float width, float height) {
    if (Size(width, height) == mDimensions)
        return;
    mDimensions = Size(width, height);
    relayout();
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    // Both setters for a single direction come through here with the other value unchanged, so
    // setting the same alignment again costs no layout.
    if (hAlignment == mHAlignment && vAlignment == mVAlignment)
        return;
    mHAlignment = hAlignment;
    mVAlignment = vAlignment;
    relayout();
}

void Label::setHorizontalAlignment(TextHAlignment hAlignment) {
    setAlignment(hAlignment, mVAlignment);
}

void Label::setVerticalAlignment(TextVAlignment vAlignment) {
    setAlignment(mHAlignment, vAlignment);
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = mLayout.size;
    // An empty layout has nothing to draw, and the dirty flag stays set until there is something.
    if (size.width <= 0 || size.height <= 0)
        return;
    if (mTextureDirty) {
        // Cleared before rendering, so a rendering that yields no texture is not repeated every
        // frame but waits for the next change.
        mTextureDirty = false;
        mTexture.reset();
        if (TextRenderer* text = TextRenderer::current()) {
            const TextStyle style{mFontFile, mFontSize, mTextColor};
            Texture2D* texture = text->render(mLayout, style);
            mPictureArea = text->pictureArea(mLayout, style);
            // render() returns a texture with a reference for the caller. mTexture takes its own
            // first, and only then is that one released.
            mTexture = texture;
            if (texture)
                texture->release(); // mTexture holds it now
        }
    }
    if (!mTexture)
        return;

    // The picture may reach past the box (glyphs taller than their line); the box stays the
    // label's size for layout, the picture is placed where the renderer drew it.
    const float left = mPictureArea.origin.x, right = left + mPictureArea.size.width;
    // Flips the picture into y-up space. With a box 20 high and a picture starting at -2 and 24
    // high, top is 22 and bottom -2, so it reaches 2 past the box at both ends.
    const float top = size.height - mPictureArea.origin.y, bottom = top - mPictureArea.size.height;
    TexturedQuad quad;
    quad.texture = mTexture.get();
    quad.source = Rect(Vec2(), mTexture->getContentSize());
    quad.corners[0] = nodeToWorld.apply({left, bottom});
    quad.corners[1] = nodeToWorld.apply({right, bottom});
    quad.corners[2] = nodeToWorld.apply({left, top});
    quad.corners[3] = nodeToWorld.apply({right, top});
    // The text colour is already in the texture through the style. The node's own colour and
    // opacity go on the quad, so changing them needs no new texture.
    quad.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    renderer.drawTexturedQuad(quad);
}

Rect Label::getInkArea() const {
    TextRenderer* text = TextRenderer::current();
    if (!text || mLayout.size.width <= 0 || mLayout.size.height <= 0)
        return Rect();
    // Asks the renderer each time and does not depend on the texture, so it works before the first
    // draw. Ink starting at 3 and 10 high in a box of 20 gives a y of 20 - 3 - 10 = 7.
    const Rect ink = text->inkArea(mLayout, TextStyle{mFontFile, mFontSize, mTextColor});
    if (ink.size.width <= 0 || ink.size.height <= 0)
        return Rect();
    // Box coordinates grow downwards from the top; the node's grow upwards from the bottom.
    return Rect(ink.origin.x, mLayout.size.height - ink.origin.y - ink.size.height, ink.size.width,
                ink.size.height);
}

} // namespace floe
