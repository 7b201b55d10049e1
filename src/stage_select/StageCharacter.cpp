#include "stage_select/StageCharacter.h"

#include "app/RandomUtil.h"
#include "engine/action/Actions.h"
#include "localize/LocalizeManager.h"
#include "localize/MsgManager.h"
#include "stage_select/CharacterBtn.h"
#include "ui/TouchSprite.h"
#include "ui/Util.h"

#include <cmath>

namespace {

// A stroll shorter than this is not worth walking.
constexpr float kMinStrollDistance = 100.0f;
// Where the off-screen walks start and end, beyond either edge.
constexpr float kOffScreenMargin = 100.0f;
// The fraction of a step that still counts as arrived.
constexpr float kArrivalSlack = 0.01f;
// Where the open bubble rests, from the talk spot: beside the guide, not over it, and at the
// guide's head height, so it stays below the apple row and the header and above the labels on
// the ledge (a bubble higher up covered the apples, the completion badge and the header, and
// its corner, with the "Touch Close" note, lay under the right section arrow).
constexpr float kBubbleOffsetX = 200.0f;
constexpr float kBubbleOffsetY = 8.0f;
// The bubble grows from the guide's mouth, this far right of the talk spot.
constexpr float kBubbleStartX = 65.0f;

floe::Vec2 truncated(const floe::Vec2& point) {
    return floe::Vec2(std::trunc(point.x), std::trunc(point.y));
}

} // namespace

bool StageCharacter::init() {
    if (!floe::Node::init())
        return false;
    _btn = CharacterBtn::create();
    if (!_btn)
        return false;
    _btn->setPosition(strollCentre());
    _btn->addClickEvent([this](TouchNode*) {
        if (!_btn->isActing() && _state != TALK)
            _btn->action();
    });
    // It strolls about: a focus on it would wander off with it. A tap still makes it play.
    _btn->focusHint().inFocusOrder = false;
    addChild(_btn);

    _tips = {"tips_game_again", "tips_game_end",         "tips_game_tutorial",
             "tips_game_hint",  "tips_game_hint_ticket", "tips_other_1"};
    makeTalkArea();
    if (!_talkFrame)
        return false;

    if (!_firstMsg.empty()) {
        _talkLabel->setString(_firstMsg);
        _btn->setPosition(_areaMin);
        _isTalkAutoClose = false;
        _count = 0;
        _target = _areaMin;
        _state = GO_TALK;
    }
    return true;
}

void StageCharacter::makeTalkArea() {
    _talkFrame = TouchSprite::create("image/stage_select/character/talk_frame.png", false);
    if (!_talkFrame)
        return;
    _talkFrame->_pushEffect = false;
    _talkFrame->setPosition(_areaMin.x + kBubbleOffsetX, _areaMin.y + kBubbleOffsetY);
    _talkFrame->setVisible(false);
    _talkFrame->addClickEvent([this](TouchNode*) { changeState(IDLE); });
    addChild(_talkFrame);

    const floe::Vec2 bubble = _talkFrame->getPosition();
    const floe::Size bubbleSize = _talkFrame->getSpriteSize();

    _talkLabel = LocalizeManager::getInstance().makeLabel("", 20, "");
    _talkLabel->setColor(floe::Color3B(0, 0, 0));
    _talkLabel->setAnchorPoint(floe::Vec2(0.0f, 0.5f));
    _talkLabel->setPosition(bubble.x - bubbleSize.width / 2 + 30, bubble.y);
    _talkLabel->setVisible(false);
    addChild(_talkLabel);

    _closeLabel = LocalizeManager::getInstance().makeLabel("Touch Close", 10, "");
    _closeLabel->setColor(floe::Color3B(128, 128, 128));
    _closeLabel->setPosition(bubble.x + bubbleSize.width / 2 - 40, bubble.y - bubbleSize.height / 2 + 15);
    _closeLabel->setVisible(false);
    _closeLabel->runAction(floe::RepeatForever::create(floe::Sequence::create(
        floe::FadeIn::create(0.4f), floe::DelayTime::create(0.8f), floe::FadeOut::create(0.4f))));
    addChild(_closeLabel);
}

