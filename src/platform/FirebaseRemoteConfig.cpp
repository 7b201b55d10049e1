/*
 * Keeps a local copy of the remote configuration, which readers query by key. initialize()
 * registers the built-in defaults, copies the service's values into the map and starts a fetch;
 * its completion runs onFetchCompleted(), which hands over to activateFetchedConfig() to refill
 * the map. One mutex guards the map, the pending fetch and the completed flag, because completion
 * and readers may be on different threads.
 */
#include "platform/FirebaseRemoteConfig.h"

#include "firebase/RemoteConfig.h"
#include "jni/UrlOpener.h"

#include <cstdio>

namespace rc = firebase::remote_config;

#ifndef CORVALISSE_PRIVACY_POLICY_LINK
#define CORVALISSE_PRIVACY_POLICY_LINK ""
#endif
#ifndef CORVALISSE_SHARE_LINK_ANDROID
#define CORVALISSE_SHARE_LINK_ANDROID ""
#endif
#ifndef CORVALISSE_SHARE_LINK_IOS
#define CORVALISSE_SHARE_LINK_IOS ""
#endif

std::string FirebaseRemoteConfig::defaultPrivacyPolicyLink() {
    const std::string configured = CORVALISSE_PRIVACY_POLICY_LINK;
    return configured.empty() ? floe::UrlOpener::fileUrlForAsset(PRIVACY_POLICY_PAGE) : configured;
}

std::string FirebaseRemoteConfig::defaultShareLinkAndroid() {
    return CORVALISSE_SHARE_LINK_ANDROID;
}

std::string FirebaseRemoteConfig::defaultShareLinkIOS() {
    return CORVALISSE_SHARE_LINK_IOS;
}

FirebaseRemoteConfig& FirebaseRemoteConfig::getInstance() {
    static FirebaseRemoteConfig instance;
    return instance;
}

void FirebaseRemoteConfig::initialize() {
    rc::Initialize(*firebase::App::GetInstance());
    // The defaults go in before the keys are read below; otherwise the first copy of the map would
    // lack them.
    setDefaultConfig();
    {
        std::lock_guard lock(mMutex);
        for (const std::string& key : rc::GetKeys())
            mConfigMap.emplace(key, rc::GetString(key.c_str()));
    }
    firebase::Future<void> fetch = rc::Fetch(0);
    {
        // This lock ends with the block, before the callback is attached: activateFetchedConfig()
        // takes the same mutex, which is not recursive.
        std::lock_guard lock(mMutex);
        mPendingFetch.Release();
        mPendingFetch = fetch;
    }
    // Outside the lock: a fetch that has already completed runs the callback right here.
    fetch.OnCompletion(onFetchCompleted, this);
}

// userData is the object that initialize() passed as this. A result in another state than complete
// changes neither the map nor the completed flag.
void FirebaseRemoteConfig::onFetchCompleted(const firebase::FutureBase& result, void* userData) {
    if (result.status() == firebase::kFutureStatusComplete)
        activateFetchedConfig(userData);
}

void FirebaseRemoteConfig::activateFetchedConfig(void* userData) {
    auto* self = static_cast<FirebaseRemoteConfig*>(userData);
    std::lock_guard lock(self->mMutex);
    // Set ahead of the activation result: when ActivateFetched() returns false, the flag is true
    // while the map and the pending fetch stay as they were.
    self->mFetchCompleted = true;
    if (!rc::ActivateFetched())
        return;
    const rc::ConfigInfo info = rc::GetInfo();
    const std::vector<std::string> keys = rc::GetKeys();
    // Without keys the old map is kept, so the values copied by initialize() go on answering.
    if (!keys.empty()) {
        self->mConfigMap.clear();
        for (const std::string& key : keys)
            self->mConfigMap[key] = rc::GetString(key.c_str());
        // A blank address is no address: the privacy button then opens the page we ship.
        auto privacy = self->mConfigMap.find(KEY_PRIVACY_POLICY_LINK);
        // An empty string counts as blank too, as find_first_not_of() returns npos for it.
        if (privacy != self->mConfigMap.end() &&
            privacy->second.find_first_not_of(" \t\r\n") == std::string::npos)
            privacy->second = defaultPrivacyPolicyLink();
    }
    self->mPendingFetch.Release();
    std::fprintf(stderr, "remote config: activated %zu values fetched at %llu ms\n", keys.size(),
                 static_cast<unsigned long long>(info.fetch_time));
}

void FirebaseRemoteConfig::setDefaultConfig() {
    const std::string privacy = defaultPrivacyPolicyLink();
    const std::string shareIOS = defaultShareLinkIOS();
    const std::string shareAndroid = defaultShareLinkAndroid();
    // The entries hold raw pointers into the three strings above, which is why those are named
    // locals that outlive the SetDefaults() call.
    const rc::ConfigKeyValue defaults[] = {
        {KEY_PRIVACY_POLICY_LINK, privacy.c_str()},
        {KEY_SHARE_LINK_IOS, shareIOS.c_str()},
        {KEY_SHARE_LINK_ANDROID, shareAndroid.c_str()},
    };
    rc::SetDefaults(defaults, sizeof defaults / sizeof defaults[0]);
}

std::string FirebaseRemoteConfig::getValue(const std::string& key) {
    std::lock_guard lock(mMutex);
    // operator[] inserts a missing key, so even this lookup can change the map; hence the lock and
    // a method that is not const.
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
