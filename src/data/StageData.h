#pragma once
// Stage master data: boards, their squares and obstacles, and the stored hint solutions.
// Readers read columns by position, so the tables' column order is part of the data format.

#include <string>
#include <vector>

class StageData {
public:
    enum eSQUARE_TYPE {
        GOAL = 0,
        GROUND = 1,
        ROCK = 2,
        CRACK = 3,
        JUMP = 4,
        NORMAL = 5, // also any value outside 0-4
    };

    enum eBARRICADE_TYPE {
        CRAP = 0,
        ANIMAL = 1,
        EMPTY = 2, // also any other value
    };

    struct Stage {
        int stageId = 0;
        int sectionId = 0;
        int stageNo = 0;
        int width = 0;
        int height = 0;
        int startX = 0;
        int startY = 0;
        int moveLimit = 0;
        int perfectCount = 0;
    };

    struct StageSquare {
        int stageId = 0;
        int x = 0;
        int y = 0;
        int type = 0;
        std::string param;
    };

    struct StageBarricade {
        int stageId = 0;
        int x = 0;
        int y = 0;
        int type = 0;
        std::string param;
    };

    struct StageHint {
        int stageId = 0;
        int moveNo = 0;
        int direction = 0;
    };

    static std::vector<Stage> selectStageList(int sectionId);
    // Throws 1 unless exactly one stage has this id.
    static Stage selectStage(int stageId);
    // False (out untouched) unless exactly one stage matches; how callers ask for a next stage.
    static bool selectStage(Stage& out, int sectionId, int stageNo);
    // Throws 1 where the form above returns false.
    static Stage selectStage(int sectionId, int stageNo);
    static int selectStageCount();
    static std::vector<StageSquare> selectStageSquareList(int stageId);
    static std::vector<StageBarricade> selectStageBarricadeList(int stageId);
    // The solution's flicks in move_no order.
    static std::vector<StageHint> selectStageHintList(int stageId);
};
