#include "app/TextWrap.h"

#include "engine/scene/TextLayout.h"
#include "engine/scene/TextRenderer.h"

#include <cstdint>
#include <memory>
#include <vector>

#ifdef CORVALISSE_HAVE_ICU
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uversion.h>
#endif

namespace TextWrap {

namespace {

// How good the place before a character is for ending a line. A line ends at the farthest place of
// the best kind that still fits, so a worse kind is only used where no better one fits at all.
enum Place : uint8_t {
    NEVER = 0,
    FORCED,       // before a mark that never starts a line: only a single character fits the line
    ANYWHERE,     // between any two characters, for a run wider than the whole line
    LINE,         // allowed by the line breaking rules, but inside a word
    INNER_PHRASE, // a phrase end inside a run of hiragana or of kanji (see IcuPlaces)
    PHRASE,       // the end of a phrase, a word or a path component
};
using Places = std::vector<uint8_t>; // one per character; [i] is the place before character i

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

std::string encode(const std::u32string& text, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i)
        appendUtf8(out, text[i]);
    return out;
}

// Marks that never start a line (the built-in rules only; ICU knows its own).
bool closesText(char32_t cp) {
    static const std::u32string marks =
        U"。、，．！？」』）】：；…ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ";
    return marks.find(cp) != std::u32string::npos || cp == U'.' || cp == U',' || cp == U')' || cp == U':' ||
           cp == U';' || cp == U'!' || cp == U'?';
}

bool isPunctuation(char32_t cp) {
#ifdef CORVALISSE_HAVE_ICU
    return u_ispunct(UChar32(cp));
#else
    return closesText(cp) || (cp < 0x80 && cp > U' ' && !(cp >= U'0' && cp <= U'9') &&
                              !((cp | 0x20) >= U'a' && (cp | 0x20) <= U'z'));
#endif
}

bool isLatinWordPart(char32_t cp) {
    return cp > U' ' && cp < 0x80 && cp != U'/';
}

// Clause and sentence marks and closing brackets: a phrase ends after them (the built-in rules).
bool endsClause(char32_t cp) {
    static const std::u32string marks = U"。、，．！？：；」』）】";
    return marks.find(cp) != std::u32string::npos;
}

// Without ICU: after a blank, a slash or a clause mark, and between any two characters outside a
// Latin word unless the second one never starts a line.
Places builtinPlaces(const std::u32string& text) {
    Places places(text.size(), NEVER);
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char32_t before = text[i - 1], here = text[i];
        if (here == U' ')
            continue; // the break comes after the blanks
        if (closesText(here))
            places[i] = FORCED;
        else if (before == U' ' || before == U'/' || endsClause(before))
            places[i] = PHRASE;
        else if (isLatinWordPart(before) && isLatinWordPart(here))
            places[i] = ANYWHERE;
        else
            places[i] = LINE;
    }
    return places;
}

#ifdef CORVALISSE_HAVE_ICU

bool isHiragana(char32_t cp) {
    return cp >= 0x3041 && cp <= 0x309F;
}

// Closing punctuation, small kana and the marks that go with the character before them.
bool startsNoLine(char32_t cp) {
    switch (u_getIntPropertyValue(UChar32(cp), UCHAR_LINE_BREAK)) {
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_CONDITIONAL_JAPANESE_STARTER:
    case U_LB_NONSTARTER:
    case U_LB_EXCLAMATION:
    case U_LB_INFIX_NUMERIC:
    case U_LB_BREAK_SYMBOLS:
    case U_LB_COMBINING_MARK:
    case U_LB_ZWJ:
        return true;
    default:
        return false;
    }
}

bool isKanji(char32_t cp) {
    return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF);
}

bool insideOneScript(char32_t before, char32_t after) {
    return (isHiragana(before) && isHiragana(after)) || (isKanji(before) && isKanji(after));
}

// ICU's line breaking in the language's locale, strict (no break before small kana, the long-vowel
// and iteration marks, closing punctuation), and where a line should rather end: Japanese at ICU's
// phrase boundaries, Chinese at its dictionary's word boundaries. ICU's phrases split words that
// are written in hiragana only (くだ|さい, 作り|なお|しました), which its dictionary does not know,
// and compounds of kanji (保存|先). The game writes much in hiragana to stay within the bundled
// font subsets, so a phrase boundary inside a run of hiragana or of kanji is only taken when no
// other phrase boundary fits.
class IcuPlaces {
public:
    explicit IcuPlaces(LocalizeManager::eTYPE language) : _japanese(language == LocalizeManager::JAPANESE) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::Locale strict(_japanese ? "ja@lb=strict" : "zh_Hant_HK@lb=strict");
        _line.reset(icu::BreakIterator::createLineInstance(strict, status));
        if (U_FAILURE(status))
            _line.reset();
        status = U_ZERO_ERROR;
        if (_japanese) {
            // Phrases came with ICU 71; an older ICU breaks by the line rules alone.
#if U_ICU_VERSION_MAJOR_NUM >= 71
            _phrase.reset(icu::BreakIterator::createLineInstance(icu::Locale("ja@lw=phrase"), status));
#endif
        } else {
            _phrase.reset(icu::BreakIterator::createWordInstance(icu::Locale("zh_Hant_HK"), status));
        }
        if (U_FAILURE(status))
            _phrase.reset();
    }

    bool works() const {
        return _line != nullptr;
    }

    Places of(const std::u32string& text) {
        // ICU counts in UTF-16 units; cpAt maps a unit offset to the character it starts.
        icu::UnicodeString utf16;
        std::vector<int> cpAt;
        for (std::size_t i = 0; i < text.size(); ++i) {
            cpAt.resize(utf16.length() + 1, -1);
            cpAt[utf16.length()] = int(i);
            utf16.append(UChar32(text[i]));
        }
        cpAt.resize(utf16.length() + 1, -1);
        const std::vector<bool> line = boundaries(*_line, utf16, cpAt, text.size());
        // Without phrase rules, every place the line rules allow is as good as any other.
        const std::vector<bool> phrase = _phrase ? boundaries(*_phrase, utf16, cpAt, text.size()) : line;

        Places places(text.size(), NEVER);
        for (std::size_t i = 1; i < text.size(); ++i) {
            if (text[i] == U' ')
                places[i] = NEVER; // the break comes after the blanks
            else if (!line[i])
                places[i] = startsNoLine(text[i]) ? FORCED : ANYWHERE;
            else if (!phrase[i])
                places[i] = LINE;
            else if (_japanese && insideOneScript(text[i - 1], text[i]))
                places[i] = INNER_PHRASE;
            else
                places[i] = PHRASE;
        }
        return places;
    }

