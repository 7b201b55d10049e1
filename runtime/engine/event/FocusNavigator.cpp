#include "engine/event/FocusNavigator.h"

#include "engine/core/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace floe {

namespace {

using ListenerRef = RefPtr<EventListenerTouchOneByOne>;

Vec2 middleOf(const Rect& r) {
    return Vec2(r.getMidX(), r.getMidY());
}

Rect visibleArea() {
    const Director& director = Director::getInstance();
    return Rect(director.getVisibleOrigin(), director.getVisibleSize());
}

bool shownOnScreen(const Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

// A tap at `point` would be swallowed by this listener before it got further back.
bool hides(const EventListenerTouchOneByOne& listener, const Vec2& point) {
    return listener.isSwallowTouches() && listener.isEnabled() && listener.wouldClaim &&
           listener.wouldClaim(point);
}

// The button's area if it may be pressed now and stands on the screen; nothing otherwise.
std::optional<Rect> pressableArea(const EventListenerTouchOneByOne& listener) {
    if (!listener.isEnabled() || !listener.buttonArea)
        return std::nullopt;
    std::optional<Rect> area = listener.buttonArea();
    if (!area || !visibleArea().containsPoint(middleOf(*area)))
        return std::nullopt;
    if (listener.wouldClaim && !listener.wouldClaim(middleOf(*area)))
        return std::nullopt; // the tap would miss it
    return area;
}

// Still on the screen and pressable, whether or not something covers it.
std::optional<Rect> stillThere(const EventListenerTouchOneByOne* listener) {
    if (!listener || !listener->isRegistered())
        return std::nullopt;
    const Node* node = listener->getAssociatedNode();
    if (!node->isRunning() || !shownOnScreen(node))
        return std::nullopt;
    return pressableArea(*listener);
}

const FocusNavigator::Button* find(const std::vector<FocusNavigator::Button>& buttons,
                                   const EventListenerTouchOneByOne* listener) {
    for (const FocusNavigator::Button& b : buttons)
        if (b.listener.get() == listener)
            return &b;
    return nullptr;
}

// Rows from the top, each read from the left: a button whose middle lies within the first button's
// height of a row, or within its own half height of the row's middle, belongs to that row.
void sortInReadingOrder(std::vector<FocusNavigator::Button>& buttons) {
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const auto& a, const auto& b) { return a.area.getMidY() > b.area.getMidY(); });
    std::vector<FocusNavigator::Button> sorted;
    size_t rowStart = 0;
    while (rowStart < buttons.size()) {
        const Rect& first = buttons[rowStart].area;
        size_t rowEnd = rowStart + 1;
        while (rowEnd < buttons.size()) {
            const Rect& next = buttons[rowEnd].area;
            const float reach = std::max(first.size.height, next.size.height) * 0.5f;
            if (first.getMidY() - next.getMidY() > reach)
                break;
            ++rowEnd;
        }
        std::stable_sort(buttons.begin() + long(rowStart), buttons.begin() + long(rowEnd),
                         [](const auto& a, const auto& b) { return a.area.getMidX() < b.area.getMidX(); });
        rowStart = rowEnd;
    }
}

const FocusNavigator::Button* firstOfHighestRank(const std::vector<FocusNavigator::Button>& order) {
    const FocusNavigator::Button* best = nullptr;
    for (const FocusNavigator::Button& b : order)
        if (!best || b.listener->focusHint.rank > best->listener->focusHint.rank)
            best = &b;
    return best;
}

const FocusNavigator::Button* nearestTo(const std::vector<FocusNavigator::Button>& order, const Rect& area) {
    const FocusNavigator::Button* best = nullptr;
    float bestDistance = 0;
    for (const FocusNavigator::Button& b : order) {
        const Vec2 d = middleOf(b.area) - middleOf(area);
        const float distance = d.x * d.x + d.y * d.y;
        if (!best || distance < bestDistance) {
            best = &b;
            bestDistance = distance;
        }
    }
    return best;
}

