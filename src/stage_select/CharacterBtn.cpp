/*
 * Keeps four looping pictures as children and lets their visibility be the state: the shown
 * picture is found by asking the sprites, and no separate field records it. A stunt is one tagged
 * sequence that runs on whichever picture shows when it starts, so the picture has to be chosen
 * before the stunt. The same tag tells whether the character is acting and lets a running stunt be
 * stopped while the frame loops go on.
 */
#include "stage_select/CharacterBtn.h"

#include "app/RandomUtil.h"
#include "engine/action/Actions.h"
#include "engine/scene/SpriteFrameCache.h"

#include <cstdio>
#include <vector>

namespace {

// A sheet and the two frames of its loop; the rows of the table below stand in the order of
// eIMAGE_TYPE, because init uses the type as the index.
struct ImageSource {
    const char* sheet;
    const char* firstFrame;
    const char* secondFrame;
};

// The still picture loops the first standing frame with itself, so it never blinks.
constexpr ImageSource kImageSources[CharacterBtn::kImageCount] = {
    {"image/stage_select/character/stage_character_normal.plist", "stage_character_normal_1.png",
     "stage_character_normal_1.png"},
    {"image/stage_select/character/stage_character_normal.plist", "stage_character_normal_1.png",
     "stage_character_normal_2.png"},
    {"image/stage_select/character/stage_character_2.plist", "stage_character_2_1.png",
     "stage_character_2_2.png"},
    {"image/stage_select/character/stage_character_3.plist", "stage_character_3_1.png",
     "stage_character_3_2.png"},
};

constexpr float kFrameSeconds = 0.6f;

// A sheet or frame that cannot be loaded raises floe::AssetError naming it.
floe::Sprite* makeLoopingImage(const ImageSource& source) {
    auto& cache = floe::SpriteFrameCache::getInstance();
    cache.requireSpriteFramesWithFile(source.sheet);
    floe::SpriteFrame* first = cache.requireSpriteFrame(source.firstFrame);
    floe::SpriteFrame* second = cache.requireSpriteFrame(source.secondFrame);
    auto* animation = floe::Animation::create({first, second}, kFrameSeconds);
    auto* sprite = floe::Sprite::createWithSpriteFrame(first);
    auto* loop = floe::RepeatForever::create(floe::Animate::create(animation));
    // A tag of its own keeps the loop running when cancelAction stops a stunt by the other tag.
    loop->setTag(CharacterBtn::kLoopActionTag);
    sprite->runAction(loop);
    return sprite;
}

// A stunt's sequence with its optional final action.
floe::Sequence* withDone(std::vector<floe::FiniteTimeAction*> steps, floe::FiniteTimeAction* done) {
    // The final action goes last, so it runs once the stunt's own steps are over; a null one
    // leaves the sequence as it is.
    if (done)
        steps.push_back(done);
    return floe::Sequence::create(steps);
}

} // namespace

CharacterBtn* CharacterBtn::create() {
    return floe::createAutoreleased(new CharacterBtn());
}

bool CharacterBtn::init() {
    for (int type = 0; type < kImageCount; ++type) {
        _images[type] = makeLoopingImage(kImageSources[type]);
        if (!_images[type]) {
            std::fprintf(stderr, "CharacterBtn: cannot make picture %d from '%s'\n", type,
                         kImageSources[type].sheet);
            return false;
        }
        addChild(_images[type]);
    }
    changeImage(NORMAL_IMAGE);

    // The touch area takes its size and anchor from the standing picture, which is why the
    // pictures are made before the TouchLayer part is set up.
    floe::Sprite* standing = _images[NORMAL_IMAGE];
    if (!TouchLayer::init(standing->getBoundingBox().size, standing->getAnchorPoint(), false))
        return false;
    _clickSound = false;
    return true;
}

// Shows the one picture whose index equals the type and hides the rest; a type outside 0 to 3
// hides all four.
void CharacterBtn::changeImage(eIMAGE_TYPE type) {
    for (int i = 0; i < kImageCount; ++i)
        _images[i]->setVisible(i == type);
}

int CharacterBtn::getVisibleType() const {
    for (int i = 0; i < kImageCount; ++i) {
        if (_images[i]->isVisible())
            return i;
    }
    return kImageCount;
}

floe::Sprite* CharacterBtn::getVisibleSprite() const {
    const int type = getVisibleType();
    return type < kImageCount ? _images[type] : nullptr;
}

// Looks at the shown picture alone, so switching pictures in the middle of a stunt makes this
// false although the hidden sprite may still be moving.
bool CharacterBtn::isActing() const {
    floe::Sprite* sprite = getVisibleSprite();
    return sprite && sprite->getActionByTag(kStuntActionTag) != nullptr;
}

