/*
 * Builds the move counter and the stage caption under one node and keeps the counter in step with
 * the play. The constructor places every picture, number and label and then calls updateCount,
 * which reads the moves left and chooses between the perfect and the fail picture. clearGame and
 * showPerfectCount each set a flag that updateCount reads, then call it so the change shows. Both
 * flags only ever go from false to true here.
 */
#include "game/UiPuzzle.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "localize/MsgManager.h"
#include "puzzle/MoveCount.h"
#include "ui/NumNode.h"

namespace {

// Points between the stage board's edge and its caption (the dashed border is 12 in).
constexpr float kBoardTextMargin = 26;

const floe::Color4B kBoardTextColor(105, 57, 68, 255);

// Pictures, digits and the font ship with the game: one that cannot be loaded raises
// floe::AssetError where it is loaded.
floe::Sprite* makeSprite(const std::string& path) {
    return floe::Sprite::create(path);
}

NumNode* makeNum(const std::string& prefix, int value, int spacing) {
    return floe::createAutoreleased(new NumNode(), prefix, value, spacing);
}

LocalizeManager::LocalizeLabel* makeLabel(const std::string& text, int size) {
    LocalizeManager::LocalizeLabel* label = LocalizeManager::getInstance().makeLabel(text, size, "");
    label->setTextColor(kBoardTextColor);
    return label;
}

} // namespace

UiPuzzle::UiPuzzle(const Data& data, const MoveCount& moves)
    : _node(floe::Node::create()), _section(data.section), _stage(data.stage), _moves(moves),
      _perfectShown(data.cleared) {
    LocalizeManager& localize = LocalizeManager::getInstance();

    _perfectSprite = makeSprite(
        localize.makeImageFileName("image/game_main/ui/ui_perfect.png", LocalizeManager::UNDECIDED));
    _perfectSprite->setPosition(floe::Vec2(210, 1040));
    _node->addChild(_perfectSprite);

    // Shares its spot with the perfect picture; updateCount shows one and hides the other, so the
    // two must move together.
    _perfectFailSprite = makeSprite("image/game_main/ui/ui_perfect_fail.png");
    _perfectFailSprite->setPosition(floe::Vec2(210, 1040));
    _perfectFailSprite->setVisible(false);
    _node->addChild(_perfectFailSprite);

    _countNum = makeNum("image/game_main/ui/num_game_count_", _stage.moveLimit, -6);
    _countNum->setPosition(floe::Vec2(158, 1005));
    _node->addChild(_countNum);

    _perfectNum = makeNum("image/game_main/ui/num_game_count_perfect_", _stage.perfectCount, 0);
    _perfectNum->setPosition(floe::Vec2(207, 1066));
    _perfectNum->setRotation(-3);
    _perfectNum->setVisible(false);
    _node->addChild(_perfectNum);

    // With a stage already cleared the label is never made and its pointer stays null, hence the
    // check in showPerfectCount.
    if (!_perfectShown) {
        _questionLabel = makeLabel("?", 38);
        _questionLabel->setPosition(floe::Vec2(207, 1066));
        _questionLabel->setRotation(-5);
        _node->addChild(_questionLabel);
    }

    floe::Sprite* board = makeSprite("image/game_main/ui/gaem_stage_board.png");
    board->setPosition(floe::Vec2(400, 996));
    _node->addChild(board);

    MsgManager& msg = MsgManager::getInstance();
    const std::string name = msg.getMsg(_section.nameKey.c_str());
    LocalizeManager::LocalizeLabel* boardText =
        makeLabel(msg.getMsg("game_stage_board", name.c_str(), _stage.stageNo), 36);
    boardText->setPosition(floe::Vec2(400, 1004));
    // A long section name with a two-digit stage would reach the plate's dashed border: such a
    // caption is set a little smaller, keeping a margin inside the border.
    const float room = board->getContentSize().width - 2 * kBoardTextMargin;
    const float width = boardText->getContentSize().width;
    // For example, a plate 300 wide leaves room for 248, so a caption 310 wide is scaled by 0.8.
    // The second test keeps an empty caption from dividing by zero if the plate is narrower than
    // its two margins.
    if (width > room && width > 0) {
        boardText->setScale(room / width);
    }
    _node->addChild(boardText);

    updateCount();
}

UiPuzzle::~UiPuzzle() = default;

void UiPuzzle::clearGame() {
    // Must be set before the update: a clear with exactly 0 perfect moves left would otherwise
    // show the fail picture.
    _gameCleared = true;
    updateCount();
}

void UiPuzzle::showPerfectCount() {
    if (_perfectShown)
        return;
    _perfectShown = true;
    _perfectNum->setVisible(true);
    if (_questionLabel)
        _questionLabel->setVisible(false);
    updateCount();
}

void UiPuzzle::updateCount() {
    _countNum->updateNum(_moves.remaining());
    // Until the perfect count is revealed, the fail picture stays hidden even when that count has
    // been passed.
    if (!_perfectShown)
        return;

    const int remaining = _moves.perfectRemaining();
    // With 1 left the chance is still open; with 0 left it holds only if the stage is cleared; at
    // -1 it is lost either way.
    const bool stillPerfect = remaining > 0 || (remaining == 0 && _gameCleared);
    // The digits are never handed a negative number; they are hidden instead.
    if (stillPerfect)
        _perfectNum->updateNum(remaining);
    _perfectNum->setVisible(stillPerfect);
    _perfectSprite->setVisible(stillPerfect);
    _perfectFailSprite->setVisible(!stillPerfect);
}
