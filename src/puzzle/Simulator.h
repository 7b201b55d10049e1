#pragma once
// Replays a stage's stored solution on a hidden board of its own, instantly and silently, so the hint
// can show the board as it stands before each counted move. It searches nothing; it only replays.

#include "data/StageData.h"
#include "engine/base/Ref.h"
#include "puzzle/GameDefine.h"

#include <memory>
#include <vector>

namespace floe {
class Node;
}
class Field;
class Character;

class Simulator {
public:
    // Reads the stage's hint rows from the database.
    Simulator(StageData::Stage& stage, std::vector<StageData::StageSquare>& squares,
              std::vector<StageData::StageBarricade>& barricades);
    // Replays the given moves instead (tools and tests that have no database).
    Simulator(StageData::Stage& stage, std::vector<StageData::StageSquare>& squares,
              std::vector<StageData::StageBarricade>& barricades, std::vector<StageData::StageHint> hints);
    virtual ~Simulator();
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Brings the replay to the board of page (1 = before the first counted move). Asking for the
    // page already shown changes nothing; going back rebuilds the replay from the stage and replays
    // from the start.
    void simulate(int page);

    // The node showing the replay (the hint dialog adds it to its page).
    floe::Node* getNode() const { return _node.get(); }
    // The direction of the move the current page shows; NONE before any page was found.
    GameDefine::eDIRECTION getViewDirection() const { return _viewDirection; }
    int getMoveCount() const { return _moveCount; }
    int getPage() const { return _page; }
    const Field& getField() const { return *_field; }
    const Character& getCharacter() const { return *_character; }
    const std::vector<StageData::StageHint>& getHints() const { return _hints; }

private:
    void init();
    void replay(int target);
    // One stored move that starts with a slide from s; returns where the seal rests and whether the
    // slide reached the apple.
    int replaySlide(int s, GameDefine::eDIRECTION dir, bool& reached);

    StageData::Stage _stage;
    std::vector<StageData::StageSquare> _squares;
    std::vector<StageData::StageBarricade> _barricades;
    std::vector<StageData::StageHint> _hints;
    floe::RefPtr<floe::Node> _node;
    floe::RefPtr<floe::Node> _root;
    std::unique_ptr<Field> _field;
    std::unique_ptr<Character> _character;
    int _moveCount = 0;
    GameDefine::eDIRECTION _viewDirection = GameDefine::NONE;
    size_t _nextRow = 0;
    // The page the replay stands at (0: the start, before any page was asked for).
    int _page = 0;
};
