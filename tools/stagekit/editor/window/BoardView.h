#pragma once
// The board being edited, drawn by the game's own board and seal (Field and Character) on a scene
// of its own, and the optimal solution played on it move by move, tick by tick through the same
// MoveDriver the game controller uses, so it moves exactly as a play would.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "stagekit/StageDef.h"

#include <memory>
#include <string>
#include <vector>

class Field;
class Character;
class MoveDriver;

namespace stagekit::editor {

class BoardView {
public:
    BoardView();
    ~BoardView();
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;

    floe::Scene* scene() const { return mScene.get(); }
    // Builds the board of def at its start (stopping any playback). A board the game code cannot
    // build leaves the view empty, with the reason in error().
    void show(const StageDef& def);
    const std::string& error() const { return mError; }

    // The board square (x, y) under a design point; false off the board.
    bool cellAt(const floe::Vec2& design, int& x, int& y) const;
    // The centre of square (x, y) in design points.
    floe::Vec2 cellCentre(int x, int y) const;

    // Plays the flicks from the start, one each time the board has come to rest.
    void startPlayback(const std::vector<int>& flicks);
    void stopPlayback();
    // One tick of the playback, before the frame is drawn.
    void tick();
    bool playingBack() const { return mPlaying; }
    size_t flicksDone() const { return mNext; }
    size_t flickCount() const { return mFlicks.size(); }
    int count() const;
    bool cleared() const;

private:
    void release();

    floe::RefPtr<floe::Scene> mScene;
    floe::RefPtr<floe::Node> mBoardNode;
    StageDef mDef;
    std::unique_ptr<Field> mField;
    std::unique_ptr<Character> mSeal;
    std::unique_ptr<MoveDriver> mDriver;
    std::string mError;
    std::vector<int> mFlicks;
    size_t mNext = 0;
    bool mPlaying = false;
    bool mMoving = false;
    int mPause = 0; // ticks to wait between moves, so each one can be followed
};

} // namespace stagekit::editor
