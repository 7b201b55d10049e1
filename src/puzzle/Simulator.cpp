#include "puzzle/Simulator.h"

#include "engine/scene/Node.h"
#include "puzzle/Character.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/GameData.h"

#include <algorithm>

namespace {

// Sets the muting flag for the replay and clears it on every way out, exceptions included.
class SimulateScope {
public:
    SimulateScope() { GameData::isSimulate = true; }
    ~SimulateScope() { GameData::isSimulate = false; }
    SimulateScope(const SimulateScope&) = delete;
    SimulateScope& operator=(const SimulateScope&) = delete;
};

} // namespace

Simulator::Simulator(StageData::Stage& stage, std::vector<StageData::StageSquare>& squares,
                     std::vector<StageData::StageBarricade>& barricades)
    : _stage(stage), _squares(squares), _barricades(barricades), _node(floe::Node::create()) {
    init();
    _hints = StageData::selectStageHintList(_stage.stageId);
}

Simulator::Simulator(StageData::Stage& stage, std::vector<StageData::StageSquare>& squares,
                     std::vector<StageData::StageBarricade>& barricades,
                     std::vector<StageData::StageHint> hints)
    : _stage(stage), _squares(squares), _barricades(barricades), _hints(std::move(hints)),
      _node(floe::Node::create()) {
    init();
}

Simulator::~Simulator() = default;

void Simulator::init() {
    _root = floe::Node::create();
    _node->addChild(_root.get());
    _field = std::make_unique<Field>(_stage, _squares, _barricades, true);
    _character = std::make_unique<Character>(GameCalculator::xyToIndex(_stage.startX, _stage.startY));
    _root->addChild(_field->getNode(), 0);
    _root->addChild(_character->getNode(), 1);
    _field->prepareFirstMove();
}

void Simulator::simulate(int page) {
    SimulateScope muted;
    // The replay stands just before the shown page's move, with one counted move fewer than the page
    // number; so the page shown, not the move count, tells whether anything has to change.
    if (page == _page) {
        return;
    }
    if (page < _page) {
        _node->removeChild(_root.get());
        _field.reset();
        _character.reset();
        init();
        _moveCount = 0;
        _nextRow = 0;
    }
    _page = std::max(page, 0);
    if (page < 1) {
        return;
    }
    replay(std::min(page, _stage.perfectCount));
    _character->setCharacterViewDirection(_viewDirection);
}

void Simulator::replay(int target) {
    while (_nextRow < _hints.size()) {
        const auto dir = static_cast<GameDefine::eDIRECTION>(_hints[_nextRow].direction);
        const int s = _character->getNowIndex();
        if (_field->isSlipMove(s, dir) && _moveCount == target - 1) {
            _viewDirection = dir; // the move this page shows, not made yet
            return;
        }
        int c = s;
        if (_field->canMoveTo(s, dir)) {
            bool reached = false;
            c = replaySlide(s, dir, reached);
            if (reached) {
                return; // the apple ends the replay; the seal stays where this move began
            }
        } else {
            // A push from a standstill: never counted, the animals do not move.
            if (_field->isMoveoutEnable(s, dir)) {
                _field->moveend(s, dir, true);
                _field->updateForceEnd(s);
            }
            ++_nextRow;
        }
        _character->setCharacterIndex(c);
    }
}

int Simulator::replaySlide(int s, GameDefine::eDIRECTION dir, bool& reached) {
    bool counted = false;
    bool jumped = false;
    int c = s;
    reached = false;
    while (true) {
        counted = counted || _field->isSlipSquare(c);
        _field->moved(c);
        c = _field->getSlipToIndex(c, dir);
        if (_field->isSquare(c, StageData::GOAL)) {
            reached = true;
            break;
        }
        if (_field->isSquare(c, StageData::JUMP)) {
            c = _field->getJumpIndex(c, dir);
            jumped = true;
            break;
        }
        if (!(_field->isSlipSquare(c) && _field->canMoveTo(c, dir))) {
            break;
        }
    }
    const bool endSquareSlips = _field->isSlipSquare(c);
    // A jump ends the move where the seal lands: play never pushes a stone in front of the landing
    // square, so neither may the replay.
    if (!jumped) {
        _field->moveend(c, dir, endSquareSlips);
    }
    _field->prepareNextMove(c);
    if (counted || endSquareSlips) {
        ++_moveCount;
    }
    _field->updateForceEnd(c);
    ++_nextRow;
    return c;
}
