#include "engine/core/Application.h"

namespace floe {

namespace {
Application* gInstance = nullptr;
} // namespace

// The newest application object is the instance; when it goes, so does the instance pointer (a
// replaced older object is usually destroyed after the new one exists).
Application::Application() {
    gInstance = this;
}

Application::~Application() {
    if (gInstance == this)
        gInstance = nullptr;
}

Application* Application::getInstance() {
    return gInstance;
}

} // namespace floe
