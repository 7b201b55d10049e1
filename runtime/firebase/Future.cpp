/*
 * Implements future handles over one shared state guarded by its mutex. OnCompletion and Complete
 * both check the status under that mutex, so a completion cannot slip between the check and the
 * storing of a callback. Handles without a state ignore both calls.
 */
#include "firebase/Future.h"

namespace firebase {

FutureStatus FutureBase::status() const {
    if (!mState)
        return kFutureStatusInvalid;
    std::lock_guard lock(mState->mutex);
    return mState->status;
}

int FutureBase::error() const {
    if (!mState)
        return 0;
    std::lock_guard lock(mState->mutex);
    return mState->error;
}

std::string FutureBase::error_message() const {
    if (!mState)
        return {};
    std::lock_guard lock(mState->mutex);
    return mState->message;
}

void FutureBase::OnCompletion(CompletionCallback callback, void* userData) const {
    if (!mState)
        return;
    {
        std::lock_guard lock(mState->mutex);
        if (mState->status == kFutureStatusPending) {
            // A second call while pending replaces the first callback, which then never runs.
            mState->callback = callback;
            mState->userData = userData;
            return;
        }
    }
    if (callback)
        callback(*this, userData);
}

FutureBase FutureBase::MakePending() {
    return FutureBase(std::make_shared<detail::FutureState>());
}

void FutureBase::Complete(int error, const std::string& message) const {
    if (!mState)
        return;
    CompletionCallback callback = nullptr;
    void* userData = nullptr;
    {
        std::lock_guard lock(mState->mutex);
        // The first completion wins; later ones change nothing.
        if (mState->status != kFutureStatusPending)
            return;
        mState->status = kFutureStatusComplete;
        mState->error = error;
        mState->message = message;
        // Copied out so that it runs after the lock is released: a callback that calls status()
        // would otherwise lock the same mutex again.
        callback = mState->callback;
        userData = mState->userData;
        mState->callback = nullptr;
    }
    if (callback)
        callback(*this, userData);
}

} // namespace firebase
