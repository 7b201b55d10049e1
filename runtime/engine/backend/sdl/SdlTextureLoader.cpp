#include "engine/backend/sdl/SdlTextureLoader.h"

#include "engine/backend/sdl/PngFileCheck.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <optional>
#include <vector>

namespace floe {

namespace {

// True when no pixel of the surface lets anything behind it show.
bool everyPixelOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (SDL_HasColorKey(surface) || SDL_ISPIXELFORMAT_INDEXED(f->format))
        return false; // a key or a palette may hide a transparent pixel: not worth finding out
    if (!f->Amask)
        return true;
    if (f->BytesPerPixel != 4)
        return false;
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; opaque && y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

bool eightBitsPerChannel(Uint32 format) {
    return SDL_PIXELTYPE(format) == SDL_PIXELTYPE_PACKED32 &&
           SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888;
}

} // namespace

TextureFormats preferredTextureFormats(SDL_Renderer* renderer) {
    TextureFormats chosen;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0)
        return chosen;
    chosen.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // The renderer lists what it draws best first. Only 8 bits a channel: nothing of a picture is lost.
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        const Uint32 format = info.texture_formats[i];
        if (!eightBitsPerChannel(format))
            continue;
        Uint32& slot = SDL_ISPIXELFORMAT_ALPHA(format) ? chosen.withAlpha : chosen.withoutAlpha;
        if (slot == SDL_PIXELFORMAT_UNKNOWN)
            slot = format;
    }
    if (chosen.withoutAlpha == SDL_PIXELFORMAT_UNKNOWN)
        chosen.withoutAlpha = chosen.withAlpha; // the alpha channel then just stays 255
    return chosen;
}

namespace {

// The SDL texture made from a surface (which stays the caller's), and whether every pixel is opaque.
SDL_Texture* sdlTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface, bool& opaqueOut,
                                   std::string& error) {
    // SDL_ConvertPixels takes neither palettes nor colour keys: such a picture becomes plain 32-bit
    // pixels with an alpha channel first.
    SDL_Surface* plain = nullptr;
    if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format) || SDL_HasColorKey(surface) ||
        SDL_ISPIXELFORMAT_FOURCC(surface->format->format)) {
        plain = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!plain) {
            error = std::string("cannot convert the picture: ") + SDL_GetError();
            return nullptr;
        }
        surface = plain;
    }
    struct FreePlain {
        SDL_Surface* s;
        ~FreePlain() { SDL_FreeSurface(s); }
    } freePlain{plain};

    const TextureFormats formats = preferredTextureFormats(renderer);
    const bool alphaChannel = surface->format->Amask != 0;
    // A picture keeps an alpha channel if it has one, even when every pixel is opaque: faded, it then
    // blends exactly as any other picture does.
    const Uint32 format = alphaChannel ? formats.withAlpha : formats.withoutAlpha;
    const bool opaque = everyPixelOpaque(surface);
    SDL_Texture* texture = nullptr;
    if (format == SDL_PIXELFORMAT_UNKNOWN) {
        texture = SDL_CreateTextureFromSurface(renderer, surface); // no 8-bit format listed: SDL's choice
    } else if (formats.software) {
        // The software renderer keeps a streaming texture's pixels in the very surface it draws from,
        // so the picture is converted once, straight into it, with no copy in between.
        texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
        void* pixels = nullptr;
        int pitch = 0;
        if (texture && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
            SDL_LockSurface(surface);
            const int converted = SDL_ConvertPixels(surface->w, surface->h, surface->format->format,
                                                    surface->pixels, surface->pitch, format, pixels, pitch);
            SDL_UnlockSurface(surface);
            SDL_UnlockTexture(texture);
            if (converted != 0) {
                SDL_DestroyTexture(texture);
                texture = nullptr;
            }
        } else if (texture) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    } else {
        // A GPU renderer uploads: a band of rows at a time, so the converted copy stays small.
        texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, surface->w, surface->h);
        SDL_LockSurface(surface);
        if (texture && surface->format->format == format) {
            if (SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
                SDL_DestroyTexture(texture);
                texture = nullptr;
            }
        } else if (texture) {
            constexpr int kBandRows = 64;
            const int bandPitch = surface->w * 4;
            std::vector<Uint8> band(size_t(bandPitch) * size_t(std::min(kBandRows, surface->h)));
            for (int y = 0; texture && y < surface->h; y += kBandRows) {
                const int rows = std::min(kBandRows, surface->h - y);
                const SDL_Rect area{0, y, surface->w, rows};
                if (SDL_ConvertPixels(surface->w, rows, surface->format->format,
                                      static_cast<const Uint8*>(surface->pixels) + y * surface->pitch,
                                      surface->pitch, format, band.data(), bandPitch) != 0 ||
                    SDL_UpdateTexture(texture, &area, band.data(), bandPitch) != 0) {
                    SDL_DestroyTexture(texture);
                    texture = nullptr;
                }
            }
        }
        SDL_UnlockSurface(surface);
    }
    if (!texture) {
        error = std::string("cannot make a texture: ") + SDL_GetError();
        return nullptr;
    }
    // Each draw picks its blending (SdlRenderer): none for an opaque picture drawn as it is.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    opaqueOut = opaque;
    return texture;
}

