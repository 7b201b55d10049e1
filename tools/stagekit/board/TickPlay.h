#pragma once
// Plays a stage on the real board and seal (Field and Character), tick by tick, making exactly the
// calls the game controller makes: the same slide steps, jumps, bounces, stone pushes, animal passes,
// move counting, and the same clear and failure rules (the move limit, a seal that cannot move).
// A flick waits until the seal rests and nothing on the board moves, as a player's next touch must.
// One engine frame of 1/60 s follows every tick. The toolkit's checks and the puzzle tests both
// play through here, so what they hold the model and the replay to is one and the same play.

#include "data/StageData.h"

#include <memory>
#include <string>
#include <vector>

namespace floe {
class Node;
}
class Field;
class Character;
class MoveDriver;

namespace stagekit {

class TickPlay {
public:
    enum class Result { Playing, Cleared, Failed };

    // GameCalculator::mData is set from the stage. The board and the seal are added to parent.
    TickPlay(StageData::Stage stage, const std::vector<StageData::StageSquare>& squares,
             const std::vector<StageData::StageBarricade>& barricades, floe::Node* parent);
    // Any stage given as rows: `stage`, `squares` and `barricades`.
    template <class Rows>
    TickPlay(const Rows& rows, floe::Node* parent)
        : TickPlay(rows.stage, rows.squares, rows.barricades, parent) {}
    ~TickPlay();
    TickPlay(const TickPlay&) = delete;
    TickPlay& operator=(const TickPlay&) = delete;

    // One flick, then ticks until everything rests, also after a flick that decides the stage (the
    // board is compared settled). False (nothing done) once the stage is decided. Throws
    // std::runtime_error when the board never comes to rest.
    bool play(int dir);

    int count() const;
    Result result() const;
    bool cleared() const { return result() == Result::Cleared; }
    int sealIndex() const;
    const Field& field() const { return *mField; }
    const Character& seal() const { return *mSeal; }
    // The real board in the model's text form (see Board::describe).
    std::string describe() const;

private:
    std::unique_ptr<Field> mField;
    std::unique_ptr<Character> mSeal;
    std::unique_ptr<MoveDriver> mDriver;
};

// Any real board (a play's or a hint replay's) as text, top row first: per square its letter (see
// BoardLetters.h; a broken crack 'h') and what stands on it ('.', 'o', an animal's facing), with
// '@' in place of nothing where the seal is ('!' when something stands there too).
std::string describeField(const Field& field, int sealIndex);

} // namespace stagekit
