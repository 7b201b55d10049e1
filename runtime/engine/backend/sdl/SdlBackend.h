#pragma once
// The SDL backend: pictures through SDL_image, text through SDL_ttf, both made into textures of one
// SDL_Renderer, which SdlRenderer then draws with.
//
// Textures belong to their SDL_Renderer. Call uninstallSdlBackend before destroying the renderer:
// from then on, textures still held by nodes let go of their handles without touching SDL (the
// renderer frees its textures itself when it is destroyed).

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace floe {

class Texture2D;

// Empties the texture and sprite-frame caches, starts SDL_image and SDL_ttf and installs the SDL
// texture loader and text renderer for `renderer`. false (with `error`) when SDL_ttf cannot start.
bool installSdlBackend(SDL_Renderer* renderer, std::string& error);

// Empties the caches, closes the fonts and leaves no loader or text renderer installed.
void uninstallSdlBackend();

// The renderer the backend is installed for; nullptr when none is.
SDL_Renderer* sdlBackendRenderer();

// Wraps an SDL texture (taking ownership) as an engine texture with a reference count of one.
// `opaque`: every pixel is fully opaque, so an untinted draw at full opacity may skip blending.
Texture2D* wrapSdlTexture(SDL_Texture* texture, int pixelsWide, int pixelsHigh, std::string path,
                          bool opaque = false);

// The handle an engine texture keeps for an SDL texture it owns (Texture2D::createDeferred).
std::shared_ptr<void> makeSdlTextureHandle(SDL_Texture* texture);
// Expires when the backend is uninstalled: textures made for its renderer can no longer be.
std::weak_ptr<const void> sdlBackendLifetime();

// The SDL texture behind an engine texture; nullptr for textures of another backend.
SDL_Texture* sdlTextureOf(const Texture2D* texture);
// The texture's number, given once in a run (0 for textures of another backend): it tells a
// texture apart from a later one SDL made at the same address.
std::uint64_t sdlTextureSerial(const Texture2D* texture);

} // namespace floe
