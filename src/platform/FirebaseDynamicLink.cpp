/*
 * Registers a listener with the dynamic link service and prints the address of a link that
 * arrives, or an empty address for a null link.
 */
#include "platform/FirebaseDynamicLink.h"

#include <cstdio>

void DynamicLinkListener::OnDynamicLinkReceived(const firebase::dynamic_links::DynamicLink* dynamicLink) {
    std::printf("Received link: %s\n", dynamicLink ? dynamicLink->url.c_str() : "");
}

FirebaseDynamicLink& FirebaseDynamicLink::getInstance() {
    static FirebaseDynamicLink instance;
    return instance;
}

void FirebaseDynamicLink::initialize() {
    // A repeated call reuses the listener, so a pointer handed over earlier stays valid.
    if (!mListener)
        mListener = std::make_unique<DynamicLinkListener>();
    firebase::dynamic_links::Initialize(*firebase::App::GetInstance(), mListener.get());
}
