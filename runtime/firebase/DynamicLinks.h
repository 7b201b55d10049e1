#pragma once
// Dynamic links, desktop implementation: no link ever arrives on desktop, so Initialize accepts
// the listener and nothing is delivered to it.

#include "firebase/App.h"

#include <string>

namespace firebase::dynamic_links {

enum LinkMatchStrength {
    kLinkMatchStrengthNoMatch = 0,
    kLinkMatchStrengthWeakMatch,
    kLinkMatchStrengthStrongMatch,
    kLinkMatchStrengthPerfectMatch,
};

struct DynamicLink {
    std::string url;
    LinkMatchStrength match_strength = kLinkMatchStrengthNoMatch;
};

class Listener {
public:
    virtual ~Listener() = default;
    virtual void OnDynamicLinkReceived(const DynamicLink* dynamicLink) = 0;
};

// The listener is not owned and must outlive the service.
InitResult Initialize(const App& app, Listener* listener);
// The listener given to Initialize, nullptr before.
Listener* GetListener();
void Terminate();

} // namespace firebase::dynamic_links
