#pragma once
// The play's counters on the board: moves remaining, the perfect badge with the moves remaining for a
// perfect clear (a "?" until the stage has been cleared once or a hint has been seen), and the stage
// board with the section name and stage number. It shows the play's move count; the count itself
// belongs to the move driver, which counts and decides the limit.

#include "data/SectionData.h"
#include "data/StageData.h"
#include "engine/base/Ref.h"
#include "localize/LocalizeManager.h"

namespace floe {
class Node;
class Sprite;
} // namespace floe
class MoveCount;
class NumNode;

class UiPuzzle {
public:
    struct Data {
        SectionData::Section section;
        StageData::Stage stage;
        bool cleared = false; // the stage was CLEAR or PERFECT when the play began
    };

    // moves: the play's count, read on every redraw; it must outlive the display.
    UiPuzzle(const Data& data, const MoveCount& moves);
    virtual ~UiPuzzle();
    UiPuzzle(const UiPuzzle&) = delete;
    UiPuzzle& operator=(const UiPuzzle&) = delete;

    floe::Node* getNode() const { return _node.get(); }

    // Called just before a clear is recorded, so a clear on exactly the perfect count keeps the badge.
    void clearGame();
    // After the first hint of the play: the perfect count shows from now on.
    void showPerfectCount();
    // Redraws the numbers and the badge from the count; called whenever a move was counted.
    void updateCount();

    bool isPerfectShown() const { return _perfectShown; }
    floe::Sprite* getPerfectSprite() const { return _perfectSprite; }
    floe::Sprite* getPerfectFailSprite() const { return _perfectFailSprite; }
    NumNode* getCountNum() const { return _countNum; }
    NumNode* getPerfectNum() const { return _perfectNum; }
    LocalizeManager::LocalizeLabel* getQuestionLabel() const { return _questionLabel; }

private:
    floe::RefPtr<floe::Node> _node;
    SectionData::Section _section;
    StageData::Stage _stage;
    const MoveCount& _moves;
    bool _perfectShown = false;
    bool _gameCleared = false;
    floe::Sprite* _perfectSprite = nullptr;
    floe::Sprite* _perfectFailSprite = nullptr;
    NumNode* _countNum = nullptr;
    NumNode* _perfectNum = nullptr;
    LocalizeManager::LocalizeLabel* _questionLabel = nullptr;
};