// Decodes a picture into a texture of `renderer`; the stream is closed.
SDL_Texture* decodePicture(SDL_Renderer* renderer, SDL_RWops* source, int& w, int& h, bool& opaque,
                           std::string& error) {
    SDL_Surface* surface = source ? IMG_Load_RW(source, 1) : nullptr;
    if (!surface) {
        error = std::string("cannot decode the picture: ") + IMG_GetError();
        return nullptr;
    }
    w = surface->w;
    h = surface->h;
    SDL_Texture* texture = sdlTextureFromSurface(renderer, surface, opaque, error);
    SDL_FreeSurface(surface);
    return texture;
}

} // namespace

Texture2D* createSdlTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface, std::string path,
                                       std::string& error) {
    bool opaque = false;
    SDL_Texture* texture = sdlTextureFromSurface(renderer, surface, opaque, error);
    return texture ? wrapSdlTexture(texture, surface->w, surface->h, std::move(path), opaque) : nullptr;
}

Texture2D* SdlTextureLoader::load(const std::string& assetPath, std::string& error) {
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(assetPath)) {
        error = "file not found under " + files.getAssetRoot();
        return nullptr;
    }
    const std::string fullPath = files.fullPathForFilename(assetPath);
    const std::vector<uint8_t> bytes = files.getDataFromFile(assetPath);
    if (looksLikePng(bytes)) {
        // A PNG that is whole is decoded when it is first drawn; until then only its size is known.
        std::optional<PngSize> size = checkPngFile(bytes, error);
        if (!size)
            return nullptr;
        const int w = int(size->width), h = int(size->height);
        return Texture2D::createDeferred(
            w, h, assetPath,
            [renderer = mRenderer, alive = sdlBackendLifetime(), fullPath, w,
             h](std::string& why) -> std::optional<Texture2D::Decoded> {
                if (alive.expired()) {
                    why = "the renderer it was loaded for is gone";
                    return std::nullopt;
                }
                int decodedW = 0, decodedH = 0;
                bool opaque = false;
                SDL_Texture* texture = decodePicture(renderer, SDL_RWFromFile(fullPath.c_str(), "rb"),
                                                     decodedW, decodedH, opaque, why);
                if (!texture)
                    return std::nullopt;
                if (decodedW != w || decodedH != h) {
                    SDL_DestroyTexture(texture);
                    why = "the picture is " + std::to_string(decodedW) + "x" + std::to_string(decodedH) +
                          ", its header said " + std::to_string(w) + "x" + std::to_string(h);
                    return std::nullopt;
                }
                return Texture2D::Decoded{makeSdlTextureHandle(texture), opaque};
            });
    }
    if (bytes.empty()) {
        error = "cannot decode the picture: the file is empty";
        return nullptr;
    }
    // Anything else SDL_image reads is decoded at once, from the bytes already read.
    int w = 0, h = 0;
    bool opaque = false;
    SDL_Texture* texture =
        decodePicture(mRenderer, SDL_RWFromConstMem(bytes.data(), int(bytes.size())), w, h, opaque, error);
    return texture ? wrapSdlTexture(texture, w, h, assetPath, opaque) : nullptr;
}

} // namespace floe
