#pragma once
// A small scene the host runs until the game's own application object is plugged in: a coloured
// backdrop, a title and a block that goes where the finger goes (mouse, script or arrow keys).
// Touches and the back key are written to stdout, so a run shows what arrived.

#include "engine/core/Application.h"

namespace desktop {

class DemoApplication : public floe::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace desktop
