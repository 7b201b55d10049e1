#pragma once
// The game's remote configuration: three web addresses with built-in defaults, replaced by the
// fetched values once a fetch has completed and been activated.
//
// The fetch completes on a thread the service chooses, and activation rebuilds the value map
// whole, so the map is guarded: readers on the main thread see either the old map or the new one,
// never a half-built one. Readers get copies.

#include "firebase/Future.h"

#include <map>
#include <mutex>
#include <string>

class FirebaseRemoteConfig {
public:
    static constexpr const char* KEY_PRIVACY_POLICY_LINK = "PrivacyPolicyLink";
    static constexpr const char* KEY_SHARE_LINK_IOS = "DefaultShareLinkIOS";
    static constexpr const char* KEY_SHARE_LINK_ANDROID = "DefaultShareLinkAndroid";

    // The privacy policy that ships with the game, among the assets, in both languages.
    static constexpr const char* PRIVACY_POLICY_PAGE = "privacy/privacy_policy.html";

    // The built-in values, used until a fetch says otherwise. Each comes from a build option
    // (CORVALISSE_PRIVACY_POLICY_LINK, CORVALISSE_SHARE_LINK_ANDROID, CORVALISSE_SHARE_LINK_IOS);
    // without one, the privacy policy is the shipped page (as a file URL) and the share links are
    // empty, so a shared text carries no link line.
    static std::string defaultPrivacyPolicyLink();
    static std::string defaultShareLinkAndroid();
    static std::string defaultShareLinkIOS();

    static FirebaseRemoteConfig& getInstance();

    // Sets the defaults, copies every key's value into the map (keeping entries already there) and
    // starts a fetch whose completion activates it.
    void initialize();
    // Completion of the fetch; userData is the FirebaseRemoteConfig that started it. Marks the
    // fetch completed; when activation succeeds and yields keys, the map becomes exactly the
    // service's values (except that a blank privacy-policy address is replaced by the built-in
    // one) and the pending fetch is released.
    static void activateFetchedConfig(void* userData);
    // Sets the three defaults in the service again (the map is unchanged).
    void setDefaultConfig();

    // The value of key; a missing key is added with an empty value.
    std::string getValue(const std::string& key);
    std::map<std::string, std::string> getConfigMap() const;
    // True once a fetch has completed and its activation was attempted.
    bool isFetchCompleted() const;
    firebase::FutureStatus getPendingFetchStatus() const;

    // Forgets values, the pending fetch and the completed flag (a fresh start for tests).
    void reset();

private:
    FirebaseRemoteConfig() = default;
    static void onFetchCompleted(const firebase::FutureBase& result, void* userData);

    mutable std::mutex mMutex;
    std::map<std::string, std::string> mConfigMap;
    firebase::Future<void> mPendingFetch;
    bool mFetchCompleted = false;
};
