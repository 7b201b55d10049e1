// The game's remote configuration: built-in addresses, fetched values, and the hand-over from the
// fetch's thread.

#include "PlatformEnv.h"
#include "jni/UrlOpener.h"
#include "platform/FirebaseManager.h"

#include <atomic>
#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace {

using Map = std::map<std::string, std::string>;
namespace rc = firebase::remote_config;

// The built-in values; read after the install is set up (the privacy page is found among its assets).
Map builtInDefaults() {
    return {
        {"DefaultShareLinkAndroid", FirebaseRemoteConfig::defaultShareLinkAndroid()},
        {"DefaultShareLinkIOS", FirebaseRemoteConfig::defaultShareLinkIOS()},
        {"PrivacyPolicyLink", FirebaseRemoteConfig::defaultPrivacyPolicyLink()},
    };
}

class RemoteConfigTest : public ::testing::Test {
protected:
    void start() { FirebaseManager::initialize(); }
    FirebaseRemoteConfig& config() { return FirebaseRemoteConfig::getInstance(); }
    platformtest::CloudServices cloud;
};

TEST_F(RemoteConfigTest, DefaultsAreOpenableOrEmptyAndStayWhenNothingIsFetched) {
    const Map defaults = builtInDefaults();
    // The privacy policy is always there: a configured web address or the page shipped with us.
    const std::string privacy = defaults.at("PrivacyPolicyLink");
    EXPECT_TRUE(floe::UrlOpener::isOpenable(privacy) || floe::UrlOpener::isInstalledFile(privacy)) << privacy;
    EXPECT_NE(privacy.find("privacy"), std::string::npos) << privacy;
    // Share links are either real addresses or none at all (no placeholder that cannot resolve).
    for (const char* key : {"DefaultShareLinkAndroid", "DefaultShareLinkIOS"}) {
        const std::string& link = defaults.at(key);
        EXPECT_TRUE(link.empty() || floe::UrlOpener::isOpenable(link)) << key << " = " << link;
        EXPECT_EQ(link.find(".invalid"), std::string::npos) << key << " = " << link;
    }
    EXPECT_FALSE(config().isFetchCompleted());
    start();
    ASSERT_TRUE(cloud.waitForFetch());
    EXPECT_EQ(config().getConfigMap(), builtInDefaults());
    EXPECT_EQ(config().getPendingFetchStatus(), firebase::kFutureStatusComplete) << "a failed fetch is kept";
}

TEST_F(RemoteConfigTest, FetchedValuesReplaceTheMapWhole) {
    cloud.writeRemoteConfig(R"({"DefaultShareLinkAndroid": "https://fetched.example/a", "Extra": "x"})");
    config().getValue("AskedBefore"); // a reader's empty entry; activation rebuilds without it
    start();
    ASSERT_TRUE(cloud.waitForFetch());
    Map expected = builtInDefaults();
    expected["DefaultShareLinkAndroid"] = "https://fetched.example/a";
    expected["Extra"] = "x";
    EXPECT_EQ(config().getConfigMap(), expected);
    EXPECT_EQ(config().getPendingFetchStatus(), firebase::kFutureStatusInvalid)
        << "released after activation";
}

TEST_F(RemoteConfigTest, MalformedFileKeepsTheDefaults) {
    cloud.writeRemoteConfig(R"({"DefaultShareLinkAndroid": "https://fetched.example/a",)");
    testing::internal::CaptureStderr();
    start();
    ASSERT_TRUE(cloud.waitForFetch());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("remote_config.json"), std::string::npos);
    EXPECT_EQ(config().getConfigMap(), builtInDefaults());
}

TEST_F(RemoteConfigTest, ABlankFetchedPrivacyAddressFallsBackToTheBuiltInOne) {
    cloud.writeRemoteConfig(R"({"PrivacyPolicyLink": "  ", "DefaultShareLinkAndroid": ""})");
    start();
    ASSERT_TRUE(cloud.waitForFetch());
    EXPECT_EQ(config().getValue("PrivacyPolicyLink"), FirebaseRemoteConfig::defaultPrivacyPolicyLink());
    EXPECT_FALSE(config().getValue("PrivacyPolicyLink").empty());
    EXPECT_EQ(config().getValue("DefaultShareLinkAndroid"), "") << "an empty share link means none";
}

TEST_F(RemoteConfigTest, InitializeKeepsEntriesAlreadyInTheMap) {
    config().getValue("PrivacyPolicyLink"); // inserted empty before the defaults arrive
    start();
    ASSERT_TRUE(cloud.waitForFetch());
    EXPECT_EQ(config().getValue("PrivacyPolicyLink"), "");
}

TEST_F(RemoteConfigTest, ReadingAMissingKeyAddsItEmpty) {
    start();
    ASSERT_TRUE(cloud.waitForFetch());
    EXPECT_EQ(config().getValue("NoSuchKey"), "");
    EXPECT_EQ(config().getConfigMap().count("NoSuchKey"), 1u);
}

TEST_F(RemoteConfigTest, ActivationThatYieldsNoKeysLeavesTheMap) {
    start();
    ASSERT_TRUE(cloud.waitForFetch());
    config().getValue("Extra");
    // A service with no defaults and an empty fetch: activation succeeds but has no keys.
    rc::SetDefaults(nullptr, 0);
    cloud.writeRemoteConfig("{}");
    auto fetch = rc::Fetch(0);
    ASSERT_TRUE(platformtest::waitUntil([&] { return fetch.status() == firebase::kFutureStatusComplete; }));
    const Map before = config().getConfigMap();
    FirebaseRemoteConfig::activateFetchedConfig(&config());
    EXPECT_EQ(config().getConfigMap(), before);
}

TEST_F(RemoteConfigTest, ReadersOnTheMainThreadSeeOldOrNewValuesNeverAMix) {
    // The fetched map differs from the defaults in every key; a reader must never see a state in
    // which some keys are old and some new, nor a map with keys missing.
    cloud.writeRemoteConfig(R"({"DefaultShareLinkAndroid": "https://new.example/a",
                                "DefaultShareLinkIOS": "https://new.example/i",
                                "PrivacyPolicyLink": "https://new.example/p"})");
    start();
    std::set<std::string> seen;
    bool sawMix = false;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!config().isFetchCompleted() || seen.size() < 2) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "the fetch never completed";
        const Map map = config().getConfigMap();
        if (map.size() != 3) {
            sawMix = true;
            break;
        }
        std::string state;
        for (const auto& [key, value] : map)
            state += value.find("new.example") != std::string::npos ? 'N' : 'O';
        if (state != "OOO" && state != "NNN")
            sawMix = true;
        seen.insert(state);
        if (seen.size() == 1 && config().isFetchCompleted())
            seen.insert("done"); // the fetch beat the first read; nothing left to race
    }
    EXPECT_FALSE(sawMix);
    EXPECT_EQ(config().getValue("PrivacyPolicyLink"), "https://new.example/p");
}

TEST_F(RemoteConfigTest, SetDefaultConfigPutsTheDefaultsBackInTheService) {
    start();
    ASSERT_TRUE(cloud.waitForFetch());
    rc::SetDefaults(nullptr, 0);
    EXPECT_TRUE(rc::GetKeys().empty());
    config().setDefaultConfig();
    EXPECT_EQ(rc::GetString("DefaultShareLinkAndroid"), FirebaseRemoteConfig::defaultShareLinkAndroid());
    EXPECT_EQ(rc::GetKeys().size(), 3u);
}

} // namespace
