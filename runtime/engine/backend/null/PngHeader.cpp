/*
 * Finds a picture's width and height from the first bytes of a PNG held in memory, testing
 * signature, length, chunk and range in that order so nothing is read before it is known to be
 * there.
 */
#include "engine/backend/null/PngHeader.h"

#include <cstring>

namespace floe {

bool looksLikePng(const std::vector<uint8_t>& bytes) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The size test comes first so that memcmp never reads past a short or empty buffer.
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

uint32_t bigEndian32(const uint8_t* p) {
    // Each byte is widened before shifting, since a promoted int would overflow for a top byte of
    // 0x80 or more; 00 00 01 00 gives 256.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

std::optional<PngSize> readPngSize(const std::vector<uint8_t>& bytes, std::string& error) {
    // Signature, then the first chunk: length (4), type (4), 13 bytes of IHDR data, CRC (4).
    constexpr size_t headerEnd = 8 + 4 + 4 + 13;
    if (!looksLikePng(bytes)) {
        error = "not a PNG file (bad signature)";
        return std::nullopt;
    }
    // The limit is 29 bytes, CRC excluded, so a file cut right after the IHDR data still passes.
    if (bytes.size() < headerEnd) {
        error = "truncated PNG file (" + std::to_string(bytes.size()) + " bytes, the header needs " +
                std::to_string(headerEnd) + ")";
        return std::nullopt;
    }
    const uint8_t* chunk = bytes.data() + 8;
    if (bigEndian32(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0) {
        error = "PNG file does not start with an IHDR chunk";
        return std::nullopt;
    }
    // Width and height follow the chunk's length and type, at file offsets 16 and 20.
    PngSize size{bigEndian32(chunk + 8), bigEndian32(chunk + 12)};
    // The format allows up to 2^31 - 1; zero is invalid.
    if (size.width == 0 || size.height == 0 || size.width > 0x7FFFFFFFu || size.height > 0x7FFFFFFFu) {
        error = "PNG header gives an invalid size " + std::to_string(size.width) + "x" +
                std::to_string(size.height);
        return std::nullopt;
    }
    return size;
}

} // namespace floe
