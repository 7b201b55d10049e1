#pragma once
// The player's item quantities; the game only uses "hint_ticket".

#include <map>
#include <string>

class ItemUserData {
public:
    struct ItemUser {
        std::string id;
        int qty = 0;
    };

    // Throws -1 unless exactly one row has this id.
    static ItemUser selectItemUser(const std::string& id);
    // The first row of an id wins.
    static std::map<std::string, ItemUser> selectItemUserMap();
    static void updateGetItem(const std::string& id, int count);
    // Takes count only when at least count are held; otherwise nothing changes.
    static void updateUseItem(const std::string& id, int count);
};
