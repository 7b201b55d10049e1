#pragma once
// Key presses the game may listen to (KeyCode.h): the host hands every key here first; one no
// listener handles goes on to the focus (FocusNavigator.h), which moves, presses a button or lets
// the arrows flick a board.
//
// Listeners are plain functions registered under an id; the newest registration hears a key first,
// and a listener that returns true has handled it (no older listener hears it). A scene registers
// in onEnter and removes its id in onExit. Main thread only.

#include "engine/event/KeyCode.h"

#include <functional>
#include <vector>

namespace floe {

class KeyboardDispatch {
public:
    using Listener = std::function<bool(KeyCode)>;

    static KeyboardDispatch& getInstance();

    // Returns the id to remove it with (never 0).
    int addListener(Listener listener);
    // Unknown ids are ignored.
    void removeListener(int id);
    void removeAllListeners();
    size_t getListenerCount() const { return mListeners.size(); }

    // true when a listener handled the key. Listeners added or removed from inside a listener take
    // effect from the next key on, except that a removed one is not called again.
    bool dispatchKeyPressed(KeyCode key);

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> mListeners; // in order of registration
    int mNextId = 1;
};

} // namespace floe