void CharacterBtn::action() {
    // Must be read before STILL goes up, or the restore would bring back STILL. With no picture
    // showing it holds 4, which the restore checks for and then leaves STILL in place.
    const auto before = static_cast<eIMAGE_TYPE>(getVisibleType());
    changeImage(STILL);
    auto* restore = floe::CallFunc::create([this, before] {
        if (before < kImageCount)
            changeImage(before);
    });
    switch (RandomUtil::mt() % 4) {
    case 0:
        trembleAction(restore);
        break;
    case 1:
        rollAction(restore);
        break;
    case 2:
        jumpAction(restore);
        break;
    default:
        jumpBigAction(restore);
        break;
    }
}

void CharacterBtn::actionTalk(std::function<void()> done) {
    changeImage(STILL);
    floe::Sprite* sprite = _images[STILL];
    // Each hop lands on this absolute point, so the picture has to be at rest when the greeting
    // starts.
    const floe::Vec2 home = sprite->getPosition();
    std::vector<floe::FiniteTimeAction*> hops;
    for (int i = 0; i < 3; ++i)
        hops.push_back(floe::JumpTo::create(0.3f, home, 60, 1));
    hops.push_back(floe::CallFunc::create([done = std::move(done)] {
        if (done)
            done();
    }));
    runStunt(floe::Sequence::create(hops));
}

void CharacterBtn::cancelAction() {
    // All four are reset, since the picture may have been switched after the stunt began. The
    // centre anchor matters for a big jump cut short, whose own step back to it is dropped with
    // the rest.
    for (floe::Sprite* sprite : _images) {
        sprite->stopActionByTag(kStuntActionTag);
        sprite->setAnchorPoint(floe::Vec2(0.5f, 0.5f));
        sprite->setPosition(0, 0);
        sprite->setRotation(0);
        sprite->setScale(1.0f);
    }
}

void CharacterBtn::trembleAction(floe::FiniteTimeAction* done) {
    // The shifts add up to zero (10 - 20 + 20 - 20 + 10), so the picture ends where it began.
    runStunt(withDone(
        {floe::MoveBy::create(0.1f, floe::Vec2(10, 0)), floe::MoveBy::create(0.1f, floe::Vec2(-20, 0)),
         floe::MoveBy::create(0.1f, floe::Vec2(20, 0)), floe::MoveBy::create(0.1f, floe::Vec2(-20, 0)),
         floe::MoveBy::create(0.1f, floe::Vec2(10, 0))},
        done));
}

void CharacterBtn::rollAction(floe::FiniteTimeAction* done) {
    auto roll = [](float seconds, float dx, float degrees) {
        return floe::Spawn::create(floe::MoveBy::create(seconds, floe::Vec2(dx, 0)),
                                   floe::RotateBy::create(seconds, degrees));
    };
    // Both the way and the turn cancel out: 50 - 100 + 50 and 135 - 270 + 135.
    runStunt(withDone({roll(0.2f, 50, 135), roll(0.4f, -100, -270), roll(0.2f, 50, 135)}, done));
}

void CharacterBtn::jumpAction(floe::FiniteTimeAction* done) {
    runStunt(withDone({floe::JumpBy::create(1.0f, floe::Vec2(0, 0), 75, 4)}, done));
}

void CharacterBtn::jumpBigAction(floe::FiniteTimeAction* done) {
    floe::Sprite* sprite = getVisibleSprite();
    if (!sprite)
        return;
    // Stand the picture on its bottom edge so it squashes towards the ground.
    const float halfHeight = sprite->getContentSize().height / 2;
    sprite->setAnchorPoint(floe::Vec2(0.5f, 0.0f));
    // Moving the anchor to the bottom edge would lift the picture by half its height, so the
    // position drops by as much: at height 200 and y 0 it goes to -100, and standUp later adds the
    // 100 back.
    sprite->setPositionY(sprite->getPositionY() - halfHeight);
    const float s = sprite->getScale();
    auto* standUp = floe::CallFunc::create([sprite, halfHeight] {
        sprite->setAnchorPoint(floe::Vec2(0.5f, 0.5f));
        sprite->setPositionY(sprite->getPositionY() + halfHeight);
    });
    // Squash, leap while stretching back, squash again on landing, recover. From scale 1 the
    // height goes to 0.75, 1, 0.8 and 1. standUp comes before the final action so the anchor is
    // restored before the picture is switched.
    runStunt(
        withDone({floe::ScaleTo::create(0.3f, s, s - 0.25f),
                  floe::Spawn::create(floe::JumpBy::create(0.8f, floe::Vec2(0, 0), 130, 1),
                                      floe::ScaleTo::create(0.1f, s, s)),
                  floe::ScaleTo::create(0.15f, s, s - 0.2f), floe::ScaleTo::create(0.15f, s, s), standUp},
                 done));
}

// With no picture showing the stunt is not started, and its final callback does not run either.
void CharacterBtn::runStunt(floe::FiniteTimeAction* stunt) {
    floe::Sprite* sprite = getVisibleSprite();
    if (!sprite)
        return;
    stunt->setTag(kStuntActionTag);
    sprite->runAction(stunt);
}
