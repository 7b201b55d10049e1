#pragma once
// Reads a whole decimal number from text: true only when [begin, end) is exactly one finite
// number, with nothing before or after it.

namespace floe {

bool parseFloatExact(const char* begin, const char* end, float& out);

} // namespace floe