void StageCharacter::startTalkAction() {
    _btn->actionTalk([this] {
        _btn->changeImage(CharacterBtn::FACE_RIGHT);
        _talkFrame->setScale(0);
        _talkFrame->setVisible(true);
    });
}

void StageCharacter::changeState(eSTATE state) {
    _count = 0;
    // A bubble tapped away while it is still growing goes too, not only an open one.
    if (_state == TALK || _state == GO_TALK)
        closeTalk();
    if (state == GO_TALK)
        _target = _areaMin;
    if (state == IDLE) {
        _waitCount = static_cast<int>(RandomUtil::mt() % 240 + 120);
        _btn->changeImage(CharacterBtn::NORMAL_IMAGE);
    }
    _state = state;
}

bool StageCharacter::move(float speed) {
    const floe::Vec2 position = _btn->getPosition();
    const floe::Vec2 toTarget = _target - position;
    const float distance = std::hypot(toTarget.x, toTarget.y);
    const floe::Vec2 step = distance > 0 ? toTarget * (speed / distance) : floe::Vec2();
    const floe::Vec2 next = position + step;
    const floe::Vec2 rest = _target - next;
    // Arrived once the target is reached or passed. A sliver of a step left over from rounding
    // counts as arrived too, so a walk of d / n points per step takes exactly n steps.
    const float stepLengthSquared = step.x * step.x + step.y * step.y;
    if (step.x * rest.x + step.y * rest.y <= kArrivalSlack * stepLengthSquared) {
        _btn->setPosition(_target);
        return true;
    }
    _btn->setPosition(next);
    return false;
}

void StageCharacter::update() {
    if (_btn->isActing())
        return;
    switch (_state) {
    case IDLE:
        updateIdle();
        break;
    case STROLL:
        if (move(1))
            changeState(IDLE);
        break;
    case MOVE:
        if (move(_moveSpeed)) {
            changeState(IDLE);
            if (_moveEndEvent)
                _moveEndEvent();
        }
        break;
    case GO_TALK:
        updateGoTalk();
        break;
    case TALK:
        updateTalk();
        break;
    }
}

void StageCharacter::updateIdle() {
    _count += 1;
    if (_count < _waitCount)
        return;
    if (RandomUtil::mt() % 10 != 0) {
        const auto x = RandomUtil::mt() % static_cast<unsigned>(std::trunc(_areaMax.x - _areaMin.x));
        const auto y = RandomUtil::mt() % static_cast<unsigned>(std::trunc(_areaMax.y - _areaMin.y));
        const floe::Vec2 target = truncated(_areaMin + floe::Vec2(float(x), float(y)));
        const floe::Vec2 away = target - _btn->getPosition();
        if (std::hypot(away.x, away.y) < kMinStrollDistance)
            return; // too close: draw again on the next step
        _target = target;
        faceTarget();
        _count = 0;
        closeTalk();
        _state = STROLL;
        return;
    }
    const std::string& tip = _tips[RandomUtil::mt() % _tips.size()];
    _talkLabel->setString(MsgManager::getInstance().getMsg(tip.c_str()));
    _isTalkAutoClose = true;
    _count = 0;
    closeTalk();
    _target = _areaMin;
    _state = GO_TALK;
}

