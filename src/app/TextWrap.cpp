/*
 * Fills each line one character at a time, measures it after each addition and cuts it once it is
 * too wide; the rest starts the next line. Lines are held as code points, so a cut never falls
 * inside a UTF-8 sequence, and are encoded again for measuring and output.
 */
#include "app/TextWrap.h"

#include "engine/scene/TextLayout.h"
#include "engine/scene/TextRenderer.h"

namespace TextWrap {

namespace {

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: U+3042 becomes E3 81 82.
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Closing marks never start a line: they go down together with the character before them.
bool closesText(char32_t cp) {
    static const std::u32string marks = U"。、，．！？」』）】：；…ー";
    return marks.find(cp) != std::u32string::npos || cp == U'.' || cp == U',' || cp == U')' || cp == U':';
}

std::string encode(const std::u32string& text) {
    std::string out;
    for (char32_t cp : text)
        appendUtf8(out, cp);
    return out;
}

} // namespace

std::string wrap(const std::string& text, const std::string& fontFile, float fontSize, float width) {
    floe::TextRenderer* renderer = floe::TextRenderer::current();
    if (!renderer || !renderer->canLoadFont(fontFile) || !(width > 0))
        return text;
    auto fits = [&](const std::u32string& line) {
        return renderer->measureLine(fontFile, fontSize, encode(line)) <= width;
    };

    std::string out;
    for (const std::string& paragraph : floe::splitTextLines(text)) {
        if (!out.empty())
            out += "\r\n";
        std::u32string line;
        for (char32_t cp : floe::decodeUtf8(paragraph)) {
            line += cp;
            // A single character is accepted even when it is too wide; otherwise cut would be 0
            // and an empty line would be written before it.
            if (line.size() == 1 || fits(line))
                continue;
            // Too wide: break after the last blank or slash, or else before this character.
            std::size_t cut = line.size() - 1;
            bool atBlank = false;
            // Searches backwards from the last but one character down to index 1. In "ab cd" with
            // the d too wide, the blank at 2 gives cut 3: "ab" is written and "cd" goes on.
            for (std::size_t i = line.size() - 1; i-- > 1;) {
                if (line[i] == U' ' || line[i] == U'/') {
                    cut = i + 1;
                    atBlank = true;
                    break;
                }
            }
            // The test for cut > 1 leaves at least one character on the line being written.
            if (!atBlank && closesText(line[cut]) && cut > 1)
                --cut;
            std::u32string head = line.substr(0, cut);
            while (!head.empty() && head.back() == U' ')
                head.pop_back();
            out += encode(head) + "\r\n";
            line = line.substr(cut);
        }
        out += encode(line);
    }
    return out;
}

} // namespace TextWrap
