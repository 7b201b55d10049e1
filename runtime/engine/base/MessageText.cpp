#include "engine/base/MessageText.h"

namespace floe {

std::string shortenForMessage(const std::string& text, std::size_t keep) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A character starts at every byte that is not a UTF-8 continuation byte (10xxxxxx), so the
        // cut never splits one.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == keep)
            return text.substr(0, i) + "\u2026 (" + std::to_string(text.size()) + " bytes)";
    }
    return text;
}

} // namespace floe
