/*
 * Keeps the listener pointer in an atomic, so threads can set, read and clear it without a lock.
 */
#include "firebase/DynamicLinks.h"

#include <atomic>

namespace firebase::dynamic_links {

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

} // namespace firebase::dynamic_links
