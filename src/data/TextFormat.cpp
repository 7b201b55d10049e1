/*
 * Formats in two passes, one to measure and one to write; the variadic form forwards to the
 * va_list form.
 */
#include "data/TextFormat.h"

#include <cstdio>

namespace TextFormat {

std::string vformat(const char* fmt, va_list args) {
    // Measuring uses up a va_list, so it works on a copy and args stays fresh for the write.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // vsnprintf also writes a terminating zero: a length of 5 needs 6 bytes, cut back to 5
        // afterwards.
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, args);
        text.resize(static_cast<std::size_t>(length));
    }
    return text;
}

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text = vformat(fmt, args);
    va_end(args);
    return text;
}

} // namespace TextFormat
