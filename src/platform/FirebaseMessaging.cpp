#include "platform/FirebaseMessaging.h"

void FirebaseMessagingSceneListener::OnMessage(const firebase::messaging::Message&) {}

void FirebaseMessagingSceneListener::OnTokenReceived(const char*) {}

FirebaseMessaging& FirebaseMessaging::getInstance() {
    static FirebaseMessaging instance;
    return instance;
}

void FirebaseMessaging::initialize() {
    // The service keeps the listener for the rest of the process; so do we.
    if (!mListener)
        mListener = std::make_unique<FirebaseMessagingSceneListener>();
    firebase::messaging::Initialize(*firebase::App::GetInstance(), mListener.get());
}
