/*
 * Stands in for real texture loading and text drawing with results that depend only on file
 * headers and string contents. installNullBackend() empties the caches and then installs both
 * replacements, after which textures get their size from readPngSize() and text gets its size from
 * fixed per-character widths.
 */
#include "engine/backend/null/NullBackend.h"

#include "engine/backend/null/PngHeader.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextLayout.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"

#include <cmath>
#include <memory>

namespace floe {

Texture2D* PngSizeTextureLoader::load(const std::string& assetPath, std::string& error) {
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(assetPath)) {
        error = "file not found under " + files.getAssetRoot();
        return nullptr;
    }
    std::optional<PngSize> size = readPngSize(files.getDataFromFile(assetPath), error);
    if (!size)
        return nullptr;
    // The casts to int cannot overflow, as readPngSize() refuses sizes above 0x7FFFFFFF.
    return Texture2D::createUnmanaged(int(size->width), int(size->height), assetPath);
}

bool NullTextRenderer::canLoadFont(const std::string& fontFile) {
    return !fontFile.empty() && FileUtils::getInstance().isFileExist(fontFile);
}

float NullTextRenderer::measureLine(const std::string&, float fontSize, const std::string& line) {
    float width = 0;
    // Counts code points, not bytes, so a two-byte "é" advances once: "aé" at size 20 measures 10
    // + 20 = 30.
    for (char32_t cp : decodeUtf8(line))
        width += cp < 0x80 ? fontSize * 0.5f : fontSize;
    return width;
}

float NullTextRenderer::naturalLineHeight(const std::string&, float fontSize) {
    return fontSize * 1.25f;
}

Texture2D* NullTextRenderer::render(const TextLayout& layout, const TextStyle& style) {
    ++mRenderCount;
    mLastStyle = style;
    std::string text;
    for (size_t i = 0; i < layout.lines.size(); ++i)
        text += (i ? "\n" : "") + layout.lines[i].text;
    // Rounding up keeps a fractional box inside its texture: a width of 30.2 gives 31.
    return Texture2D::createUnmanaged(int(std::ceil(layout.size.width)), int(std::ceil(layout.size.height)),
                                      "text:" + text);
}

void installNullBackend() {
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAll();
    TextureLoader::install(std::make_unique<PngSizeTextureLoader>());
    TextRenderer::install(std::make_unique<NullTextRenderer>());
}

NullTextRenderer* nullTextRenderer() {
    // The cast also gives nullptr when no renderer is installed.
    return dynamic_cast<NullTextRenderer*>(TextRenderer::current());
}

} // namespace floe
