/*
 * Builds four direction pictures, shows the one matching the current entry of a direction list,
 * and walks the animal towards a target. The target must be set before move(), which only raises a
 * flag; update() then steps towards it and drops the flag on arrival, while updateForceEnd() goes
 * there at once. changeState() advances the list and swaps the picture without touching a running
 * walk.
 */
#include "puzzle/Animal.h"

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/Repeat.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "puzzle/PuzzleMotion.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Leading digits of a piece, like atoi: "2" -> 2, " 3" -> 3, "x" -> 0.
GameDefine::eDIRECTION parseDirection(const std::string& piece) {
    return static_cast<GameDefine::eDIRECTION>(std::atoi(piece.c_str()));
}

// Every piece between ","s, in order; a trailing empty piece is not a
// direction.
std::vector<GameDefine::eDIRECTION> parseDirections(const std::string& param) {
    // "2,,3" gives 2, 0, 3, since an empty piece inside the list reads as 0; "2," gives just 2 and
    // "" gives an empty list.
    std::vector<GameDefine::eDIRECTION> directions;
    size_t start = 0;
    while (start < param.size()) {
        const size_t comma = param.find(',', start);
        const size_t end = comma == std::string::npos ? param.size() : comma;
        directions.push_back(parseDirection(param.substr(start, end - start)));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return directions;
}

std::string frameName(int direction, int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "game_animal_%d_%d.png", direction, frame);
    return name;
}

} // namespace

Animal* Animal::create(const std::string& param) {
    return floe::createAutoreleased(new Animal(), param);
}

bool Animal::init(const std::string& param) {
    if (!Barricade::init()) {
        return false;
    }
    _directions = parseDirections(param);
    _container = floe::Node::create();
    addChild(_container);
    auto& cache = floe::SpriteFrameCache::getInstance();
    for (int d = 0; d < 4; ++d) {
        floe::SpriteFrame* first = cache.requireSpriteFrame(frameName(d, 0));
        floe::SpriteFrame* second = cache.requireSpriteFrame(frameName(d, 1));
        floe::Animation* animation = floe::Animation::create({first, second}, 0.6f);
        floe::Sprite* sprite = floe::Sprite::createWithSpriteFrame(first);
        sprite->runAction(floe::RepeatForever::create(floe::Animate::create(animation)));
        _container->addChild(sprite);
        _pictures[d] = sprite;
    }
    // Must follow the loop, because it uses all four entries of _pictures.
    showCurrentDirection();
    return true;
}

GameDefine::eDIRECTION Animal::getTartgetDirection() const {
    if (_directions.empty()) {
        return GameDefine::NONE;
    }
    return _directions[_directionIndex];
}

void Animal::changeState() {
    if (_directions.empty()) {
        return;
    }
    // With two directions the index goes 0, 1, 0; the empty list has to return earlier, as a
    // modulo by zero is undefined.
    _directionIndex = (_directionIndex + 1) % _directions.size();
    showCurrentDirection();
}

void Animal::showCurrentDirection() {
    const GameDefine::eDIRECTION current = getTartgetDirection();
    for (int d = 0; d < 4; ++d) {
        // A direction outside 0 to 3 matches no picture, so all four are hidden.
        _pictures[d]->setVisible(d == current);
    }
}

void Animal::move() {
    _moving = true;
}

void Animal::update() {
    // The flag is tested first, so a resting animal is not stepped towards an old target.
    if (_moving && PuzzleMotion::stepTowards(*this, _target, SPEED)) {
        _moving = false;
    }
}

void Animal::updateForceEnd() {
    if (_moving) {
        setPosition(_target);
        _moving = false;
    }
}
