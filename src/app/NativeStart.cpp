/*
 * Holds the process's one application object and the debug line switch in function-local statics,
 * each made on first use.
 */
#include "app/NativeStart.h"

#include <cstdio>

std::unique_ptr<GameApplication>& applicationHolder() {
    static std::unique_ptr<GameApplication> holder;
    return holder;
}

namespace {
bool& debugLinesShown() {
    static bool shown = false;
    return shown;
}
} // namespace

void showStartDebugLines(bool shown) {
    debugLinesShown() = shown;
}

bool startDebugLinesShown() {
    return debugLinesShown();
}

GameApplication& startNativeApplication(void* javaEnv) {
    if (startDebugLinesShown())
        std::fprintf(stderr, "corvalisse: native start (java env %p)\n", javaEnv);
    // The new object is fully built before the assignment destroys the old one, so both exist
    // briefly.
    applicationHolder() = std::make_unique<GameApplication>();
    return *applicationHolder();
}
