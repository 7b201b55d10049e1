/*
 * Turns text into positioned lines and holds the installed renderer. layoutText splits the text,
 * measures each line through the renderer it is given, settles the box size from the widest line
 * and the stacked height, then places the lines in a second pass, because alignment needs the
 * final size. decodeUtf8 works on its own and keeps no state.
 */
#include "engine/scene/TextLayout.h"

#include <algorithm>

namespace floe {

namespace {
std::unique_ptr<TextRenderer>& installedRenderer() {
    // Local to the function so that it is constructed before its first use, even when that comes
    // from another file's static initialiser.
    static std::unique_ptr<TextRenderer> renderer;
    return renderer;
}
} // namespace

TextRenderer* TextRenderer::current() {
    return installedRenderer().get();
}

void TextRenderer::install(std::unique_ptr<TextRenderer> renderer) {
    installedRenderer() = std::move(renderer);
}

Rect TextRenderer::pictureArea(const TextLayout& layout, const TextStyle&) {
    return Rect(Vec2(), layout.size);
}

Rect TextRenderer::inkArea(const TextLayout& layout, const TextStyle& style) {
    return pictureArea(layout, style);
}

std::vector<std::string> splitTextLines(const std::string& text) {
    // Starting with one line keeps back() valid and makes a trailing break count: "a\r\nb\n" gives
    // "a", "b" and "".
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            lines.emplace_back();
            continue;
        }
        lines.back() += c;
    }
    return lines;
}

// Reads the sequence length from the lead byte, then shifts in six bits per continuation byte. E2
// 82 AC starts as 2, becomes 0x82, then 0x20AC.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        unsigned char lead = *p;
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        char32_t cp = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
        // Checked before p[k] is read, so a sequence cut off by the end of the text is never read
        // past it.
        bool ok = extra >= 0 && end - p > extra;
        for (int k = 1; ok && k <= extra; ++k) {
            if ((p[k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (p[k] & 0x3F);
        }
        if (!ok) {
            out += U'\uFFFD';
            // Skips one byte, not the whole claimed sequence, so a valid character right after a
            // broken lead byte is still decoded.
            ++p;
            continue;
        }
        out += cp;
        p += extra + 1;
    }
    return out;
}

TextLayout layoutText(TextRenderer& renderer, const std::string& fontFile, float fontSize, float lineHeight,
                      const std::string& text, const Size& dimensions, TextHAlignment hAlign,
                      TextVAlignment vAlign) {
    TextLayout layout;
    layout.lineHeight = lineHeight > 0 ? lineHeight : renderer.naturalLineHeight(fontFile, fontSize);

    float widest = 0;
    for (std::string& line : splitTextLines(text)) {
        TextLine laid;
        // Must come before the move below, which empties `line`.
        laid.width = renderer.measureLine(fontFile, fontSize, line);
        laid.text = std::move(line);
        widest = std::max(widest, laid.width);
        layout.lines.push_back(std::move(laid));
    }
    const float textHeight = text.empty() ? 0 : layout.lineHeight * float(layout.lines.size());
    layout.size.width = dimensions.width > 0 ? dimensions.width : widest;
    layout.size.height = dimensions.height > 0 ? dimensions.height : textHeight;

    // Negative when the text is taller than a fixed box; centred text then overhangs top and
    // bottom equally. Three 20-point lines at the bottom of a 100-point box start at 40, 60 and
    // 80.
    const float spareHeight = layout.size.height - textHeight;
    const float top = vAlign == TextVAlignment::TOP      ? 0
                      : vAlign == TextVAlignment::CENTER ? spareHeight / 2
                                                         : spareHeight;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        TextLine& line = layout.lines[i];
        // A 60-point line in a 100-point box starts at 20 when centred, at 40 when right-aligned.
        const float spare = layout.size.width - line.width;
        const float x = hAlign == TextHAlignment::LEFT     ? 0
                        : hAlign == TextHAlignment::CENTER ? spare / 2
                                                           : spare;
        line.origin = Vec2(x, top + layout.lineHeight * float(i));
    }
    return layout;
}

} // namespace floe
