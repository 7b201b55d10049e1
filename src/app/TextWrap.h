#pragma once
// Breaks text into lines no wider than a width, for the screens whose texts are not laid out by
// hand (error texts, the repair notice, file paths of any length).
//
// Where a line may break comes from ICU's line breaking in the shown language's locale, strict:
// never before closing punctuation, small kana or a long-vowel mark. Among those places a line
// ends at the end of a phrase (Japanese) or of a word (Chinese), so a word is only split when it is
// wider than the whole line, and at the end of a sentence when that is a third of the way along or
// farther; a run without any such place (a long file name) breaks between any two characters. A
// last line of one or two characters takes a word more from the line above.
// (A build without ICU, the web page, breaks between any two characters outside Latin words.)

#include "localize/LocalizeManager.h"

#include <string>

namespace TextWrap {

// text with CR LF inserted; existing line breaks are kept. `language` chooses the breaking rules
// (JAPANESE, or Hong Kong Chinese for anything else); English text breaks the same in both.
// Without a text renderer (or a font it can measure) the text comes back unchanged.
std::string wrap(const std::string& text, LocalizeManager::eTYPE language, const std::string& fontFile,
                 float fontSize, float width);

} // namespace TextWrap