void StageCharacter::updateGoTalk() {
    if (truncated(_btn->getPosition()) != truncated(_target)) {
        faceTarget();
        move(1);
        return;
    }
    _count += 1;
    // The bubble grows out of the character's mouth towards its resting place.
    const float k = float(_count) / kBubbleGrowSteps;
    _talkFrame->setVisible(true);
    _talkFrame->setScale(k);
    _talkFrame->setPosition(k * (kBubbleOffsetX - kBubbleStartX) + _areaMin.x + kBubbleStartX,
                            k * kBubbleOffsetY + _areaMin.y);
    if (_count < kBubbleGrowSteps)
        return;
    _talkFrame->setScale(1);
    _talkFrame->setPosition(_areaMin.x + kBubbleOffsetX, _areaMin.y + kBubbleOffsetY);
    _talkLabel->setVisible(true);
    _closeLabel->setVisible(true);
    _count = 0;
    _state = TALK;
    if (_talkStartedEvent)
        _talkStartedEvent();
}

void StageCharacter::updateTalk() {
    _btn->changeImage(CharacterBtn::FACE_RIGHT);
    showTalk();
    if (!_isTalkAutoClose)
        return;
    _count += 1;
    if (_count >= kTipTalkSteps)
        changeState(IDLE);
}

void StageCharacter::moveOut(bool toRight, std::function<void()> done) {
    _moveEndEvent = std::move(done);
    const float midY = (_areaMin.y + _areaMax.y) / 2;
    if (toRight) {
        _target = floe::Vec2(visibleWidth() + kOffScreenMargin, midY);
        _btn->changeImage(CharacterBtn::FACE_RIGHT);
    } else {
        _target = floe::Vec2(-kOffScreenMargin, midY);
        _btn->changeImage(CharacterBtn::FACE_LEFT);
    }
    _moveSpeed = std::fabs(_target.x - _btn->getPositionX()) / kSectionWalkSteps;
    _btn->cancelAction();
    _count = 0;
    closeTalk();
    _state = MOVE;
}

void StageCharacter::moveIn(bool fromRight, std::function<void()> done) {
    _moveEndEvent = std::move(done);
    const float midY = (_areaMin.y + _areaMax.y) / 2;
    _target = strollCentre();
    if (fromRight) {
        _btn->setPosition(visibleWidth() + kOffScreenMargin, midY);
        _btn->changeImage(CharacterBtn::FACE_LEFT);
    } else {
        _btn->setPosition(-kOffScreenMargin, midY);
        _btn->changeImage(CharacterBtn::FACE_RIGHT);
    }
    _moveSpeed = std::fabs(_target.x - _btn->getPositionX()) / kSectionWalkSteps;
    _btn->cancelAction();
    _count = 0;
    closeTalk();
    _state = MOVE;
}

void StageCharacter::shiftArea(float dx) {
    if (dx == 0)
        return;
    const floe::Vec2 by(dx, 0);
    // Only a walk off screen aims outside the stroll area.
    const bool offLeft = _state == MOVE && _target.x < _areaMin.x;
    const bool offRight = _state == MOVE && _target.x > _areaMax.x;
    _areaMin = _areaMin + by;
    _areaMax = _areaMax + by;
    if (offRight)
        _target.x = visibleWidth() + kOffScreenMargin;
    else if (!offLeft)
        _target = _target + by;
    for (floe::Node* node : std::initializer_list<floe::Node*>{_btn, _talkFrame, _talkLabel, _closeLabel})
        if (node)
            node->setPosition(node->getPosition() + by);
}

void StageCharacter::faceTarget() {
    _btn->changeImage(_btn->getPositionX() > _target.x ? CharacterBtn::FACE_LEFT : CharacterBtn::FACE_RIGHT);
}

void StageCharacter::closeTalk() {
    _talkFrame->setVisible(false);
    _talkLabel->setVisible(false);
    _closeLabel->setVisible(false);
}

void StageCharacter::showTalk() {
    _talkFrame->setVisible(true);
    _talkLabel->setVisible(true);
    _closeLabel->setVisible(true);
}

float StageCharacter::visibleWidth() const {
    return Util::getDisplayVisibleSize().width;
}

floe::Vec2 StageCharacter::strollCentre() const {
    return (_areaMin + _areaMax) * 0.5f;
}
