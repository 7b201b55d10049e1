#include "puzzle/Barricade.h"

Barricade* Barricade::create() {
    return floe::createAutoreleased(new Barricade());
}

bool Barricade::init() {
    return floe::Node::init();
}

bool Barricade::stepTowards(const floe::Vec2& target, float speed) {
    const floe::Vec2 p = getPosition();
    const floe::Vec2 toTarget = target - p;
    const float distance = toTarget.length();
    if (distance <= 0.0f) {
        setPosition(target);
        return true;
    }
    const floe::Vec2 step = toTarget * (speed / distance);
    const floe::Vec2 next = p + step;
    setPosition(next);
    const floe::Vec2 rest = target - next;
    if (step.x * rest.x + step.y * rest.y <= 0.0f) {
        setPosition(target);
        return true;
    }
    return false;
}
