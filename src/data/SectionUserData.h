#pragma once
// The player's section progress: a row exists for every open section, with its apples and the
// guide character's one-time remarks.

#include <map>
#include <vector>

class SectionUserData {
public:
    enum eSECTION_USER_STATUS {
        OPEN = 0,
    };

    // Bits of flags: the remark has been said for the section.
    enum eFLAGS {
        FLAG_OPEN_MSG = 1,
        FLAG_APPLE_25 = 2,
        FLAG_APPLE_50 = 4,
        FLAG_APPLE_100 = 8,
        FLAG_APPLE_120 = 16,
    };

    struct SectionUser {
        int sectionId = 0;
        int status = 0;
        int appleCount = 0; // 0-120
        int flags = 0;
    };

    // An empty id list matches no rows.
    static std::map<int, SectionUser> selectSectionUserMap(const std::vector<int>& ids);
    // False (out untouched) when the section is not open.
    static bool selectSectionUser(SectionUser& out, int sectionId);
    // Opens a section with no flags; an open section keeps its row.
    static void insertIgnore(int sectionId, eSECTION_USER_STATUS status, int appleCount);
    static void updateSectionAppleCount(int sectionId, int appleCount);
    // Adds to what the row holds when the statement runs, so that apples another game running on
    // the same file added in the meantime are kept.
    static void addSectionApples(int sectionId, int apples);
    static void updateSectionFlagOn(int sectionId, eFLAGS flag);
};
