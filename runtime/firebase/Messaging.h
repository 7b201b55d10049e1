#pragma once
// Cloud messaging, desktop implementation: there is no message service on desktop, so Initialize
// accepts the listener and nothing is ever delivered to it.

#include "firebase/App.h"

#include <map>
#include <string>

namespace firebase::messaging {

struct Message {
    std::string from;
    std::string message_id;
    std::map<std::string, std::string> data;
};

class Listener {
public:
    virtual ~Listener() = default;
    virtual void OnMessage(const Message& message) = 0;
    virtual void OnTokenReceived(const char* token) = 0;
};

// The listener is not owned and must outlive the service.
InitResult Initialize(const App& app, Listener* listener);
// The listener given to Initialize, nullptr before.
Listener* GetListener();
void Terminate();

} // namespace firebase::messaging
