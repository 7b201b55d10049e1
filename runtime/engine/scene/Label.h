#pragma once
// Text in a TrueType / OpenType font. The text is laid out by the engine (TextLayout), measured and
// drawn by the installed TextRenderer, and shown as one textured quad the size of the text box.
// The content size follows the text at once; the picture is rendered again only when something
// that changes it (text, font, size, colour, line height, box, alignment) has changed.

#include "engine/scene/Node.h"
#include "engine/scene/TextLayout.h"
#include "engine/scene/Texture2D.h"

#include <string>

namespace floe {

class Label : public Node {
public:
    // nullptr when the font cannot be loaded.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(),
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // For subclasses; false (with one line on stderr) when the font cannot be loaded or no text
    // renderer is installed.
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                     const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::LEFT,
                     TextVAlignment vAlignment = TextVAlignment::TOP);

    void setString(const std::string& text);
    const std::string& getString() const { return mText; }
    const std::string& getFontFile() const { return mFontFile; }
    float getFontSize() const { return mFontSize; }

    // The colour the glyphs are drawn in (baked into the picture); the node colour tints on top.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return mTextColor; }

    // Distance between lines; until set, the font's natural line height at this size.
    void setLineHeight(float lineHeight);
    float getLineHeight() const { return mLayout.lineHeight; }

    // A fixed text box; 0 for a dimension means "as the text needs".
    void setDimensions(float width, float height);
    Size getDimensions() const { return mDimensions; }
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment hAlignment);
    void setVerticalAlignment(TextVAlignment vAlignment);
    TextHAlignment getHorizontalAlignment() const { return mHAlignment; }
    TextVAlignment getVerticalAlignment() const { return mVAlignment; }

    // The current layout: its lines with their widths and places, the line height and the box.
    const TextLayout& getTextLayout() const { return mLayout; }
    size_t getStringNumLines() const { return mLayout.lines.size(); }

    // Where the glyphs put ink, in the node's own coordinates (origin at the box's bottom-left);
    // it may reach outside the content size. Empty when nothing is drawn.
    Rect getInkArea() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    Label() = default;

private:
    // Lays the text out again and sets the content size; the picture is redone at the next draw.
    void relayout();

    std::string mText;
    std::string mFontFile;
    float mFontSize = 0;
    float mLineHeight = 0; // 0: the font's own
    Size mDimensions;
    TextHAlignment mHAlignment = TextHAlignment::LEFT;
    TextVAlignment mVAlignment = TextVAlignment::TOP;
    Color4B mTextColor{255, 255, 255, 255};

    TextLayout mLayout;
    RefPtr<Texture2D> mTexture;
    Rect mPictureArea; // where mTexture lies, in box coordinates (from the top-left, y down)
    bool mTextureDirty = true;
};

} // namespace floe
