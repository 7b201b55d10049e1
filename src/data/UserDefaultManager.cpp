/*
 * Turns setting numbers into string keys and passes each read and write on to floe::UserDefault.
 * Version markers and the pending upgrade list use worded keys, which cannot collide with the
 * numeric ones.
 */
#include "data/UserDefaultManager.h"

#include "engine/core/UserDefault.h"

namespace {
floe::UserDefault& store() {
    return floe::UserDefault::getInstance();
}
const char* const kPendingUpgradeKey = "PendingUpgradeVersions";
// Version "1.0" is marked under "IsInitVersion_1.0".
std::string versionKey(const std::string& version) {
    return "IsInitVersion_" + version;
}
} // namespace

UserDefaultManager& UserDefaultManager::getInstance() {
    static UserDefaultManager instance;
    return instance;
}

// The enum's number is the stored key, so LOCALIZE_TYPE is kept under "800". Renumbering a value
// would cut the game off from settings already saved.
std::string UserDefaultManager::makeKey(eTYPE type) {
    return std::to_string(static_cast<int>(type));
}

// The underscore keeps suffixed keys apart from plain ones: type 100 with suffix "3" gives
// "100_3", not "1003".
std::string UserDefaultManager::makeKey(eTYPE type, const std::string& suffix) {
    return std::to_string(static_cast<int>(type)) + "_" + suffix;
}

// No default is passed, so the store decides what a key that was never written returns.
int UserDefaultManager::getInt(eTYPE type) {
    return store().getIntegerForKey(makeKey(type));
}
void UserDefaultManager::setInt(eTYPE type, int value) {
    store().setIntegerForKey(makeKey(type), value);
}
bool UserDefaultManager::getBool(eTYPE type) {
    return store().getBoolForKey(makeKey(type));
}
void UserDefaultManager::setBool(eTYPE type, bool value) {
    store().setBoolForKey(makeKey(type), value);
}

bool UserDefaultManager::getBool(eTYPE type, const std::string& suffix) {
    return store().getBoolForKey(makeKey(type, suffix));
}

void UserDefaultManager::setBool(eTYPE type, const std::string& suffix, bool value) {
    store().setBoolForKey(makeKey(type, suffix), value);
}

std::string UserDefaultManager::getString(eTYPE type) {
    return store().getStringForKey(makeKey(type));
}

void UserDefaultManager::setString(eTYPE type, const std::string& value) {
    store().setStringForKey(makeKey(type), value);
}

bool UserDefaultManager::getIsInitVersion(const std::string& version) {
    return store().getBoolForKey(versionKey(version));
}

void UserDefaultManager::setIsInitVersion(const std::string& version) {
    store().setBoolForKey(versionKey(version), true);
}

std::string UserDefaultManager::getPendingUpgradeVersions() {
    return store().getStringForKey(kPendingUpgradeKey);
}

// This replaces the whole stored list, so a caller that finishes one version must write back the
// remaining ones.
void UserDefaultManager::setPendingUpgradeVersions(const std::string& versions) {
    store().setStringForKey(kPendingUpgradeKey, versions);
}
