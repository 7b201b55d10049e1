#pragma once
// In-memory copy of the player's item quantities for the scenes, filled once when the title hands
// over to the stage select and kept in step by the writers.

#include "data/ItemUserData.h"

#include <map>
#include <string>

class UserManager {
public:
    struct Data {
        std::map<std::string, ItemUserData::ItemUser> items;
    };

    static UserManager& getInstance();

    void init(Data&& data);
    // Overwrites the cached entry of item.id; throws std::out_of_range for an id not cached.
    void updateItem(const ItemUserData::ItemUser& item);
    // The cached record of an item id; throws std::out_of_range for an id not cached.
    const ItemUserData::ItemUser& getItem(const std::string& id) const;

private:
    UserManager() = default;
    Data mData;
};