// The button a direction key leads to from `from`: of those whose middle lies that way, one in line
// with `from` (their extents across the direction overlap) if there is any, the nearest along the
// direction; otherwise the one nearest along the direction with the sideways offset counting twice.
const FocusNavigator::Button* nextInDirection(const std::vector<FocusNavigator::Button>& order,
                                              const Rect& from, KeyCode key) {
    const bool vertical = key == KeyCode::UP || key == KeyCode::DOWN;
    const float sign = (key == KeyCode::UP || key == KeyCode::RIGHT) ? 1.0f : -1.0f;
    const Vec2 start = middleOf(from);
    const FocusNavigator::Button* inLine = nullptr;
    const FocusNavigator::Button* aside = nullptr;
    float inLineScore = 0, asideScore = 0;
    for (const FocusNavigator::Button& b : order) {
        const Vec2 d = middleOf(b.area) - start;
        const float along = (vertical ? d.y : d.x) * sign;
        const float across = std::fabs(vertical ? d.x : d.y);
        if (along < 1.0f)
            continue;
        const bool overlaps = vertical
                                  ? (b.area.getMinX() < from.getMaxX() && b.area.getMaxX() > from.getMinX())
                                  : (b.area.getMinY() < from.getMaxY() && b.area.getMaxY() > from.getMinY());
        if (overlaps) {
            const float score = along + across * 0.01f;
            if (!inLine || score < inLineScore) {
                inLine = &b;
                inLineScore = score;
            }
        } else {
            const float score = along + 2 * across;
            if (!aside || score < asideScore) {
                aside = &b;
                asideScore = score;
            }
        }
    }
    return inLine ? inLine : aside;
}

} // namespace

std::vector<FocusNavigator::Button> FocusNavigator::liveButtons() {
    std::vector<Button> live;
    Director& director = Director::getInstance();
    Node* root = director.getRunningScene();
    if (!root || director.isInTransition())
        return live;
    const std::vector<ListenerRef> ordered = director.getEventDispatcher().listenersInPriorityOrder(root);
    for (size_t i = 0; i < ordered.size(); ++i) {
        std::optional<Rect> area = pressableArea(*ordered[i]);
        if (!area)
            continue;
        const Vec2 middle = middleOf(*area);
        bool covered = false;
        for (size_t j = 0; j < i && !covered; ++j)
            covered = hides(*ordered[j], middle);
        if (!covered)
            live.push_back({ordered[i], *area});
    }
    return live;
}

std::vector<FocusNavigator::Button> FocusNavigator::focusOrder() {
    std::vector<Button> order = liveButtons();
    std::erase_if(order, [](const Button& b) { return !b.listener->focusHint.inFocusOrder; });
    sortInReadingOrder(order);
    return order;
}

std::vector<FocusNavigator::Button> FocusNavigator::follow() {
    const Node* scene = Director::getInstance().getRunningScene();
    if (scene != mScene && !Director::getInstance().isInTransition()) {
        // A new screen: nothing of the last one's focus applies.
        mScene = scene;
        mFocus = nullptr;
        mCovered.clear();
    }
    std::vector<Button> order = focusOrder();
    if (order.empty()) {
        // Everything covered for the moment (a bounce, a curtain): the focus waits, unless its
        // button went meanwhile; what comes next then starts afresh.
        if (mFocus && !stillThere(mFocus.get()))
            mFocus = nullptr;
        return order;
    }
    if (const Button* still = find(order, mFocus.get())) {
        mFocusArea = still->area;
        return order;
    }

    // The focused button is covered, or gone.
    std::optional<Rect> gone;
    if (mFocus) {
        if (stillThere(mFocus.get())) {
            if (std::none_of(mCovered.begin(), mCovered.end(),
                             [&](const Remembered& r) { return r.listener == mFocus; }))
                mCovered.push_back({mFocus, mFocusArea});
        } else {
            gone = mFocusArea;
        }
    }
    mFocus = nullptr;
    // A button a layer covered comes back once that layer has gone.
    while (!mCovered.empty()) {
        const Remembered top = mCovered.back();
        if (const Button* back = find(order, top.listener.get())) {
            mFocus = back->listener;
            mCovered.pop_back();
            break;
        }
        if (stillThere(top.listener.get()))
            break; // still under the layer that now has the focus
        gone = top.area;
        mCovered.pop_back();
    }
    if (!mFocus) {
        const Button* next = gone ? nearestTo(order, *gone) : firstOfHighestRank(order);
        mFocus = next->listener;
    }
    mFocusArea = find(order, mFocus.get())->area;
    return order;
}

