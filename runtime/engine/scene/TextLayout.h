#pragma once
// Lays out a label's text: lines split at "\n" or "\r\n", stacked one line height apart and aligned
// inside the box (the fixed dimensions when given, otherwise the text's own extent).

#include "engine/scene/TextRenderer.h"

#include <string>
#include <vector>

namespace floe {

// Lines of a text; "\r\n" and "\n" both break, a lone "\r" too. An empty text is one empty line.
std::vector<std::string> splitTextLines(const std::string& text);

// Code points of UTF-8 text; a malformed byte counts as one U+FFFD.
std::u32string decodeUtf8(const std::string& text);

// `lineHeight` 0 means the font's natural line height. A box dimension of 0 takes the text's extent;
// an empty text has an empty box.
TextLayout layoutText(TextRenderer& renderer, const std::string& fontFile, float fontSize, float lineHeight,
                      const std::string& text, const Size& dimensions, TextHAlignment hAlign,
                      TextVAlignment vAlign);

} // namespace floe
