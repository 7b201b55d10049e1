#pragma once
// The picture size stored in a PNG file's header, read without decoding the pixels.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace floe {

struct PngSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// Checks the PNG signature and the IHDR chunk that must follow it; nullopt with `error` saying what
// is wrong (not a PNG, truncated, no header chunk, zero or oversized dimensions).
std::optional<PngSize> readPngSize(const std::vector<uint8_t>& bytes, std::string& error);

} // namespace floe
