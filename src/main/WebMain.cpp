// corvalisse in a web page: makes the game's application object through the same start hook a
// phone calls and hands it to the browser host, whose frames then come from the browser.

#include "WebHost.h"
#include "app/NativeStart.h"

#include <cstdio>
#include <string>

int main() {
    // Both live as long as the page: main() returns while the browser goes on calling frames.
    static web::WebHost host{web::WebOptions{}};
    std::string error;
    if (!host.open(error)) {
        std::fprintf(stderr, "corvalisse: %s\n", error.c_str());
        return 1;
    }
    // No Java environment in a browser.
    GameApplication& app = startNativeApplication(nullptr);
    return host.run(app) ? 0 : 1;
}
