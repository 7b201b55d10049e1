#pragma once
// Dynamic links are started so the service is registered; a received link is only printed.

#include "firebase/DynamicLinks.h"

#include <memory>

// Writes "Received link: <address>" to the standard output.
class DynamicLinkListener : public firebase::dynamic_links::Listener {
public:
    void OnDynamicLinkReceived(const firebase::dynamic_links::DynamicLink* dynamicLink) override;
};

class FirebaseDynamicLink {
public:
    static FirebaseDynamicLink& getInstance();
    void initialize();

private:
    FirebaseDynamicLink() = default;
    std::unique_ptr<DynamicLinkListener> mListener;
};
