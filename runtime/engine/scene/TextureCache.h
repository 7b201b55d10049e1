#pragma once
// Textures by asset path, so every sprite of the same picture shares one texture. Main thread only.

#include "engine/base/Ref.h"
#include "engine/scene/Texture2D.h"

#include <string>
#include <unordered_map>

namespace floe {

class TextureCache {
public:
    static TextureCache& getInstance();

    // The texture of a picture, loaded through the installed TextureLoader on first use. A missing
    // or undecodable file gives nullptr and one line on stderr; nothing is cached for it, so a later
    // call tries again. `error` (when given) says why it failed.
    Texture2D* addImage(const std::string& assetPath, std::string* error = nullptr);
    // The cached texture, without loading; nullptr when not loaded.
    Texture2D* getTextureForKey(const std::string& assetPath) const;
    void removeTextureForKey(const std::string& assetPath);
    // Drops the cache's references; textures still used by sprites live on until those let go.
    void removeAll();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    TextureCache() = default;
    std::unordered_map<std::string, RefPtr<Texture2D>> mTextures;
};

} // namespace floe
