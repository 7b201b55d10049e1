#pragma once
// A picture the backend can draw: its size in pixels, the asset it came from and whatever the backend
// keeps for it (an SDL texture, or nothing in the null backend).

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>

namespace floe {

class Texture2D : public Ref {
public:
    // A new texture with a reference count of one, owned by the caller. The handle's deleter frees the
    // backend's resource when the last reference goes. `opaque`: every pixel is fully opaque.
    static Texture2D* createUnmanaged(int pixelsWide, int pixelsHigh, std::string path,
                                      std::shared_ptr<void> backendHandle = nullptr, bool opaque = false);

    int getPixelsWide() const { return mPixelsWide; }
    int getPixelsHigh() const { return mPixelsHigh; }
    Size getContentSize() const { return {float(mPixelsWide), float(mPixelsHigh)}; }
    // The asset path it was loaded from, or a description for generated textures (rendered text).
    const std::string& getPath() const { return mPath; }
    void* getBackendHandle() const { return mBackendHandle.get(); }
    // Every pixel fully opaque (no alpha channel, or one that is 255 throughout), decided at load: a
    // backend may copy such a picture without blending when it is drawn untinted at full opacity.
    bool isOpaque() const { return mOpaque; }

private:
    Texture2D(int pixelsWide, int pixelsHigh, std::string path, std::shared_ptr<void> backendHandle,
              bool opaque);

    int mPixelsWide;
    int mPixelsHigh;
    std::string mPath;
    std::shared_ptr<void> mBackendHandle;
    bool mOpaque;
};

} // namespace floe
