#pragma once
// A picture the backend can draw: its size in pixels, the asset it came from and whatever the backend
// keeps for it (an SDL texture, or nothing in the null backend).
//
// A picture may also be deferred: its size is known (from the file's header) but its pixels are
// decoded the first time something asks for them, which is the first time it is drawn. A screen
// builds many pictures it may never show (the dialogs of a play, the result animations), and none
// of those take memory until they appear. A deferred picture can also let its pixels go again
// (releasePixels) when it has not been drawn for a while: the next draw decodes it anew.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace floe {

class Texture2D : public Ref {
public:
    // What a deferred picture's decoding gives the texture.
    struct Decoded {
        std::shared_ptr<void> backendHandle;
        bool opaque = false;
    };
    // Decodes the pixels; nullopt with `error` saying why they cannot be had.
    using Decoder = std::function<std::optional<Decoded>(std::string& error)>;

    // A new texture with a reference count of one, owned by the caller. The handle's deleter frees the
    // backend's resource when the last reference goes. `opaque`: every pixel is fully opaque.
    static Texture2D* createUnmanaged(int pixelsWide, int pixelsHigh, std::string path,
                                      std::shared_ptr<void> backendHandle = nullptr, bool opaque = false);
    // A texture whose pixels `decode` makes when they are first asked for (getBackendHandle,
    // isOpaque), and again after releasePixels. When that fails, the texture draws nothing from then
    // on, says why on stderr and raises an AssetError at the start of the next frame, so the
    // application's error screen names the file.
    static Texture2D* createDeferred(int pixelsWide, int pixelsHigh, std::string path, Decoder decode);

    int getPixelsWide() const { return mPixelsWide; }
    int getPixelsHigh() const { return mPixelsHigh; }
    Size getContentSize() const { return {float(mPixelsWide), float(mPixelsHigh)}; }
    // The asset path it was loaded from, or a description for generated textures (rendered text).
    const std::string& getPath() const { return mPath; }
    // The backend's resource; a deferred picture is decoded now if it was not yet. Drawing asks for
    // it, so this also marks the texture as used in the director's current frame.
    void* getBackendHandle() const;
    // Every pixel fully opaque (no alpha channel, or one that is 255 throughout), decided when the
    // pixels are decoded: a backend may copy such a picture without blending when it is drawn
    // untinted at full opacity.
    bool isOpaque() const;
    // False while a deferred picture's pixels wait to be asked for.
    bool isDecoded() const { return mState != State::Waiting; }
    // The director's frame in which getBackendHandle was last called (0: never).
    unsigned long getLastUsedFrame() const { return mLastUsedFrame; }
    // Lets a deferred picture's decoded pixels go; true when it had some. Other textures keep theirs.
    bool releasePixels();

private:
    Texture2D(int pixelsWide, int pixelsHigh, std::string path, std::shared_ptr<void> backendHandle,
              bool opaque);
    void decodeNow() const;

    enum class State { Whole, Waiting, Decoded, Failed };

    int mPixelsWide;
    int mPixelsHigh;
    std::string mPath;
    // Filled on first use for a deferred picture.
    mutable std::shared_ptr<void> mBackendHandle;
    mutable bool mOpaque;
    Decoder mDecode; // deferred pictures only
    mutable State mState = State::Whole;
    mutable unsigned long mLastUsedFrame = 0;
};

} // namespace floe
