#pragma once
// An animal: walks one square after each move of the seal in the direction it faces, and turns to the
// next direction of its list when it is blocked (the board decides both).

#include "puzzle/Barricade.h"

#include <array>
#include <string>
#include <vector>

namespace floe {
class Sprite;
}

class Animal : public Barricade {
public:
    static constexpr float SPEED = 5.5f; // units per frame

    // param: the directions to cycle through, separated by ",", e.g. "2,3".
    static Animal* create(const std::string& param);
    using Barricade::init;
    virtual bool init(const std::string& param);

    bool isType(StageData::eBARRICADE_TYPE type) const override { return type == StageData::ANIMAL; }
    bool canSlipTo() const override { return false; }
    bool isStop() const override { return false; }
    void update() override;
    void updateForceEnd() override;
    // Turns to the next direction of the list (wrapping) and shows it.
    void changeState() override;
    // The direction it faces; NONE for an animal without directions, which then never walks.
    GameDefine::eDIRECTION getTartgetDirection() const override;
    floe::Vec2 getTartgetPosition() const override { return _target; }
    void setTartgetPosition(const floe::Vec2& point) override { _target = point; }
    // Starts walking to the target point set before.
    void move() override;
    bool isEffect() const override { return _moving; }

    const std::vector<GameDefine::eDIRECTION>& getDirections() const { return _directions; }
    floe::Sprite* getDirectionPicture(int direction) const { return _pictures.at(direction); }

protected:
    Animal() = default;

private:
    void showCurrentDirection();

    size_t _directionIndex = 0;
    std::vector<GameDefine::eDIRECTION> _directions;
    floe::Node* _container = nullptr;         // child of the animal
    std::array<floe::Sprite*, 4> _pictures{}; // children of the container
    bool _moving = false;
    floe::Vec2 _target;
};
