#include "engine/scene/Texture2D.h"

#include <utility>

namespace floe {

Texture2D::Texture2D(int pixelsWide, int pixelsHigh, std::string path, std::shared_ptr<void> backendHandle,
                     bool opaque)
    : mPixelsWide(pixelsWide), mPixelsHigh(pixelsHigh), mPath(std::move(path)),
      mBackendHandle(std::move(backendHandle)), mOpaque(opaque) {}

Texture2D* Texture2D::createUnmanaged(int pixelsWide, int pixelsHigh, std::string path,
                                      std::shared_ptr<void> backendHandle, bool opaque) {
    return new Texture2D(pixelsWide, pixelsHigh, std::move(path), std::move(backendHandle), opaque);
}

} // namespace floe
