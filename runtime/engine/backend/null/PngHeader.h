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

// True when the bytes start with the PNG signature (whole or not).
bool looksLikePng(const std::vector<uint8_t>& bytes);

// The four bytes at `p` as the big-endian number PNG stores.
uint32_t bigEndian32(const uint8_t* p);

// Checks the PNG signature and the IHDR chunk that must follow it; nullopt with `error` saying what
// is wrong (not a PNG, truncated, no header chunk, zero or oversized dimensions).
std::optional<PngSize> readPngSize(const std::vector<uint8_t>& bytes, std::string& error);

} // namespace floe
