#pragma once
// Counts work running off the main thread whose result the game is waiting for (sounds being
// decoded, the database being built). A host that steps frames as fast as it can (--fixed-step)
// waits for this to reach zero before each frame, so game time never races ahead of that work and
// scripted runs see the same frames on a fast machine and under a sanitizer.

namespace floe {

class BackgroundWork {
public:
    static void begin();
    static void end();
    static int pending();
};

} // namespace floe
