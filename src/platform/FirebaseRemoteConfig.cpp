#include "platform/FirebaseRemoteConfig.h"

#include "firebase/RemoteConfig.h"

#include <cstdio>

namespace rc = firebase::remote_config;

FirebaseRemoteConfig& FirebaseRemoteConfig::getInstance() {
    static FirebaseRemoteConfig instance;
    return instance;
}

void FirebaseRemoteConfig::initialize() {
    rc::Initialize(*firebase::App::GetInstance());
    setDefaultConfig();
    {
        std::lock_guard lock(mMutex);
        for (const std::string& key : rc::GetKeys())
            mConfigMap.emplace(key, rc::GetString(key.c_str()));
    }
    firebase::Future<void> fetch = rc::Fetch(0);
    {
        std::lock_guard lock(mMutex);
        mPendingFetch.Release();
        mPendingFetch = fetch;
    }
    // Outside the lock: a fetch that has already completed runs the callback right here.
    fetch.OnCompletion(onFetchCompleted, this);
}

void FirebaseRemoteConfig::onFetchCompleted(const firebase::FutureBase& result, void* userData) {
    if (result.status() == firebase::kFutureStatusComplete)
        activateFetchedConfig(userData);
}

void FirebaseRemoteConfig::activateFetchedConfig(void* userData) {
    auto* self = static_cast<FirebaseRemoteConfig*>(userData);
    std::lock_guard lock(self->mMutex);
    self->mFetchCompleted = true;
    if (!rc::ActivateFetched())
        return;
    const rc::ConfigInfo info = rc::GetInfo();
    const std::vector<std::string> keys = rc::GetKeys();
    if (!keys.empty()) {
        self->mConfigMap.clear();
        for (const std::string& key : keys)
            self->mConfigMap[key] = rc::GetString(key.c_str());
    }
    self->mPendingFetch.Release();
    std::fprintf(stderr, "remote config: activated %zu values fetched at %llu ms\n", keys.size(),
                 static_cast<unsigned long long>(info.fetch_time));
}

void FirebaseRemoteConfig::setDefaultConfig() {
    const rc::ConfigKeyValue defaults[] = {
        {KEY_PRIVACY_POLICY_LINK, DEFAULT_PRIVACY_POLICY_LINK},
        {KEY_SHARE_LINK_IOS, DEFAULT_SHARE_LINK_IOS},
        {KEY_SHARE_LINK_ANDROID, DEFAULT_SHARE_LINK_ANDROID},
    };
    rc::SetDefaults(defaults, sizeof defaults / sizeof defaults[0]);
}

std::string FirebaseRemoteConfig::getValue(const std::string& key) {
    std::lock_guard lock(mMutex);
    return mConfigMap[key];
}

std::map<std::string, std::string> FirebaseRemoteConfig::getConfigMap() const {
    std::lock_guard lock(mMutex);
    return mConfigMap;
}

bool FirebaseRemoteConfig::isFetchCompleted() const {
    std::lock_guard lock(mMutex);
    return mFetchCompleted;
}

firebase::FutureStatus FirebaseRemoteConfig::getPendingFetchStatus() const {
    std::lock_guard lock(mMutex);
    return mPendingFetch.status();
}

void FirebaseRemoteConfig::reset() {
    std::lock_guard lock(mMutex);
    mConfigMap.clear();
    mPendingFetch.Release();
    mFetchCompleted = false;
}