private:
    static std::vector<bool> boundaries(icu::BreakIterator& iterator, const icu::UnicodeString& utf16,
                                        const std::vector<int>& cpAt, std::size_t count) {
        std::vector<bool> at(count + 1, false);
        iterator.setText(utf16);
        for (int32_t b = iterator.first(); b != icu::BreakIterator::DONE; b = iterator.next())
            if (b >= 0 && std::size_t(b) < cpAt.size() && cpAt[b] >= 0)
                at[cpAt[b]] = true;
        return at;
    }

    bool _japanese;
    std::unique_ptr<icu::BreakIterator> _line;
    std::unique_ptr<icu::BreakIterator> _phrase;
};

#endif

// Characters that carry meaning, for telling a lone "た。" or "遊戲。" on a line of its own.
bool isShortLine(const std::u32string& text, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from; i < to; ++i)
        if (text[i] != U' ' && !isPunctuation(text[i]))
            ++count;
    return count <= 2;
}

// The full stops of Japanese and Chinese text.
bool endsSentence(char32_t cp) {
    return cp == U'。' || cp == U'！' || cp == U'？';
}

// Where each line after the first starts.
template <class Width>
std::vector<std::size_t> lineStarts(const std::u32string& text, const Places& places, float width,
                                    const Width& widthOf) {
    const std::size_t end = text.size();
    std::vector<std::size_t> starts;
    std::size_t start = 0;
    while (widthOf(start, end) > width) {
        std::size_t best = 0, sentence = 0;
        uint8_t bestPlace = NEVER;
        for (std::size_t b = start + 1; b < end; ++b) {
            if (places[b] == NEVER)
                continue;
            if (widthOf(start, b) > width)
                break;
            if (places[b] >= bestPlace) {
                best = b;
                bestPlace = places[b];
            }
            if (places[b] == PHRASE && endsSentence(text[b - 1]))
                sentence = b;
        }
        // A sentence that ends at least a third of the way along ends the line: the next one starts
        // on a line of its own rather than with its first words at the end of this one.
        if (sentence && widthOf(start, sentence) >= width / 3)
            best = sentence;
        if (best == 0) {
            // Not even one character fits: it stands alone, as wide as it is.
            best = start + 1;
            while (best < end && places[best] == NEVER)
                ++best;
        }
        if (best >= end)
            break;
        starts.push_back(best);
        start = best;
    }

    // A lone short last line: start it earlier, at a place no worse than the one it had, while the
    // line above keeps more than a lone word of its own.
    if (!starts.empty() && isShortLine(text, starts.back(), end)) {
        const std::size_t last = starts.back();
        const std::size_t above = starts.size() > 1 ? starts[starts.size() - 2] : 0;
        for (std::size_t b = last - 1; b > above; --b) {
            if (places[b] < places[last])
                continue;
            if (isShortLine(text, above, b) || widthOf(b, end) > width)
                break;
            if (!isShortLine(text, b, end)) {
                starts.back() = b;
                break;
            }
        }
    }
    return starts;
}

} // namespace

std::string wrap(const std::string& text, LocalizeManager::eTYPE language, const std::string& fontFile,
                 float fontSize, float width) {
    floe::TextRenderer* renderer = floe::TextRenderer::current();
    if (!renderer || !renderer->canLoadFont(fontFile) || !(width > 0))
        return text;
#ifdef CORVALISSE_HAVE_ICU
    IcuPlaces icu(language);
#else
    (void)language;
#endif

    std::string out;
    for (const std::string& paragraph : floe::splitTextLines(text)) {
        if (!out.empty())
            out += "\r\n";
        const std::u32string chars = floe::decodeUtf8(paragraph);
        // A line is measured without the blanks it ends with: they are dropped at a break.
        auto trimmedEnd = [&](std::size_t from, std::size_t to) {
            while (to > from && chars[to - 1] == U' ')
                --to;
            return to;
        };
        auto widthOf = [&](std::size_t from, std::size_t to) {
            return renderer->measureLine(fontFile, fontSize, encode(chars, from, trimmedEnd(from, to)));
        };
#ifdef CORVALISSE_HAVE_ICU
        const Places places = icu.works() ? icu.of(chars) : builtinPlaces(chars);
#else
        const Places places = builtinPlaces(chars);
#endif
        std::size_t from = 0;
        for (std::size_t start : lineStarts(chars, places, width, widthOf)) {
            out += encode(chars, from, trimmedEnd(from, start)) + "\r\n";
            from = start;
        }
        out += encode(chars, from, chars.size());
    }
    return out;
}

} // namespace TextWrap
