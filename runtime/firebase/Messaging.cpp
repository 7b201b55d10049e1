/*
 * Keeps the listener pointer in an atomic, so threads can set, read and clear it without a lock.
 */
#include "firebase/Messaging.h"

#include <atomic>

namespace firebase::messaging {

namespace {
std::atomic<Listener*> currentListener{nullptr};
}

InitResult Initialize(const App&, Listener* listener) {
    currentListener = listener;
    return kInitResultSuccess;
}

Listener* GetListener() {
    return currentListener;
}

void Terminate() {
    currentListener = nullptr;
}

} // namespace firebase::messaging
