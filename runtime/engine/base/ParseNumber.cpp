#include "engine/base/ParseNumber.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace floe {

bool parseFloatExact(const char* begin, const char* end, float& out) {
    float value = 0.0f;
#if defined(__cpp_lib_to_chars)
    auto [stop, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || stop != end || !std::isfinite(value))
        return false;
#else
    // The web build's C++ library has no floating-point from_chars. strtof reads the same numbers
    // (the program never leaves the "C" locale) but also takes what from_chars refuses: leading
    // blanks, a plus sign, hexadecimal and "inf"/"nan", which are turned away first.
    if (begin == end || std::isspace(static_cast<unsigned char>(*begin)) || *begin == '+')
        return false;
    const std::string text(begin, end);
    if (text.find_first_of("xXiInN") != std::string::npos)
        return false;
    errno = 0;
    char* stop = nullptr;
    value = std::strtof(text.c_str(), &stop);
    if (errno != 0 || stop != text.c_str() + text.size() || !std::isfinite(value))
        return false;
#endif
    out = value;
    return true;
}

} // namespace floe
