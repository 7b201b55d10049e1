#pragma once
// The one gateway to the player's small settings and one-time flags. Settings are named by an eTYPE
// number, optionally refined by a suffix; the manager turns that into the store's key and caches
// nothing.

#include <string>

class UserDefaultManager {
public:
    enum eTYPE {
        FOCUS_STAGE_ID = 0,
        HINT_REPAIR_START = 2,
        TUTORIAL_DONE = 100,
        CHARACTER_FIRST_MSG_SHOWN = 300,
        ALL_CLEAR_SHOWN = 500,
        ALL_PERFECT_SHOWN = 501,
        SQUARE_TUTORIAL_SHOWN = 600,
        BARRICADE_TUTORIAL_SHOWN = 700,
        LOCALIZE_TYPE = 800,
    };

    static UserDefaultManager& getInstance();

    static std::string makeKey(eTYPE type);
    static std::string makeKey(eTYPE type, const std::string& suffix);

    int getInt(eTYPE type);
    void setInt(eTYPE type, int value);
    bool getBool(eTYPE type);
    void setBool(eTYPE type, bool value);
    bool getBool(eTYPE type, const std::string& suffix);
    void setBool(eTYPE type, const std::string& suffix, bool value);
    std::string getString(eTYPE type);
    void setString(eTYPE type, const std::string& value);

    // Markers of the database versions that have been built.
    bool getIsInitVersion(const std::string& version);
    void setIsInitVersion(const std::string& version);

    // Versions whose one-time upgrade step is still to run, ";"-separated (kept under
    // "PendingUpgradeVersions", a key that stored settings files already hold).
    std::string getPendingUpgradeVersions();
    void setPendingUpgradeVersions(const std::string& versions);

private:
    UserDefaultManager() = default;
};
