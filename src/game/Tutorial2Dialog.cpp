/*
 * Marks are collected in two sets and become visible only in show, which turns each kind into
 * picture rows and spends one arrow per row. The arrows are a fixed pool, created hidden together
 * with the content, so the content has to be built before show can mark anything. Closing only
 * calls the stored callable, and its owner must clear the marks and hide the dialog.
 */
#include "game/Tutorial2Dialog.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "localize/LocalizeManager.h"
#include "ui/DialogUtil.h"

namespace {
// Rows of the kinds picture, measured from its centre. A crack takes two rows (whole and broken).
std::vector<float> rowsOf(StageData::eSQUARE_TYPE type) {
    // A kind may own several rows, and each one costs an arrow: CRACK gives 118 and 30, ROCK only
    // 320. Kinds without a row here, such as GOAL and NORMAL, get an empty list and no arrow.
    switch (type) {
    case StageData::GROUND:
        return {218};
    case StageData::ROCK:
        return {320};
    case StageData::CRACK:
        return {118, 30};
    case StageData::JUMP:
        return {-150};
    default:
        return {};
    }
}

std::vector<float> rowsOf(StageData::eBARRICADE_TYPE type) {
    switch (type) {
    case StageData::CRAP:
        return {-50};
    case StageData::ANIMAL:
        return {-260};
    default:
        return {};
    }
}
} // namespace

Tutorial2Dialog* Tutorial2Dialog::create(std::function<void()> onClose) {
    auto* dialog = new Tutorial2Dialog();
    dialog->_closeEvent = std::move(onClose);
    return floe::createAutoreleased(dialog);
}

// The sets drop duplicates, so asking twice for the same kind still uses one arrow per row.
void Tutorial2Dialog::setTarget(const std::set<StageData::eSQUARE_TYPE>& squares) {
    _squareTargets.insert(squares.begin(), squares.end());
}

void Tutorial2Dialog::setTarget(const std::set<StageData::eBARRICADE_TYPE>& barricades) {
    _barricadeTargets.insert(barricades.begin(), barricades.end());
}

void Tutorial2Dialog::clearTargets() {
    _squareTargets.clear();
    _barricadeTargets.clear();
}

void Tutorial2Dialog::show() {
    // Everything is hidden first, because an earlier showing may have used more arrows than this
    // one needs.
    for (floe::Sprite* arrow : _arrows)
        arrow->setVisible(false);
    // ROCK, CRACK and ANIMAL together give the four rows 320, 118, 30 and -260, so four arrows
    // show and three stay hidden. The arrows look alike, so it does not matter which one lands on
    // which row.
    std::vector<float> rows;
    for (StageData::eSQUARE_TYPE type : _squareTargets)
        for (float y : rowsOf(type))
            rows.push_back(y);
    for (StageData::eBARRICADE_TYPE type : _barricadeTargets)
        for (float y : rowsOf(type))
            rows.push_back(y);
    // Every kind at once needs seven rows; ids outside the known kinds mark nothing.
    for (size_t i = 0; i < rows.size() && i < _arrows.size(); ++i) {
        // Only the height changes here; the horizontal place was set when the arrow was created. A
        // new row added to rowsOf needs a larger kArrowCount, or the last rows go unmarked when
        // every kind is asked for.
        _arrows[i]->setPositionY(rows[i]);
        _arrows[i]->setVisible(true);
    }
    Dialog::show();
}

Dialog::Area Tutorial2Dialog::getContentAreaNode() {
    floe::Sprite* picture = floe::Sprite::create(LocalizeManager::getInstance().makeImageFileName(
        "image/common/tutorial/tutorial_2.png", LocalizeManager::UNDECIDED));
    if (!picture)
        return {nullptr, floe::Size()};
    const floe::Size size = picture->getContentSize();
    floe::Node* node = floe::Node::create();
    node->addChild(picture);
    for (int i = 0; i < kArrowCount; ++i) {
        floe::Sprite* arrow = floe::Sprite::create("image/common/tutorial/arrow.png");
        if (!arrow)
            return {nullptr, floe::Size()};
        // For a picture 600 wide this gives x = -290, which is 10 points in from its left edge.
        arrow->setPosition(10 - size.width * 0.5f, 0);
        arrow->setVisible(false);
        // The steps of +3, -6 and +3 add up to zero, so the two-second loop never drifts. None of
        // them moves vertically, which leaves the row to show.
        arrow->runAction(floe::RepeatForever::create(floe::Sequence::create(
            floe::MoveBy::create(0.5f, floe::Vec2(3, 0)), floe::MoveBy::create(1.0f, floe::Vec2(-6, 0)),
            floe::MoveBy::create(0.5f, floe::Vec2(3, 0)))));
        node->addChild(arrow);
        _arrows.push_back(arrow);
    }
    return {node, size};
}

Dialog::Area Tutorial2Dialog::getBtnAreaNode() {
    return DialogUtil::getOnlyCloseBtnArea(
        [this] {
            if (_closeEvent)
                _closeEvent();
        },
        LocalizeManager::UNDECIDED);
}
