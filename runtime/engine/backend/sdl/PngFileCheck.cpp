/*
 * Walks a PNG's chunks in memory up to IEND, comparing stored checksums with computed ones and
 * decompressing nothing. readPngSize supplies the size first, but it is returned only once IEND is
 * reached with an IDAT before it. The first problem ends the walk with a message in `error`.
 */
#include "engine/backend/sdl/PngFileCheck.h"

#include <SDL.h>
#include <cstring>

namespace floe {

namespace {
// A damaged type can hold any bytes, so those outside printable ASCII become '?' to keep the
// message readable.
std::string chunkName(const uint8_t* type) {
    std::string name(reinterpret_cast<const char*>(type), 4);
    for (char& c : name)
        if (c < 0x20 || c > 0x7E)
            c = '?';
    return name;
}
} // namespace

std::optional<PngSize> checkPngFile(const std::vector<uint8_t>& bytes, std::string& error) {
    std::optional<PngSize> size = readPngSize(bytes, error);
    if (!size)
        return std::nullopt;
    bool imageData = false;
    for (size_t at = 8; at < bytes.size();) {
        // Length (4), type (4), data, CRC (4) over the type and the data.
        if (bytes.size() - at < 12) {
            error = "truncated PNG file (it ends " + std::to_string(bytes.size() - at) +
                    " bytes into a chunk's frame, at byte " + std::to_string(at) + ")";
            return std::nullopt;
        }
        const uint32_t length = bigEndian32(&bytes[at]);
        const uint8_t* type = &bytes[at + 4];
        // Subtracting is sound because at least 12 bytes remain here; adding `length` to `at`
        // instead could wrap where size_t has 32 bits.
        if (length > 0x7FFFFFFFu || bytes.size() - at - 12 < length) {
            error = "truncated PNG file (chunk " + chunkName(type) + " at byte " + std::to_string(at) +
                    " needs " + std::to_string(length) + " bytes of data, the file holds " +
                    std::to_string(bytes.size() - at - 12) + ")";
            return std::nullopt;
        }
        const uint32_t stored = bigEndian32(type + 4 + length);
        if (SDL_crc32(0, type, 4 + size_t(length)) != stored) {
            error = "damaged PNG file (chunk " + chunkName(type) + " at byte " + std::to_string(at) +
                    " fails its checksum)";
            return std::nullopt;
        }
        if (std::memcmp(type, "IDAT", 4) == 0)
            imageData = true;
        if (std::memcmp(type, "IEND", 4) == 0) {
            if (!imageData) {
                error = "PNG file without image data (no IDAT chunk)";
                return std::nullopt;
            }
            // Bytes after IEND are not looked at.
            return size;
        }
        // A 13-byte header chunk at byte 8 puts the next chunk at 8 + 12 + 13 = 33.
        at += 12 + size_t(length);
    }
    error = "truncated PNG file (no IEND chunk: it ends after " + std::to_string(bytes.size()) + " bytes)";
    return std::nullopt;
}

} // namespace floe
