#pragma once
// How pictures become textures. The backend in use installs its loader (SDL_image for real pixels,
// a PNG header reader for headless runs); the texture cache calls it once per asset path.

#include <memory>
#include <string>

namespace floe {

class Texture2D;

class TextureLoader {
public:
    virtual ~TextureLoader() = default;

    // Loads the picture at an asset path. Returns a new texture with a reference count of one (the
    // caller owns it), or nullptr with `error` saying what went wrong.
    virtual Texture2D* load(const std::string& assetPath, std::string& error) = 0;

    // The loader in use; nullptr until a backend installs one.
    static TextureLoader* current();
    // Replaces the loader in use. Textures already loaded stay valid; clear the caches when they came
    // from another backend.
    static void install(std::unique_ptr<TextureLoader> loader);
};

} // namespace floe
