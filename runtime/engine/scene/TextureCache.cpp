/*
 * Hands out one shared texture per asset path and holds the loader that makes them. addImage
 * answers from the map when it can, otherwise asks the installed loader and stores the result.
 * Returned pointers are borrowed: the map holds the reference, so code that keeps a texture past
 * its removal needs a reference of its own.
 */
#include "engine/scene/TextureCache.h"

#include "engine/scene/TextureLoader.h"

#include <cstdio>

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
    // Destroys the previous loader; installing nullptr leaves none, and uncached paths then fail
    // in addImage.
    installedLoader() = std::move(loader);
}

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& assetPath, std::string* errorOut) {
    if (auto found = mTextures.find(assetPath); found != mTextures.end())
        return found->second.get();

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
    // The order matters: the count goes from 1 to 2 here and back to 1 below. Releasing first
    // would destroy the texture before the map held it.
    mTextures[assetPath] = texture; // the cache's reference
    texture->release();             // the loader's
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& assetPath) const {
    auto found = mTextures.find(assetPath);
    return found == mTextures.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& assetPath) {
    mTextures.erase(assetPath);
}

void TextureCache::removeAll() {
    mTextures.clear();
}

} // namespace floe
