// The time-driven half of the board: per-frame updates, the end of an effect phase, and the animals'
// walking and turning passes. Scan orders matter: they decide which of two animals gets a square.

#include "engine/scene/Node.h"
#include "puzzle/Barricade.h"
#include "puzzle/Field.h"
#include "puzzle/GameCalculator.h"
#include "puzzle/Square.h"

#include <algorithm>
#include <list>
#include <map>
#include <set>

bool Field::isAnimal(int index) const {
    return GameCalculator::isEnableIndex(index) && _barricades[index]->isType(StageData::ANIMAL);
}

int Field::animalStepTarget(int index) const {
    return GameCalculator::neighborIndex(index, _barricades[index]->getTartgetDirection());
}

bool Field::isFreeForAnimal(int target, int charIndex) const {
    return GameCalculator::isEnableIndex(target) && isEnterable(target) && target != charIndex;
}

void Field::walkAnimal(int from, int to) {
    Barricade* animal = _barricades[from].get();
    animal->setTartgetPosition(GameCalculator::indexToPosition(to));
    animal->move();
    _barricades[to]->setPosition(GameCalculator::indexToPosition(from));
    std::swap(_barricades[from], _barricades[to]);
    _squares[from]->slipped();
}

void Field::update(int charIndex) {
    bool before = false;
    bool after = false;
    const int width = GameCalculator::width();
    for (int y = 0; y < GameCalculator::height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const int i = GameCalculator::xyToIndex(x, y);
            Square* square = _squares[i].get();
            before |= square->isEffect();
            square->update();
            after |= square->isEffect();

            Barricade* barricade = _barricades[i].get();
            before |= barricade->isEffect();
            barricade->update();
            after |= barricade->isEffect();
            // A walking animal or rolling stone is drawn in its destination's row from the moment it
            // crosses into that square.
            if (barricade->isEffect() && GameCalculator::positionToIndex(barricade->getPosition()) == i) {
                _node->reorderChild(barricade, barricadeZOrder(y));
            }
        }
    }
    if ((before && !after) || _finishing) {
        updateEffectEnd(charIndex);
        _finishing = false;
    }
}

bool Field::isEffect() const {
    const auto effect = [](const auto& object) { return object->isEffect(); };
    return std::any_of(_squares.begin(), _squares.end(), effect) ||
           std::any_of(_barricades.begin(), _barricades.end(), effect);
}

void Field::prepareFirstMove() {
    for (int x = 0; x < GameCalculator::width(); ++x) {
        for (int y = 0; y < GameCalculator::height(); ++y) {
            const int i = GameCalculator::xyToIndex(x, y);
            if (!isAnimal(i)) {
                continue;
            }
            const int t = animalStepTarget(i);
            if (GameCalculator::isEnableIndex(t)) {
                _barricades[i]->setTartgetPosition(GameCalculator::indexToPosition(t));
            }
        }
    }
}

void Field::prepareNextMove(int charIndex) {
    std::set<const Barricade*> dealt;
    std::list<int> waiting;
    const int cells = GameCalculator::width() * GameCalculator::height();

    // Bottom row first, left to right. An animal whose way is blocked by an animal the scan has not
    // reached yet waits for it.
    for (int i = 0; i < cells; ++i) {
        const Barricade* animal = _barricades[i].get();
        if (!animal->isType(StageData::ANIMAL) || dealt.count(animal) != 0) {
            continue;
        }
        const int t = animalStepTarget(i);
        if (isFreeForAnimal(t, charIndex)) {
            walkAnimal(i, t);
            dealt.insert(animal);
        } else if (isAnimal(t) && t > i) {
            waiting.push_back(i);
        } else {
            dealt.insert(animal);
        }
    }

    while (!waiting.empty()) {
        for (auto entry = waiting.begin(); entry != waiting.end();) {
            const int i = *entry;
            const Barricade* animal = _barricades[i].get();
            const int t = animalStepTarget(i);
            if (isFreeForAnimal(t, charIndex)) {
                walkAnimal(i, t);
                dealt.insert(animal);
                entry = waiting.erase(entry);
            } else if (isAnimal(t) && dealt.count(_barricades[t].get()) == 0 && i < t) {
                ++entry;
            } else {
                dealt.insert(animal);
                entry = waiting.erase(entry);
            }
        }
    }

    // With nothing set moving, the next update ends the phase at once.
    _finishing = !isEffect();
}

void Field::updateEffectEnd(int charIndex) {
    std::set<const Barricade*> dealt;
    std::list<int> waiting;
    std::map<int, int> next; // an animal's square -> where it will walk (itself when it will not)
    const int cells = GameCalculator::width() * GameCalculator::height();

    const auto turn = [&](int i) {
        _barricades[i]->changeState();
        next[i] = i;
    };
    // The animal at i is blocked by the animal at t, which has been decided.
    const auto followDecided = [&](int i, int t) {
        if (next.at(t) == t) {
            turn(i);
        } else {
            next[i] = t;
        }
    };

    for (int i = 0; i < cells; ++i) {
        const Barricade* animal = _barricades[i].get();
        if (!animal->isType(StageData::ANIMAL) || dealt.count(animal) != 0) {
            continue;
        }
        const int t = animalStepTarget(i);
        if (isFreeForAnimal(t, charIndex)) {
            next[i] = t;
            dealt.insert(animal);
        } else if (next.count(t) != 0) {
            followDecided(i, t);
            dealt.insert(animal);
        } else if (isAnimal(t) && t > i) {
            waiting.push_back(i);
        } else {
            turn(i);
            dealt.insert(animal);
        }
    }

    while (!waiting.empty()) {
        for (auto entry = waiting.begin(); entry != waiting.end();) {
            const int i = *entry;
            const int t = animalStepTarget(i);
            if (isFreeForAnimal(t, charIndex)) {
                entry = waiting.erase(entry);
            } else if (!isAnimal(t) || t <= i) {
                turn(i);
                entry = waiting.erase(entry);
            } else if (next.count(t) != 0) {
                followDecided(i, t);
                entry = waiting.erase(entry);
            } else {
                ++entry;
            }
        }
    }
}

void Field::updateForceEnd(int charIndex) {
    for (int x = 0; x < GameCalculator::width(); ++x) {
        for (int y = 0; y < GameCalculator::height(); ++y) {
            const int i = GameCalculator::xyToIndex(x, y);
            _squares[i]->updateForceEnd();
            _barricades[i]->updateForceEnd();
            _node->reorderChild(_barricades[i].get(), barricadeZOrder(y));
        }
    }
    // This ends the effect phase as an update would: a later update must not end it again and turn
    // the blocked animals a second time.
    _finishing = false;
    updateEffectEnd(charIndex);
}
