#pragma once
// The focus of the keys: players with only a keyboard or a game controller press the same buttons a
// tap would, one at a time. The buttons are the touch listeners of the running scene that say where
// they are (EventListenerTouchOneByOne::buttonArea) and that a tap at their middle would reach now:
// nothing swallowing stands in front of that point (a dialog, a mask), so while a dialog shows only
// its own buttons count, and a hidden, disabled or off-screen button never does.
//
// Keys (KeyCode.h), after the application's own key listeners have let them pass:
//   UP / DOWN / LEFT / RIGHT  flick the board when a listener that takes arrow flicks is what a
//                             touch at the flick's start would reach first, or when no button is
//                             there to move to; otherwise move the focus to the nearest button
//                             that way
//   NEXT / PREVIOUS           the next / previous button in reading order (rows top to bottom,
//                             each left to right), round the end
//   PRESS                     presses the focused button
//   a button's shortcut       presses that button (FocusHint::shortcuts), focus or not
// A press is the tap the host sends to the button's middle, so every scene's own touch logic runs
// as for a finger. The first move after a pointer was used only shows the focus again.
//
// Where the focus goes by itself: on a new scene, to the button of the highest rank (FocusHint); when
// a layer covers the focused button (a dialog opens), to the new layer's button of the highest rank,
// and back to the covered one when the layer has gone; when the focused button goes (hidden, a page
// rebuilt), to the button nearest to where it was. Main thread only.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/KeyCode.h"

#include <optional>
#include <vector>

namespace floe {

class Node;

class FocusNavigator {
public:
    struct Button {
        RefPtr<EventListenerTouchOneByOne> listener;
        Rect area; // world coordinates
    };

    // What the host is to do with a key.
    struct Outcome {
        enum class Kind {
            NONE,  // nothing (no button, a transition, an unknown key)
            SHOWN, // the focus moved or showed; nothing else to do
            PRESS, // send a tap at `at`
            FLICK, // flick the board in the key's direction, as a finger would
        };
        Kind kind = Kind::NONE;
        Vec2 at;
    };

    // `flickFrom`: the design point the host's arrow flicks start from.
    Outcome handleKey(KeyCode key, const Vec2& flickFrom);
    // A mouse or a finger was used: the focus hides until the next key.
    void pointerUsed() { mShown = false; }

    // The buttons a tap reaches now, front-most first (the running scene's; none during a transition).
    std::vector<Button> liveButtons();
    // Of those, the ones in the focus order, in reading order.
    std::vector<Button> focusOrder();
    // The focused button's area while the focus shows; nothing otherwise (none, or hidden, or every
    // button is covered for the moment, as while a pressed button bounces).
    std::optional<Rect> shownFocusArea();
    // The focused button, following what changed on the screen since the last call; null when none.
    EventListenerTouchOneByOne* focused();
    bool isShown() const { return mShown; }

    // Forgets the focus and everything it remembers (the director's reset).
    void reset();

private:
    struct Remembered {
        RefPtr<EventListenerTouchOneByOne> listener;
        Rect area;
    };
    // Brings the focus up to date with the screen; the buttons in the focus order.
    std::vector<Button> follow();
    bool takesFlickAt(const Vec2& point);
    bool move(KeyCode key, const std::vector<Button>& order);

    RefPtr<EventListenerTouchOneByOne> mFocus;
    Rect mFocusArea;
    // Buttons a layer covers, the latest last: each gets the focus back when its cover goes.
    std::vector<Remembered> mCovered;
    const Node* mScene = nullptr; // identity only: the scene the focus belongs to
    bool mShown = false;
};

} // namespace floe
