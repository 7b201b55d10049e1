#include "puzzle/Field.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "localize/LocalizeManager.h"
#include "puzzle/Barricade.h"
#include "puzzle/BarricadeFactory.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/Square.h"
#include "puzzle/SquareFactory.h"
#include "ui/LayoutNode.h"
#include "ui/Util.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* const FIELD_OBJECT_SHEET = "image/game_main/field_object/field_object.plist";

// The frame picture among the frame holder's children (the 8 x 8 edges carry no tag).
constexpr int kFrameTag = 1;

floe::Sprite* makePicture(const char* file, const floe::Vec2& position) {
    floe::Sprite* sprite = floe::Sprite::create(file);
    sprite->setPosition(position);
    return sprite;
}

// The frame and edge pictures of a board of the given size for the current visible width. The
// 8-column frame is wider than the design space: it only fits a display reaching more than 10 units
// past x = 640 (or the scaled-down hint view). Throws std::out_of_range for a width outside 4-8.
std::vector<floe::RefPtr<floe::Sprite>> framePictures(int columns, int rows, bool hintView) {
    std::vector<floe::RefPtr<floe::Sprite>> pictures;
    auto frame = [&](const char* file, float y) {
        pictures.emplace_back(makePicture(file, {320.0f, y}));
        pictures.back()->setTag(kFrameTag);
    };
    switch (columns) {
    case 4:
    case 5:
        frame("image/game_main/background/bg_top_4x4.png", 532.0f);
        break;
    case 6:
    case 7:
        frame("image/game_main/background/bg_top_6x6.png", 534.0f);
        break;
    case 8:
        if (Util::getDisplayVisibleSize().width - 640.0f > 10.0f || hintView) {
            frame("image/game_main/background/bg_top_8x8.png", 532.0f);
        }
        if (rows == 8) {
            pictures.emplace_back(
                makePicture("image/game_main/background/bg_top_edge_8x8.png", {320.0f, 900.0f}));
            pictures.emplace_back(
                makePicture("image/game_main/background/bg_top_edge_8x8.png", {320.0f, 167.0f}));
        }
        break;
    default:
        throw std::out_of_range("board width " + std::to_string(columns) +
                                " is not supported (4 to 8 columns)");
    }
    return pictures;
}

bool isOnBoard(int x, int y) {
    return x >= 0 && x < GameCalculator::width() && y >= 0 && y < GameCalculator::height();
}

} // namespace

Field::Field(StageData::Stage& stage, const std::vector<StageData::StageSquare>& squares,
             const std::vector<StageData::StageBarricade>& barricades, bool hintView)
    : _node(floe::Node::create()), _stage(stage) {
    addPicture("image/game_main/background/bg_stage.png", {320.0f, 533.0f}, Z_BACKGROUND);
    // Chosen again whenever the visible width changes (a resized window, fullscreen), so a play
    // carried to another width shows the frame a play started there would. The board's size is
    // taken now: the holder may outlive this board, and GameCalculator may by then hold another.
    LayoutNode* frameHolder = LayoutNode::create(
        [columns = GameCalculator::width(), rows = GameCalculator::height(), hintView](LayoutNode* holder) {
            // Every picture is loaded before the old ones go: one that cannot be loaded raises
            // floe::AssetError and leaves the frame as it was.
            const auto pictures = framePictures(columns, rows, hintView);
            holder->removeAllChildren();
            for (const auto& picture : pictures) {
                holder->addChild(picture.get());
            }
        });
    _node->addChild(frameHolder, Z_FRAME);
    _frameHolder = frameHolder;
    const floe::Vec2 topAnchor(0.5f, 1.0f);
    addPicture(LocalizeManager::getInstance()
                   .makeImageFileName("image/game_main/background/bg_top.png", LocalizeManager::UNDECIDED)
                   .c_str(),
               {320.0f, 1136.0f}, Z_BANNER, &topAnchor);
    const floe::Vec2 bottomAnchor(0.5f, 0.0f);
    addPicture("image/game_main/background/bg_bottom.png", {320.0f, 0.0f}, Z_BANNER, &bottomAnchor);

    // The squares and barricades take their pictures from this sheet: without it the board cannot
    // be drawn, and the engine raises floe::AssetError naming the file that failed.
    floe::SpriteFrameCache::getInstance().requireSpriteFramesWithFile(FIELD_OBJECT_SHEET);

    const int width = GameCalculator::width();
    const int height = GameCalculator::height();
    _squares.assign(static_cast<size_t>(width * height), nullptr);
    _barricades.assign(static_cast<size_t>(width * height), nullptr);

    // Rows off the board are a data error; they are skipped rather than written
    // into another cell.
    for (const auto& row : squares) {
        if (isOnBoard(row.x, row.y)) {
            _squares[GameCalculator::xyToIndex(row.x, row.y)] =
                SquareFactory::make(static_cast<StageData::eSQUARE_TYPE>(row.type));
        }
    }
    for (const auto& row : barricades) {
        if (isOnBoard(row.x, row.y)) {
            _barricades[GameCalculator::xyToIndex(row.x, row.y)] =
                BarricadeFactory::make(static_cast<StageData::eBARRICADE_TYPE>(row.type), row.param);
        }
    }

    // Back rows first, so that equal z-orders still draw front rows last.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) {
            const int i = GameCalculator::xyToIndex(x, y);
            const floe::Vec2 centre = GameCalculator::indexToPosition(i);
            if (!_squares[i]) {
                _squares[i] = SquareFactory::make();
            }
            _squares[i]->setPosition(centre);
            _node->addChild(_squares[i].get(), squareZOrder(y));
            if (_squares[i]->isType(StageData::GROUND)) {
                _node->reorderChild(_squares[i].get(), Z_GROUND);
            }
            if (!_barricades[i]) {
                _barricades[i] = BarricadeFactory::make();
            }
            _barricades[i]->setPosition(centre);
            _node->addChild(_barricades[i].get(), barricadeZOrder(y));
        }
    }
}

