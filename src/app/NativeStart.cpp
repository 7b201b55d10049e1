/*
 * Keeps the application object in a function-local static, made on first use and refilled by each
 * start.
 */
#include "app/NativeStart.h"

#include <cstdio>

std::unique_ptr<GameApplication>& applicationHolder() {
    static std::unique_ptr<GameApplication> holder;
    return holder;
}

GameApplication& startNativeApplication(void* javaEnv) {
    std::fprintf(stderr, "corvalisse: native start (java env %p)\n", javaEnv);
    // The new object is built before the old one is destroyed.
    applicationHolder() = std::make_unique<GameApplication>();
    return *applicationHolder();
}
