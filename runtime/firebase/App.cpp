/*
 * Creates the process-wide App under a mutex, so concurrent Create calls agree on one object;
 * later calls' arguments are ignored.
 */
#include "firebase/App.h"

#include <mutex>

namespace firebase {

namespace {
std::mutex appMutex;
App* defaultApp = nullptr;
} // namespace

App* App::Create(const AppOptions& options, void* jniEnv, void* activity) {
    std::lock_guard lock(appMutex);
    if (!defaultApp)
        defaultApp = new App(options, jniEnv, activity); // lives until the process ends
    return defaultApp;
}

App* App::GetInstance() {
    std::lock_guard lock(appMutex);
    return defaultApp;
}

} // namespace firebase