EventListenerTouchOneByOne* FocusNavigator::focused() {
    follow();
    return mFocus.get();
}

std::optional<Rect> FocusNavigator::shownFocusArea() {
    if (!mShown)
        return std::nullopt;
    const std::vector<Button> order = follow();
    if (const Button* b = find(order, mFocus.get()))
        return b->area;
    return std::nullopt;
}

bool FocusNavigator::takesFlickAt(const Vec2& point) {
    Director& director = Director::getInstance();
    Node* root = director.getRunningScene();
    if (!root || director.isInTransition())
        return false;
    for (const ListenerRef& l : director.getEventDispatcher().listenersInPriorityOrder(root)) {
        if (l->takesArrowFlicks && l->isEnabled() && (!l->wouldClaim || l->wouldClaim(point)))
            return true;
        if (hides(*l, point))
            return false;
    }
    return false;
}

bool FocusNavigator::move(KeyCode key, const std::vector<Button>& order) {
    const Button* current = find(order, mFocus.get());
    if (!current)
        return false;
    const Button* next = nullptr;
    if (key == KeyCode::NEXT || key == KeyCode::PREVIOUS) {
        const long n = long(order.size());
        const long at = current - order.data();
        next = &order[size_t((at + (key == KeyCode::NEXT ? 1 : n - 1)) % n)];
    } else {
        next = nextInDirection(order, current->area, key);
    }
    if (!next)
        return false;
    mFocus = next->listener;
    mFocusArea = next->area;
    return true;
}

FocusNavigator::Outcome FocusNavigator::handleKey(KeyCode key, const Vec2& flickFrom) {
    if (Director::getInstance().isInTransition())
        return {};
    // A shortcut presses its button wherever the focus is; the front-most one when several answer.
    for (const Button& b : liveButtons()) {
        const std::vector<KeyCode>& keys = b.listener->focusHint.shortcuts;
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            mShown = true;
            return {Outcome::Kind::PRESS, middleOf(b.area)};
        }
    }
    const bool moves = isDirectionKey(key) || key == KeyCode::NEXT || key == KeyCode::PREVIOUS;
    if (!moves && key != KeyCode::PRESS)
        return {};
    const std::vector<Button> order = follow();
    // A board takes the arrows; so does a screen with no button to move to (what a tap there would
    // reach, if anything, hears a finger's flick as it always has).
    if (isDirectionKey(key) && (takesFlickAt(flickFrom) || order.empty())) {
        mShown = true;
        return {Outcome::Kind::FLICK, flickFrom};
    }
    if (!find(order, mFocus.get()))
        return {}; // no button, or every one covered for the moment
    const bool wasShown = mShown;
    mShown = true;
    if (key == KeyCode::PRESS)
        return {Outcome::Kind::PRESS, middleOf(mFocusArea)};
    // After a pointer the first move only shows where the focus is.
    if (wasShown)
        move(key, order);
    return {Outcome::Kind::SHOWN, {}};
}

void FocusNavigator::reset() {
    mFocus = nullptr;
    mCovered.clear();
    mScene = nullptr;
    mShown = false;
}

} // namespace floe
