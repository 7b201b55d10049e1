#pragma once
// The system clock in microseconds since the Unix epoch, as the hint-ticket countdown reads it.
// Tests put a clock of their own in its place.

#include <cstdint>
#include <functional>

class WallClock {
public:
    using Source = std::function<int64_t()>;

    static int64_t nowMicroseconds();
    // An empty source puts the system clock back.
    static void setSource(Source source);
};
