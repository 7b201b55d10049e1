#pragma once
// printf-style formatting into a string of any length: the one formatter behind every statement
// text of the data classes and every message of the catalogue. Free of the database headers, so a
// scene that only formats a label does not pull them in.

#include <cstdarg>
#include <string>

namespace TextFormat {

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The same with the arguments already gathered (the caller still owns and ends args).
std::string vformat(const char* fmt, va_list args);

} // namespace TextFormat
