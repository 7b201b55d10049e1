/*
 * Records calls made to the host activity, waits for background work, and gives tests an install
 * folder to exchange files with the cloud services. A test writes the remote configuration into
 * that folder, waits for the fetch to complete, and reads the analytics events back from the log
 * there. When the CloudServices object goes, both services are terminated and the configuration
 * singleton is reset, so no state passes to the next test.
 */
#pragma once
// A fresh install with the cloud services started and the activity's methods recorded.

#include "firebase/Analytics.h"
#include "firebase/RemoteConfig.h"
#include "jni/JniHelper.h"
#include "platform/FirebaseRemoteConfig.h"
#include "platform/HostActivity.h"
#include "src/data/TestEnv.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace platformtest {

// Records every call of one activity method.
class ActivityRecorder {
public:
    ActivityRecorder(const char* method, const char* signature) {
        floe::JniHelper::registerStaticMethod(HostActivity::CLASS_NAME, method, signature,
                                              [this](const std::vector<std::string>& args) {
                                                  // Calls may arrive from a worker thread while the
                                                  // test reads the list.
                                                  std::lock_guard lock(mMutex);
                                                  mCalls.push_back(args);
                                              });
    }
    // The registered function holds a pointer to this object, so it must not stay registered after
    // the object is gone.
    ~ActivityRecorder() { floe::JniHelper::resetStaticMethods(); }
    std::vector<std::vector<std::string>> calls() const {
        std::lock_guard lock(mMutex);
        return mCalls;
    }

private:
    mutable std::mutex mMutex;
    std::vector<std::vector<std::string>> mCalls;
};

// Waits (up to a generous limit, so a slow machine never fails a correct run) until done() holds.
inline bool waitUntil(const std::function<bool()>& done) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        // Tested only after done() has failed, so a condition that already holds succeeds even
        // past the limit.
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class CloudServices {
public:
    // The body runs before env is destroyed, so the services stop while their folder still exists.
    ~CloudServices() {
        firebase::remote_config::Terminate();
        firebase::analytics::Terminate();
        FirebaseRemoteConfig::getInstance().reset();
    }
    std::vector<std::string> analyticsLines() const {
        std::ifstream in(env.dir() + "/" + firebase::analytics::kEventLogFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    void writeRemoteConfig(const std::string& json) const {
        env.writeFile(firebase::remote_config::kRemoteConfigFileName, json);
    }
    static bool waitForFetch() {
        return waitUntil([] { return FirebaseRemoteConfig::getInstance().isFetchCompleted(); });
    }

    testenv::FreshInstall env;
};

} // namespace platformtest
