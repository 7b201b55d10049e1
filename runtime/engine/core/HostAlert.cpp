/*
 * Holds one alert text with the director's frame count at its last raise, and releases it once
 * that count has moved on far enough.
 */
#include "engine/core/HostAlert.h"

#include "engine/core/Director.h"

namespace floe::HostAlert {

namespace {
struct State {
    std::optional<std::string> text;
    unsigned long raisedAt = 0; // the director's frame count then
};
State& state() {
    static State s;
    return s;
}
} // namespace

void raise(const std::string& text) {
    state().text = text;
    state().raisedAt = Director::getInstance().getTotalFrames();
}

std::optional<std::string> pending() {
    return state().text;
}

std::optional<std::string> takeSettled() {
    State& s = state();
    const unsigned long now = Director::getInstance().getTotalFrames();
    // Raised at frame 100, the text is held through frame 129 and handed over at 130.
    if (!s.text || now < s.raisedAt + kSettleFrames)
        return std::nullopt;
    std::optional<std::string> text = std::move(s.text);
    // A moved-from optional still counts as engaged, so without this the alert would be taken
    // again.
    s.text.reset();
    return text;
}

void reset() {
    state() = State{};
}

} // namespace floe::HostAlert
