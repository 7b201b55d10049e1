/*
 * Keeps item records in a map that init fills; updates and reads only find ids that init put
 * there.
 */
#include "data/UserManager.h"

#include <stdexcept>

namespace {
// Returning auto& lets one helper serve both a const map, giving a const reference, and a mutable
// one.
template <typename Map> auto& at(Map& map, const std::string& key) {
    auto it = map.find(key);
    if (it == map.end())
        throw std::out_of_range("map::at:  key not found");
    return it->second;
}
} // namespace

UserManager& UserManager::getInstance() {
    static UserManager instance;
    return instance;
}

void UserManager::init(Data&& data) {
    // The whole map is replaced, so references obtained from getItem before this must not be used
    // afterwards.
    mData.items = std::move(data.items);
}

void UserManager::updateItem(const ItemUserData::ItemUser& item) {
    auto& cached = at(mData.items, item.id);
    cached.id = item.id;
    cached.qty = item.qty;
}

const ItemUserData::ItemUser& UserManager::getItem(const std::string& id) const {
    return at(mData.items, id);
}
