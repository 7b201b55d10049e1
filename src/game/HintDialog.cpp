#include "game/HintDialog.h"

#include "engine/action/Actions.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "game/DialogLabel.h"
#include "localize/MsgManager.h"
#include "puzzle/Field.h"
#include "puzzle/Simulator.h"
#include "ui/DialogUtil.h"
#include "ui/TouchSprite.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr float kBoardScale = 0.7f;
constexpr float kBoardY = -295.0f;
// Where a board rests, and where the board of the other page waits off the window on each side.
constexpr float kShownX = -225.0f;
constexpr float kRightX = 375.0f;
constexpr float kLeftX = -825.0f;
// A slide overshoots its end by this much and settles back.
constexpr float kOvershoot = 15.0f;
constexpr float kSlideDuration = 0.3f;
constexpr float kSettleDuration = 0.05f;

constexpr float kArrowY = -335.0f;
const char* const kArrowPicture = "image/common/dialog/btn_arrow.png";

// The window the boards slide through: 550 x 710 less the room of the texts below it, and no wider
// than the resting board's frame picture. Past the frame lies the play's background, whose pines
// for wide screens the window would show cut in half at its sides. The window stays a little inside
// the frame, as the frame's outermost pixels blend with what lies under them.
floe::Rect windowArea(const floe::Rect& frame) {
    constexpr float kInside = 2.0f;
    float left = -275.0f, bottom = -210.0f, right = 275.0f, top = 365.0f;
    if (frame.size.width > 0 && frame.size.height > 0) {
        left = std::max(left, kShownX + kBoardScale * frame.getMinX() + kInside);
        right = std::min(right, kShownX + kBoardScale * frame.getMaxX() - kInside);
        bottom = std::max(bottom, kBoardY + kBoardScale * frame.getMinY() + kInside);
        top = std::min(top, kBoardY + kBoardScale * frame.getMaxY() - kInside);
    }
    return floe::Rect(left, bottom, right - left, top - bottom);
}

std::string pageText(int page, int pageCount) {
    char text[32];
    std::snprintf(text, sizeof text, "%d / %d", page, pageCount);
    return text;
}

floe::Sequence* slide(float to, float settle, floe::FiniteTimeAction* then = nullptr) {
    auto* first = floe::MoveTo::create(kSlideDuration, floe::Vec2(to, kBoardY));
    auto* second = floe::MoveTo::create(kSettleDuration, floe::Vec2(settle, kBoardY));
    if (then)
        return floe::Sequence::create(first, second, then);
    return floe::Sequence::create(first, second);
}
} // namespace

HintDialog* HintDialog::create(Simulator* odd, Simulator* even, int pageCount,
                               std::function<void()> onClose) {
    auto* dialog = new HintDialog();
    dialog->_oddSimulator = odd;
    dialog->_evenSimulator = even;
    dialog->_pageCount = pageCount;
    dialog->_closeEvent = std::move(onClose);
    dialog->_page = 1;
    dialog->_busy = false;
    return floe::createAutoreleased(dialog);
}

HintDialog::~HintDialog() {
    delete _oddSimulator;
    delete _evenSimulator;
}

Simulator* HintDialog::simulatorOf(int page) const {
    return page % 2 == 1 ? _oddSimulator : _evenSimulator;
}

