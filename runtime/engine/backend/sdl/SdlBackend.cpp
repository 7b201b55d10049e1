#include "engine/backend/sdl/SdlBackend.h"

#include "engine/backend/sdl/SdlTextRenderer.h"
#include "engine/backend/sdl/SdlTextureLoader.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TextureCache.h"
#include "engine/scene/TextureLoader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cstdint>

namespace floe {

namespace {

// Our textures are tagged with a handle that knows its renderer generation: once the backend is
// uninstalled (the renderer may be gone), a late release must not call into SDL. Each also has a
// number of its own, never given twice in a run.
struct SdlTextureHandle {
    SdlTextureHandle(SDL_Texture* t, std::weak_ptr<char> alive)
        : texture(t), rendererAlive(std::move(alive)), serial(++lastSerial) {}
    SdlTextureHandle(const SdlTextureHandle&) = delete;
    SdlTextureHandle& operator=(const SdlTextureHandle&) = delete;
    SDL_Texture* texture;
    std::weak_ptr<char> rendererAlive;
    std::uint64_t serial;
    static inline std::uint64_t lastSerial = 0; // main thread only, as all drawing
    ~SdlTextureHandle() {
        if (!rendererAlive.expired())
            SDL_DestroyTexture(texture);
    }
};

struct BackendState {
    SDL_Renderer* renderer = nullptr;
    std::shared_ptr<char> rendererAlive;
    bool ttfStarted = false;
};

BackendState& state() {
    static BackendState s;
    return s;
}

void emptyCaches() {
    SpriteFrameCache::getInstance().removeSpriteFrames();
    TextureCache::getInstance().removeAll();
}

} // namespace

bool installSdlBackend(SDL_Renderer* renderer, std::string& error) {
    if (!renderer) {
        error = "no SDL renderer";
        return false;
    }
    uninstallSdlBackend();
    // Textures made by another backend (the null one, say) hold no SDL texture to draw.
    emptyCaches();
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    // PNG support is all the game needs; IMG_Load also picks up anything else SDL_image was built for.
    IMG_Init(IMG_INIT_PNG);
    BackendState& s = state();
    s.renderer = renderer;
    s.rendererAlive = std::make_shared<char>();
    s.ttfStarted = true;
    TextureLoader::install(std::make_unique<SdlTextureLoader>(renderer));
    TextRenderer::install(std::make_unique<SdlTextRenderer>(renderer));
    return true;
}

void uninstallSdlBackend() {
    BackendState& s = state();
    if (!s.renderer)
        return;
    emptyCaches();
    TextRenderer::install(nullptr); // closes its fonts while SDL_ttf still runs
    TextureLoader::install(nullptr);
    s.rendererAlive.reset();
    s.renderer = nullptr;
    if (s.ttfStarted) {
        TTF_Quit();
        s.ttfStarted = false;
    }
    IMG_Quit();
}

SDL_Renderer* sdlBackendRenderer() {
    return state().renderer;
}

std::shared_ptr<void> makeSdlTextureHandle(SDL_Texture* texture) {
    return std::make_shared<SdlTextureHandle>(texture, state().rendererAlive);
}

std::weak_ptr<const void> sdlBackendLifetime() {
    return state().rendererAlive;
}

Texture2D* wrapSdlTexture(SDL_Texture* texture, int pixelsWide, int pixelsHigh, std::string path,
                          bool opaque) {
    return Texture2D::createUnmanaged(pixelsWide, pixelsHigh, std::move(path), makeSdlTextureHandle(texture),
                                      opaque);
}

SDL_Texture* sdlTextureOf(const Texture2D* texture) {
    const auto* handle =
        texture ? static_cast<const SdlTextureHandle*>(texture->getBackendHandle()) : nullptr;
    return handle ? handle->texture : nullptr;
}

std::uint64_t sdlTextureSerial(const Texture2D* texture) {
    const auto* handle =
        texture ? static_cast<const SdlTextureHandle*>(texture->getBackendHandle()) : nullptr;
    return handle ? handle->serial : 0;
}

} // namespace floe
