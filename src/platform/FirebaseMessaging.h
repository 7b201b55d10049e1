#pragma once
// Cloud messaging is started so the service is registered; the game has no use for messages.

#include "firebase/Messaging.h"

#include <memory>

// Ignores received messages and tokens.
class FirebaseMessagingSceneListener : public firebase::messaging::Listener {
public:
    void OnMessage(const firebase::messaging::Message& message) override;
    void OnTokenReceived(const char* token) override;
};

class FirebaseMessaging {
public:
    static FirebaseMessaging& getInstance();
    void initialize();

private:
    FirebaseMessaging() = default;
    std::unique_ptr<FirebaseMessagingSceneListener> mListener;
};