Dialog::Area HintDialog::getContentAreaNode() {
    floe::Node* node = floe::Node::create();

    auto* window = floe::ClippingRectangleNode::create(windowArea(_oddSimulator->getField().getFrameArea()));
    window->setScale(0.9f);
    node->addChild(window);
    const float holderX[2] = {kShownX, kRightX};
    Simulator* simulators[2] = {_oddSimulator, _evenSimulator};
    for (int i = 0; i < 2; ++i) {
        _boardHolders[i] = floe::Node::create();
        _boardHolders[i]->setScale(kBoardScale);
        _boardHolders[i]->setPosition(holderX[i], kBoardY);
        _boardHolders[i]->addChild(simulators[i]->getNode());
        window->addChild(_boardHolders[i]);
    }

    MsgManager& msg = MsgManager::getInstance();
    auto* explain = DialogLabel::make(msg.getMsg("hint_explain"), 26, floe::Color4B(91, 79, 61, 255));
    explain->setPosition(0, -230);
    node->addChild(explain);
    _directionLabel = DialogLabel::make("", 46, floe::Color4B(255, 127, 0, 255));
    _directionLabel->setPosition(0, -270);
    node->addChild(_directionLabel);
    _pageLabel = DialogLabel::make(pageText(1, _pageCount), 36, floe::Color4B(0, 0, 0, 255));
    _pageLabel->setPosition(0, kArrowY);
    node->addChild(_pageLabel);

    _leftArrow = TouchSprite::create(kArrowPicture, "");
    _rightArrow = TouchSprite::create(kArrowPicture, "");
    if (!_leftArrow || !_rightArrow)
        return {nullptr, floe::Size()};
    _leftArrow->setRotation(180);
    _leftArrow->setPosition(-200, kArrowY);
    _leftArrow->setVisible(false);
    _leftArrow->addClickEvent([this](TouchNode*) { movePage(false); });
    node->addChild(_leftArrow);
    _rightArrow->setPosition(200, kArrowY);
    _rightArrow->setVisible(_page < _pageCount);
    _rightArrow->addClickEvent([this](TouchNode*) { movePage(true); });
    // The keys' focus starts on paging on; the shoulder buttons page either way from anywhere.
    _rightArrow->focusHint().rank = 2;
    _rightArrow->focusHint().shortcuts = {floe::KeyCode::SHOULDER_RIGHT};
    _leftArrow->focusHint().shortcuts = {floe::KeyCode::SHOULDER_LEFT};
    node->addChild(_rightArrow);

    _oddSimulator->simulate(1);
    makeHintLabel(_oddSimulator->getViewDirection());
    return {node, floe::Size(550, 710)};
}

Dialog::Area HintDialog::getBtnAreaNode() {
    return DialogUtil::getOnlyCloseBtnArea(
        [this] {
            // The close callable may drop the last hold on this dialog.
            floe::RefPtr<HintDialog> keepAlive(this);
            auto closed = _closeEvent;
            if (closed)
                closed();
        },
        LocalizeManager::UNDECIDED);
}

void HintDialog::makeHintLabel(GameDefine::eDIRECTION d) {
    const char* word = nullptr;
    switch (d) {
    case GameDefine::UP:
        word = "hint_up";
        break;
    case GameDefine::DOWN:
        word = "hint_down";
        break;
    case GameDefine::RIGHT:
        word = "hint_right";
        break;
    case GameDefine::LEFT:
        word = "hint_left";
        break;
    default:
        return; // no move found for this page: keep what the label says
    }
    MsgManager& msg = MsgManager::getInstance();
    const std::string text = msg.getMsg(word);
    _directionLabel->setString(msg.getMsg("hint_msg", text.c_str()));
}

void HintDialog::movePage(bool forward) {
    if (_busy)
        return;
    const int page = _page + (forward ? 1 : -1);
    if (page < 1 || page > _pageCount)
        return;
    _busy = true;
    _page = page;
    const int in = page % 2 == 1 ? 0 : 1;
    floe::Node* incoming = _boardHolders[in];
    floe::Node* outgoing = _boardHolders[1 - in];
    simulatorOf(page)->simulate(page);

    auto* shown = floe::CallFunc::create([this] { onPageShown(); });
    if (forward) {
        incoming->setPosition(kRightX, kBoardY);
        incoming->runAction(slide(kShownX - kOvershoot, kShownX, shown));
        outgoing->runAction(slide(kLeftX - kOvershoot, kLeftX));
    } else {
        incoming->setPosition(kLeftX, kBoardY);
        incoming->runAction(slide(kShownX + kOvershoot, kShownX, shown));
        outgoing->runAction(slide(kRightX + kOvershoot, kRightX));
    }
}

void HintDialog::onPageShown() {
    _busy = false;
    makeHintLabel(simulatorOf(_page)->getViewDirection());
    _pageLabel->setString(pageText(_page, _pageCount));
    _leftArrow->setVisible(_page > 1);
    _rightArrow->setVisible(_page < _pageCount);
}
