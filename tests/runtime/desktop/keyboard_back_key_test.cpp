// The back key goes to the newest listener first; one that handles it stops it; listeners removed
// while a key is being passed on are not called.

#include "engine/event/KeyboardDispatch.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using floe::KeyboardDispatch;
using floe::KeyCode;

class KeyboardBackKey : public ::testing::Test {
protected:
    void TearDown() override { KeyboardDispatch::getInstance().removeAllListeners(); }
    KeyboardDispatch& keys = KeyboardDispatch::getInstance();
};

TEST_F(KeyboardBackKey, NewestListenerFirstAndAHandledKeyStops) {
    std::string heard;
    keys.addListener([&](KeyCode) {
        heard += "scene ";
        return true;
    });
    const int dialog = keys.addListener([&](KeyCode) {
        heard += "dialog ";
        return false; // not for it: passes the key on
    });
    EXPECT_TRUE(keys.dispatchKeyPressed(KeyCode::BACK));
    EXPECT_EQ(heard, "dialog scene ");

    keys.removeListener(dialog);
    keys.removeListener(12345); // unknown: ignored
    heard.clear();
    EXPECT_TRUE(keys.dispatchKeyPressed(KeyCode::BACK));
    EXPECT_EQ(heard, "scene ");

    keys.removeAllListeners();
    EXPECT_FALSE(keys.dispatchKeyPressed(KeyCode::BACK));
}

TEST_F(KeyboardBackKey, ListenersChangedDuringAKeyTakeEffectSafely) {
    int older = 0, added = 0;
    int olderId = 0;
    olderId = keys.addListener([&](KeyCode) {
        ++older;
        return false;
    });
    keys.addListener([&](KeyCode) {
        // Closes the screen behind it and opens another: the removed one must not hear this key, the
        // new one only hears the next.
        keys.removeListener(olderId);
        keys.addListener([&](KeyCode) {
            ++added;
            return true;
        });
        return false;
    });
    EXPECT_FALSE(keys.dispatchKeyPressed(KeyCode::BACK));
    EXPECT_EQ(older, 0);
    EXPECT_EQ(added, 0);
    EXPECT_TRUE(keys.dispatchKeyPressed(KeyCode::BACK));
    EXPECT_EQ(added, 1);
}

} // namespace
