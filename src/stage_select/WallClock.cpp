/*
 * Reads the time from a replaceable source, falling back to the system clock when none is set.
 */
#include "stage_select/WallClock.h"

#include <chrono>

namespace {

// Built on first use, so it is ready even during static initialisation.
WallClock::Source& source() {
    static WallClock::Source current;
    return current;
}

} // namespace

int64_t WallClock::nowMicroseconds() {
    if (source())
        return source()();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

void WallClock::setSource(Source source_) {
    source() = std::move(source_);
}
