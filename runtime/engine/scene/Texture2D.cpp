#include "engine/scene/Texture2D.h"

#include "engine/core/AssetError.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

#include <cstdio>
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

Texture2D* Texture2D::createDeferred(int pixelsWide, int pixelsHigh, std::string path, Decoder decode) {
    auto* texture = new Texture2D(pixelsWide, pixelsHigh, std::move(path), nullptr, false);
    texture->mDecode = std::move(decode);
    texture->mState = State::Waiting;
    return texture;
}

void* Texture2D::getBackendHandle() const {
    if (mState == State::Waiting)
        decodeNow();
    mLastUsedFrame = Director::getInstance().getTotalFrames();
    return mBackendHandle.get();
}

bool Texture2D::isOpaque() const {
    if (mState == State::Waiting)
        decodeNow();
    return mOpaque;
}

bool Texture2D::releasePixels() {
    if (mState != State::Decoded)
        return false;
    mBackendHandle.reset();
    mState = State::Waiting;
    return true;
}

void Texture2D::decodeNow() const {
    std::string error;
    if (std::optional<Decoded> decoded = mDecode(error)) {
        mBackendHandle = std::move(decoded->backendHandle);
        mOpaque = decoded->opaque;
        mState = State::Decoded;
        return;
    }
    // Tried once: a failure is not tried again every frame.
    mState = State::Failed;
    // The file was whole when it was looked at; it went bad since (or its pixels never were good).
    // This is the middle of drawing a frame, so the error is raised where the frame's work is
    // guarded: at the start of the next one.
    std::fprintf(stderr, "floe: cannot draw the picture \"%s\": %s\n", mPath.c_str(), error.c_str());
    Director::getInstance().getScheduler().performFunctionInMainThread(
        [path = mPath, error] { throw AssetError(path, error); });
}

} // namespace floe
