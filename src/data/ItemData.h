#pragma once
// Item master data (not read by the game flow; the player's quantities are ItemUserData).

#include <string>

class ItemData {
public:
    struct Item {
        std::string id;
        std::string name;
        std::string description;
    };

    // Throws -1 unless exactly one item has this id.
    static Item selectItem(const std::string& id);
};
