#include "app/TutorialsSeen.h"

#include "data/UserDefaultManager.h"

#include <string>

void markTutorialsSeen() {
    UserDefaultManager& settings = UserDefaultManager::getInstance();
    settings.setBool(UserDefaultManager::TUTORIAL_DONE, true);
    // The kinds of square and of obstacle are numbered from 0; 5 covers the last of either.
    for (int kind = 0; kind <= 5; ++kind) {
        settings.setBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, std::to_string(kind), true);
        settings.setBool(UserDefaultManager::BARRICADE_TUTORIAL_SHOWN, std::to_string(kind), true);
    }
}
