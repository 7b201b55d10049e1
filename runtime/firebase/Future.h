#pragma once
// The result of an asynchronous service call: pending until the service completes it (on a thread
// of its choosing), then complete with an error code (0 for success) and a message.
//
// Handles are cheap copies sharing one state. One completion callback per state: it runs once, on
// the completing thread, or at once on the caller's thread when set on a future that is already
// complete. It is called without any lock held, so it may take its own locks or read the future.

#include <memory>
#include <mutex>
#include <string>

namespace firebase {

enum FutureStatus {
    kFutureStatusComplete,
    kFutureStatusPending,
    kFutureStatusInvalid, // released, or never started
};

template <typename ResultType> class Future;

namespace detail {
struct FutureState;
}

class FutureBase {
public:
    using CompletionCallback = void (*)(const FutureBase& result, void* userData);

    FutureBase() = default;

    FutureStatus status() const;
    // Meaningful once complete.
    int error() const;
    std::string error_message() const;

    void OnCompletion(CompletionCallback callback, void* userData) const;
    // Lets go of the result; this handle becomes invalid. A callback already set still runs.
    void Release() { mState.reset(); }

    // For the services: a new pending future, and its completion.
    static FutureBase MakePending();
    void Complete(int error, const std::string& message) const;

protected:
    explicit FutureBase(std::shared_ptr<detail::FutureState> state) : mState(std::move(state)) {}
    std::shared_ptr<detail::FutureState> mState;
};

// Calls without a result value (the only kind the game uses) return Future<void>.
template <typename ResultType> class Future : public FutureBase {
public:
    Future() = default;
    Future(const FutureBase& base) : FutureBase(base) {}
};

namespace detail {
struct FutureState {
    std::mutex mutex;
    FutureStatus status = kFutureStatusPending;
    int error = 0;
    std::string message;
    FutureBase::CompletionCallback callback = nullptr;
    void* userData = nullptr;
};
} // namespace detail

} // namespace firebase
