// corvalisse: the desktop program. Opens the window (or an offscreen one), makes the game's
// application object through the same start hook a phone calls, and runs it.

#include "CommandLine.h"
#include "DesktopHost.h"
#include "app/NativeStart.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "corvalisse";
    desktop::HostOptions options;
    std::string error;
    switch (desktop::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    case desktop::ParseOutcome::HELP:
        std::fputs(desktop::usageText(program).c_str(), stdout);
        return 0;
    case desktop::ParseOutcome::ERROR:
        std::fprintf(stderr, "corvalisse: %s\n%s", error.c_str(), desktop::usageText(program).c_str());
        return 2;
    case desktop::ParseOutcome::RUN:
        break;
    }
    desktop::DesktopHost host(options);
    if (!host.open(error)) {
        std::fprintf(stderr, "corvalisse: %s\n", error.c_str());
        return 1;
    }
    // No Java environment on desktop.
    GameApplication& app = startNativeApplication(nullptr);
    return host.run(app);
}