// The animals' walking pictures run endless animations, which hold their nodes; a board that goes
// without its node ever leaving a scene (a hint replay never shown, a tool's board) must end them,
// or they would live and be stepped for the rest of the process.
Field::~Field() {
    _node->cleanup();
}

void Field::addPicture(const char* file, const floe::Vec2& position, int z, const floe::Vec2* anchor) {
    floe::Sprite* sprite = floe::Sprite::create(file);
    if (anchor != nullptr) {
        sprite->setAnchorPoint(*anchor);
    }
    sprite->setPosition(position);
    _node->addChild(sprite, z);
}

floe::Rect Field::getFrameArea() const {
    const floe::Node* frame = _frameHolder->getChildByTag(kFrameTag);
    return frame ? frame->getBoundingBox() : floe::Rect();
}

// --- queries

int Field::getSlipToIndex(int index, GameDefine::eDIRECTION dir) const {
    return GameCalculator::neighborIndex(index, dir);
}

floe::Vec2 Field::getSlipToPosition(int index, GameDefine::eDIRECTION dir) const {
    const int next = getSlipToIndex(index, dir);
    if (next < 0) {
        throw std::out_of_range("square " + std::to_string(index) + " has no neighbour in direction " +
                                std::to_string(static_cast<int>(dir)));
    }
    return GameCalculator::indexToPosition(next);
}

// Reads the arrays unchecked, so callers must rule out -1 first.
bool Field::isEnterable(int index) const {
    return _squares[index]->canSlipTo() && _barricades[index]->canSlipTo();
}

bool Field::canMoveTo(int index, GameDefine::eDIRECTION dir) const {
    const int next = getSlipToIndex(index, dir);
    return next >= 0 && isEnterable(next);
}

// Looks two cells ahead. In a board 4 wide, a seal on 5 facing right with a stone on 6 needs cell
// 7 to hold no barricade and its square to accept one. With the stone on 7 there is no cell
// beyond, and the answer is false.
bool Field::isMoveoutEnable(int index, GameDefine::eDIRECTION dir) const {
    const int stone = getSlipToIndex(index, dir);
    if (stone < 0 || !_barricades[stone]->isType(StageData::CRAP)) {
        return false;
    }
    const int beyond = getSlipToIndex(stone, dir);
    return beyond >= 0 && _barricades[beyond]->isType(StageData::EMPTY) &&
           _squares[beyond]->isEnableBarricadeOn();
}

