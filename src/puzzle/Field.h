#pragma once
// The board of one stage: its squares and barricades, its pictures, and every rule of movement the
// game controller and the hint replay ask about. The seal is not part of the board; callers pass the
// seal's square index wherever a rule needs it.

#include "data/StageData.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "puzzle/GameDefine.h"

#include <vector>

namespace floe {
class Node;
}
class Square;
class Barricade;

class Field {
public:
    // Z-orders inside the board node.
    static constexpr int Z_BACKGROUND = 0;
    static constexpr int Z_GROUND = 4;
    static constexpr int Z_FRAME = 5;
    static constexpr int Z_BANNER = 6;
    static int squareZOrder(int row) { return 50 - 2 * row; }
    static int barricadeZOrder(int row) { return 51 - 2 * row; }

    // GameCalculator::mData must already hold the stage's size. hintView: the board of a hint replay
    // (always framed), not the board of a play. Throws std::out_of_range for a width outside 4-8 and
    // floe::AssetError naming the picture or sheet of the board that cannot be loaded.
    Field(StageData::Stage& stage, const std::vector<StageData::StageSquare>& squares,
          const std::vector<StageData::StageBarricade>& barricades, bool hintView);
    virtual ~Field();
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    // The node holding every picture of the board; the owner adds it to its scene.
    floe::Node* getNode() const { return _node.get(); }
    // The part of the board node the frame picture covers (snow, rim and decorations), or an empty
    // rectangle while the board shows none (8 columns on a display without room for that frame).
    floe::Rect getFrameArea() const;
    const StageData::Stage& getStage() const { return _stage; }
    Square* getSquare(int index) const { return _squares.at(index).get(); }
    Barricade* getBarricade(int index) const { return _barricades.at(index).get(); }

    // --- queries -----------------------------------------------------------------------------
    // The neighbour of index in dir; -1 off the board, for a non-direction or at the edge.
    int getSlipToIndex(int index, GameDefine::eDIRECTION dir) const;
    // The centre of that neighbour; throws std::out_of_range when there is none.
    floe::Vec2 getSlipToPosition(int index, GameDefine::eDIRECTION dir) const;
    // The seal may slide into the neighbour: it exists, and its square and barricade allow entry.
    bool canMoveTo(int index, GameDefine::eDIRECTION dir) const;
    // A stone stands on the neighbour and may be pushed one square further in dir.
    bool isMoveoutEnable(int index, GameDefine::eDIRECTION dir) const;
    // Some direction allows a slide or a push.
    bool canMoveAny(int index) const;
    bool isStop(int index) const;
    // Not ground: passing over it makes a move count.
    bool isSlipSquare(int index) const;
    bool isSquare(int index, StageData::eSQUARE_TYPE type) const;
    // The kind the square was built as (a broken crack is still CRACK).
    StageData::eSQUARE_TYPE getSquareType(int index) const;
    // A slide into the neighbour is possible and the start or the neighbour is slippery.
    bool isSlipMove(int index, GameDefine::eDIRECTION dir) const;
    // The touch lies in the play area of the screen.
    bool isInField(const floe::Vec2& touch) const;
    // Where a jump from the pad at index lands: the nearest enterable free square in dir, or the pad
    // itself when there is none before the edge.
    int getJumpIndex(int index, GameDefine::eDIRECTION dir) const;

    // --- the board's side of a move -------------------------------------------------------------
    // The seal leaves the square (a crack breaks).
    void moved(int index);
    // The seal enters the square (a jump pad stands by).
    void moveIn(int index, int previousIndex);
    // The seal is thrown from the pad at index.
    void jump(int targetIndex, int index);
    // The seal has stopped at index facing dir (or pushes from a standstill): a stone in front is
    // pushed when slipping is true and the square beyond accepts it.
    void moveend(int index, GameDefine::eDIRECTION dir, bool slipping);

    // --- time and the animals -------------------------------------------------------------------
    // Once per frame: updates every square and barricade; ends the effect phase when the last
    // animation ends (or right away after a move that started none).
    void update(int charIndex);
    bool isEffect() const;
    // Gives every animal the point it will walk to first. Nothing moves.
    void prepareFirstMove();
    // After the seal has come to rest from a slide: every animal tries to walk one square.
    void prepareNextMove(int charIndex);
    // The effect phase has ended: every blocked animal turns.
    void updateEffectEnd(int charIndex);
    // Ends every running animation at once, then updateEffectEnd.
    void updateForceEnd(int charIndex);

    bool isFinishing() const { return _finishing; }

private:
    void addPicture(const char* file, const floe::Vec2& position, int z, const floe::Vec2* anchor = nullptr);
    // The square and what stands on it both let the seal, a jump landing or an animal in.
    bool isEnterable(int index) const;
    // The square an animal at index wants to walk into (-1 for none).
    int animalStepTarget(int index) const;
    bool isFreeForAnimal(int target, int charIndex) const;
    bool isAnimal(int index) const;
    void walkAnimal(int from, int to);

    floe::RefPtr<floe::Node> _node;
    // Holds the frame and edge pictures at Z_FRAME; kept by _node.
    floe::Node* _frameHolder = nullptr;
    StageData::Stage _stage;
    std::vector<floe::RefPtr<Square>> _squares;
    std::vector<floe::RefPtr<Barricade>> _barricades;
    bool _finishing = false;
};
