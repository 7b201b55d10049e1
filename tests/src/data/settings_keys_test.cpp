// The settings' keys are stored in the player's settings file, so their forms are part of the data
// format: a changed key would silently forget what a player has stored.

#include "TestEnv.h"
#include "data/UserDefaultManager.h"
#include "engine/core/UserDefault.h"

#include <gtest/gtest.h>

namespace {

// Writes settings through UserDefaultManager and looks them up in the underlying floe store by
// literal key, with a reload in between so that the values come from the file. A key is the
// setting's number as text, with an underscore and a suffix for refined settings. The second test
// checks defaults and that neighbouring keys do not affect each other.
UserDefaultManager& settings() {
    return UserDefaultManager::getInstance();
}
// Reads below the manager, so an error in its key mapping cannot cancel itself out between writing
// and reading.
floe::UserDefault& store() {
    return floe::UserDefault::getInstance();
}

TEST(SettingsKeys, EachSettingLandsUnderItsStoredKey) {
    testenv::FreshInstall env;
    settings().setInt(UserDefaultManager::LOCALIZE_TYPE, 2);
    settings().setInt(UserDefaultManager::FOCUS_STAGE_ID, 3005);
    settings().setString(UserDefaultManager::HINT_REPAIR_START, "-1");
    settings().setBool(UserDefaultManager::TUTORIAL_DONE, true);
    settings().setBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, "3", true);
    settings().setBool(UserDefaultManager::BARRICADE_TUTORIAL_SHOWN, "1", true);
    // Version markers use a text prefix plus the version instead of a number.
    settings().setIsInitVersion("1.4.3");

    env.reloadSettings(); // what a new process finds in the file
    // Inserting a setting in a way that shifts the numbers of others would change their keys and
    // fail here.
    EXPECT_EQ(store().getIntegerForKey("800"), 2);
    EXPECT_EQ(store().getIntegerForKey("0"), 3005);
    EXPECT_EQ(store().getStringForKey("2"), "-1");
    EXPECT_TRUE(store().getBoolForKey("100"));
    EXPECT_TRUE(store().getBoolForKey("600_3"));
    EXPECT_TRUE(store().getBoolForKey("700_1"));
    EXPECT_TRUE(store().getBoolForKey("IsInitVersion_1.4.3"));
}

TEST(SettingsKeys, RefinedSettingsAndVersionMarkersAreIndependent) {
    testenv::FreshInstall env;
    EXPECT_EQ(settings().getInt(UserDefaultManager::FOCUS_STAGE_ID), 0);
    EXPECT_EQ(settings().getString(UserDefaultManager::HINT_REPAIR_START), "");
    EXPECT_FALSE(settings().getIsInitVersion("1.4.3"));

    settings().setBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, "3", true);
    settings().setIsInitVersion("1.4.0");
    EXPECT_TRUE(settings().getBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, "3"));
    EXPECT_FALSE(settings().getBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, "4"));
    // Setting "600_3" leaves plain "600" unset: a refined setting does not fall back or spread to
    // the general one.
    EXPECT_FALSE(settings().getBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN));
    EXPECT_FALSE(settings().getBool(UserDefaultManager::BARRICADE_TUTORIAL_SHOWN, "3"));
    EXPECT_FALSE(settings().getIsInitVersion("1.4.3"));
    EXPECT_EQ(UserDefaultManager::makeKey(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, "3"), "600_3");
    EXPECT_EQ(UserDefaultManager::makeKey(UserDefaultManager::LOCALIZE_TYPE), "800");
}

} // namespace
