#include "engine/event/KeyboardDispatch.h"

#include "engine/core/Director.h"

#include <algorithm>

namespace floe {

KeyboardDispatch& KeyboardDispatch::getInstance() {
    static KeyboardDispatch instance;
    return instance;
}

int KeyboardDispatch::addListener(Listener listener) {
    const int id = mNextId++;
    mListeners.push_back(Entry{id, std::move(listener)});
    return id;
}

void KeyboardDispatch::removeListener(int id) {
    std::erase_if(mListeners, [id](const Entry& e) { return e.id == id; });
}

void KeyboardDispatch::removeAllListeners() {
    mListeners.clear();
}

bool KeyboardDispatch::dispatchKeyPressed(KeyCode key) {
    // Ids, not entries: a listener may add or remove listeners while we walk.
    std::vector<int> order;
    for (auto it = mListeners.rbegin(); it != mListeners.rend(); ++it)
        order.push_back(it->id);
    for (int id : order) {
        auto found =
            std::find_if(mListeners.begin(), mListeners.end(), [id](const Entry& e) { return e.id == id; });
        if (found == mListeners.end() || !found->listener)
            continue;
        Listener call = found->listener; // the entry may go away while it runs
        bool handled = false;
        // A listener whose work fails on a file of the install has handled the key: the error
        // screen comes instead.
        if (!Director::getInstance().runGuarded([&] { handled = call(key); }) || handled)
            return true;
    }
    return false;
}

} // namespace floe