bool Field::canMoveAny(int index) const {
    for (int d = GameDefine::UP; d <= GameDefine::LEFT; ++d) {
        const auto dir = static_cast<GameDefine::eDIRECTION>(d);
        // The push is asked separately because a stone refuses entry, so canMoveTo() alone would
        // call a seal beside a pushable stone stuck.
        if (isMoveoutEnable(index, dir) || canMoveTo(index, dir)) {
            return true;
        }
    }
    return false;
}

bool Field::isStop(int index) const {
    return getSquare(index)->isStop() || getBarricade(index)->isStop();
}

bool Field::isSlipSquare(int index) const {
    // Tests the kind, not the present state: a broken crack still counts here although
    // isSlipingSquare() denies it.
    return !getSquare(index)->isType(StageData::GROUND);
}

bool Field::isSquare(int index, StageData::eSQUARE_TYPE type) const {
    return getSquare(index)->isType(type);
}

StageData::eSQUARE_TYPE Field::getSquareType(int index) const {
    const Square* square = getSquare(index);
    // NORMAL is left out of the search and serves as the answer when no other kind matches.
    for (int t = StageData::GOAL; t < StageData::NORMAL; ++t) {
        if (square->isType(static_cast<StageData::eSQUARE_TYPE>(t))) {
            return static_cast<StageData::eSQUARE_TYPE>(t);
        }
    }
    return StageData::NORMAL;
}

bool Field::isSlipMove(int index, GameDefine::eDIRECTION dir) const {
    // canMoveTo holds only for a square on the board with a neighbour.
    return canMoveTo(index, dir) &&
           (_squares[index]->isSlipingSquare() || _squares[getSlipToIndex(index, dir)]->isSlipingSquare());
}

bool Field::isInField(const floe::Vec2& touch) const {
    return touch.x >= 0.0f && touch.x <= Util::getDisplayVisibleSize().width && touch.y >= 100.0f &&
           touch.y <= 950.0f;
}

// Blocked cells are flown over, not treated as walls: with a hole on 2 and a stone on 3, a jump
// right from 1 lands on 4 if that is free. A result equal to index means there is nowhere to land.
int Field::getJumpIndex(int index, GameDefine::eDIRECTION dir) const {
    // The seal's own square is the pad, so it is never tested.
    for (int c = getSlipToIndex(index, dir); c >= 0; c = getSlipToIndex(c, dir)) {
        if (isEnterable(c)) {
            return c;
        }
    }
    return index;
}

// --- actions

void Field::moved(int index) {
    getSquare(index)->slipped();
}

// The pad is told to change state without being told which one, here and again in jump(), so a
// skipped or repeated call can leave it out of step.
void Field::moveIn(int index, int) {
    Square* square = getSquare(index);
    if (square->isType(StageData::JUMP)) {
        square->changeState();
    }
}

// The second argument is the pad; the landing square is not touched.
void Field::jump(int, int index) {
    Square* square = getSquare(index);
    if (square->isType(StageData::JUMP)) {
        square->changeState();
    }
}

void Field::moveend(int index, GameDefine::eDIRECTION dir, bool slipping) {
    // A seal that stopped on ground does not push.
    if (!slipping || !isMoveoutEnable(index, dir)) {
        return;
    }
    const int stone = getSlipToIndex(index, dir);
    const int beyond = getSlipToIndex(stone, dir);
    // The stone only starts rolling here, but the array below already lists it in its new cell, so
    // rules asked during the roll see the finished push.
    _barricades[stone]->move(GameCalculator::indexToPosition(beyond));
    // The empty barricade beyond must leave the node before its array entry is overwritten, or it
    // would stay a child that no cell refers to.
    _node->removeChild(_barricades[beyond].get());
    _barricades[beyond] = _barricades[stone];

    // Until this placeholder takes over the old cell, both entries hold the same stone, which
    // would then be updated twice per frame. Its row comes from the index: cell 6 in a board 4
    // wide is row 1, z-order 49.
    Barricade* placeholder = BarricadeFactory::make();
    placeholder->setPosition(GameCalculator::indexToPosition(stone));
    _node->addChild(placeholder, barricadeZOrder(stone / GameCalculator::width()));
    _barricades[stone] = placeholder;

    // The stone leaves its square as a seal would, so a crack under it breaks.
    _squares[stone]->slipped();
}
