#pragma once
// Breaks text into lines no wider than a width, for the screens whose texts are not laid out by
// hand (error texts, file paths of any length). Lines break after a blank or a "/" when the line has
// one, otherwise between any two characters (as Japanese and Chinese text does).

#include <string>

namespace TextWrap {

// text with CR LF inserted; existing line breaks are kept. Without a text renderer (or a font it
// can measure) the text comes back unchanged.
std::string wrap(const std::string& text, const std::string& fontFile, float fontSize, float width);

} // namespace TextWrap
