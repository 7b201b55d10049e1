#pragma once
// The analytics and remote-configuration services' application object, desktop implementation.
//
// There is no cloud project on desktop: the services keep their data in the writable directory
// (events in "analytics.log", remote values in "remote_config.json"), so the options carry no keys.

#include <string>

namespace firebase {

// Results of the services' Initialize calls.
enum InitResult {
    kInitResultSuccess = 0,
    kInitResultFailedMissingDependency,
};

struct AppOptions {
    // The cloud project's name on a phone; unused here, and nothing secret lives here.
    std::string project_id;
};

class App {
public:
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Creates the default app. jniEnv and activity are the host bridge's handles (opaque here).
    // The default app lives for the whole process, so a second call returns the existing one.
    static App* Create(const AppOptions& options, void* jniEnv, void* activity);
    // The default app, or nullptr before Create.
    static App* GetInstance();

    const AppOptions& options() const { return mOptions; }
    void* jniEnv() const { return mJniEnv; }
    void* activity() const { return mActivity; }

private:
    App(const AppOptions& options, void* jniEnv, void* activity)
        : mOptions(options), mJniEnv(jniEnv), mActivity(activity) {}
    AppOptions mOptions;
    void* mJniEnv;
    void* mActivity;
};

} // namespace firebase
