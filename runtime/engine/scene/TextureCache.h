#pragma once
// Textures by asset path, so every sprite of the same picture shares one texture. Main thread only.
//
// The cache keeps a texture after its last sprite lets go, so a picture shown again is not decoded
// again; when a scene change is over, the director drops the ones nothing holds any more
// (removeUnusedTextures), so a scene's pictures do not outlive it. Within a scene, pictures that
// have not been drawn for a while let their pixels go (releaseIdlePixels).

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
    // Drops every texture that only the cache still holds (no sprite, sheet frame or animation) and
    // that was last asked for (addImage) before frame `askedBefore` of the director: what the scene
    // being replaced used, but not what its successor preloaded in the frame it asked for the change.
    // Returns how many went.
    size_t removeUnusedTextures(unsigned long askedBefore);
    // Lets go of the decoded pixels of every cached picture that was last drawn before frame
    // `drawnBefore` (Texture2D::releasePixels): a closed dialog, a picture of a finished effect. They
    // are decoded again when they are drawn again. Returns how many let go.
    size_t releaseIdlePixels(unsigned long drawnBefore);
    size_t size() const { return mTextures.size(); }

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    TextureCache() = default;
    struct Entry {
        RefPtr<Texture2D> texture;
        unsigned long lastAsked = 0; // the director's frame
    };
    std::unordered_map<std::string, Entry> mTextures;
};

} // namespace floe
