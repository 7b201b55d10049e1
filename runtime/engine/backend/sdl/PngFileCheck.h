#pragma once
// Tells whether a PNG file is whole without decoding its pixels: the signature, the header, every
// chunk's checksum and the closing IEND chunk. A file cut short, overwritten or patched fails here,
// so a picture whose decoding waits for its first draw is still refused when it is asked for.

#include "engine/backend/null/PngHeader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace floe {

// The picture's size when the file is whole; nullopt with `error` saying what is wrong.
std::optional<PngSize> checkPngFile(const std::vector<uint8_t>& bytes, std::string& error);

} // namespace floe
