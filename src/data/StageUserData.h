#pragma once
// The player's stage progress: a row exists for every stage that has been opened.

#include <map>
#include <vector>

class StageUserData {
public:
    enum eSTAGE_USER_STATUS {
        NONE = 0, // no row: not open
        OPEN = 1,
        CLEAR = 2,
        PERFECT = 3,
    };

    struct StageUser {
        int stageId = 0;
        int status = 0;
    };

    // An empty id list matches no rows.
    static std::map<int, StageUser> selectStageUserMap(const std::vector<int>& ids);
    // {0, 0} for a stage without a row; never creates one.
    static StageUser selectStageUser(int stageId);
    // Stages whose status is at least status (CLEAR counts cleared and perfect stages).
    static int selectStageUserStatusUpperCount(eSTAGE_USER_STATUS status);
    static void insert(int stageId, eSTAGE_USER_STATUS status);
    static void insertIgnore(int stageId, eSTAGE_USER_STATUS status);
    // One statement for all ids; stages that already have a row keep their status.
    static void insertIgnoreList(const std::vector<int>& ids, eSTAGE_USER_STATUS status);
    static void updateStageStatus(int stageId, eSTAGE_USER_STATUS status);
    // The write of a clear.
    static void updateStageClaer(int stageId, eSTAGE_USER_STATUS status);
};
