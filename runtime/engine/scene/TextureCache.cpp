/*
 * Maps asset paths to shared textures and holds the one loader that reads them. addImage answers
 * from the map or asks the loader and stores the result. Two sweeps then save memory: one drops
 * entries by the frame they were last asked for, the other keeps entries but empties pixels by the
 * frame they were last drawn. Both thresholds count in the director's total frames.
 */
#include "engine/scene/TextureCache.h"

#include "engine/core/Director.h"
#include "engine/scene/TextureLoader.h"

#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace floe {

namespace {
std::unique_ptr<TextureLoader>& installedLoader() {
    static std::unique_ptr<TextureLoader> loader;
    return loader;
}
} // namespace

TextureLoader* TextureLoader::current() {
    return installedLoader().get();
}

void TextureLoader::install(std::unique_ptr<TextureLoader> loader) {
    installedLoader() = std::move(loader);
}

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& assetPath, std::string* errorOut) {
    const unsigned long frame = Director::getInstance().getTotalFrames();
    if (auto found = mTextures.find(assetPath); found != mTextures.end()) {
        found->second.lastAsked = frame;
        return found->second.texture.get();
    }

    std::string error;
    Texture2D* texture = nullptr;
    if (TextureLoader* loader = TextureLoader::current())
        texture = loader->load(assetPath, error);
    else
        error = "no texture loader installed";
    if (!texture) {
        std::fprintf(stderr, "floe: cannot load texture \"%s\": %s\n", assetPath.c_str(), error.c_str());
        if (errorOut)
            *errorOut = error;
        return nullptr;
    }
    // The count goes from the loader's 1 to 2 with the entry, then back to 1; releasing first
    // would destroy the texture before the map held it.
    mTextures[assetPath] = Entry{texture, frame}; // the cache's reference
    texture->release();                           // the loader's
    return texture;
}

// Leaves lastAsked alone, so a lookup here does not shield a texture from removeUnusedTextures.
Texture2D* TextureCache::getTextureForKey(const std::string& assetPath) const {
    auto found = mTextures.find(assetPath);
    return found == mTextures.end() ? nullptr : found->second.texture.get();
}

void TextureCache::removeTextureForKey(const std::string& assetPath) {
    mTextures.erase(assetPath);
}

void TextureCache::removeAll() {
    mTextures.clear();
}

size_t TextureCache::removeUnusedTextures(unsigned long askedBefore) {
    // A count of 1 is the map's own reference. With askedBefore 50, an unheld texture asked for in
    // frame 49 goes and one from frame 50 stays.
    const size_t removed = std::erase_if(mTextures, [&](const auto& item) {
        return item.second.texture->getReferenceCount() == 1 && item.second.lastAsked < askedBefore;
    });
#if defined(__GLIBC__)
    // A picture's pixels are megabytes; freed in the middle of the heap they would stay with the
    // process. Hand them back.
    if (removed)
        malloc_trim(0);
#endif
    return removed;
}

size_t TextureCache::releaseIdlePixels(unsigned long drawnBefore) {
    size_t released = 0;
    // The frame test comes first because releasePixels acts as well as answers.
    for (auto& [path, entry] : mTextures)
        if (entry.texture->getLastUsedFrame() < drawnBefore && entry.texture->releasePixels())
            ++released;
#if defined(__GLIBC__)
    if (released)
        malloc_trim(0);
#endif
    return released;
}

} // namespace floe
