#pragma once
// The headless backend: textures that know their real picture size but hold no pixels, and text
// with fixed, predictable metrics, so layout can be checked without a window or fonts.

#include "engine/scene/TextRenderer.h"
#include "engine/scene/TextureLoader.h"

#include <cstddef>
#include <string>

namespace floe {

// Reads the size from the PNG header of the asset; the texture's path is the asset path.
class PngSizeTextureLoader : public TextureLoader {
public:
    Texture2D* load(const std::string& assetPath, std::string& error) override;
};

// Metrics: an ASCII character advances half the font size, any other code point the full size; the
// natural line height is 1.25 x the size. A font "loads" when its file exists under the asset root.
// Rendered textures have the box's size (rounded up) and the path "text:" + the text.
class NullTextRenderer : public TextRenderer {
public:
    bool canLoadFont(const std::string& fontFile) override;
    float measureLine(const std::string& fontFile, float fontSize, const std::string& line) override;
    float naturalLineHeight(const std::string& fontFile, float fontSize) override;
    Texture2D* render(const TextLayout& layout, const TextStyle& style) override;

    // How many textures render() has made, so tests can tell when a label re-rendered.
    size_t renderCount() const { return mRenderCount; }
    const TextStyle& lastStyle() const { return mLastStyle; }

private:
    size_t mRenderCount = 0;
    TextStyle mLastStyle;
};

// Installs the PNG-size texture loader and the fixed-metrics text renderer, and empties the texture
// and sprite-frame caches so nothing from an earlier backend lingers. Tests call it in their fixture.
void installNullBackend();

// The installed null text renderer; nullptr when another backend is in use.
NullTextRenderer* nullTextRenderer();

} // namespace floe
