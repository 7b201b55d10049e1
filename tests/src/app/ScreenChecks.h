#pragma once
// Checks shared by the tests of the screens that break their own texts (the error screen, the
// repair notice): where the lines of a Japanese or Chinese text broke, and what a node tree looks
// like, to tell a screen laid out again for a new window size from one made at that size.

#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/TextLayout.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace screenchecks {

// Marks no line may start with: closing punctuation, small kana, the long-vowel and iteration marks.
inline bool startsNoLine(char32_t cp) {
    static const std::u32string marks =
        U"。、，．！？」』）】：；…ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞ";
    return marks.find(cp) != std::u32string::npos;
}

inline bool isMark(char32_t cp) {
    return startsNoLine(cp) && cp != U'ー' && !(cp >= U'ぁ' && cp <= U'ゎ') && !(cp >= U'ァ' && cp <= U'ヶ');
}

// Words of the shipped texts no line may break inside (their known bad breaks included).
inline const std::vector<std::u32string>& unbreakableWords() {
    static const std::vector<std::u32string> words = {
        U"こわれて",     U"こわれた", U"ください",       U"作りなおしました",
        U"入れなおして", U"保存先",   U"ファイル",       U"ゲーム",
        U"記録",         U"データ",   U"書きこめません", U"読めませんでした",
        U"原有",         U"遊戲",     U"紀錄",           U"檔案",
        U"重新",         U"損壞",     U"安裝",           U"資料",
        U"無法",         U"儲存",     U"保留",           U"建立",
    };
    return words;
}

inline std::string utf8(const std::u32string& text) {
    std::string out;
    for (char32_t cp : text) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// What is wrong with the breaks of `wrapped`, made from `unwrapped` (whose lines are kept): a line
// starting with a mark, a listed word split over two lines, a Japanese or Chinese line of at most
// two characters (not counting marks and blanks) that is not a whole line of the text it came
// from. Empty when fine.
inline std::vector<std::string> badBreaks(const std::string& wrapped, const std::string& unwrapped) {
    std::vector<std::string> problems;
    const std::vector<std::string> source = floe::splitTextLines(unwrapped);
    std::vector<std::u32string> lines;
    for (const std::string& line : floe::splitTextLines(wrapped))
        lines.push_back(floe::decodeUtf8(line));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string& line = lines[i];
        if (!line.empty() && startsNoLine(line[0]))
            problems.push_back("starts with a mark: " + utf8(line));
        int meaningful = 0;
        bool latinOnly = true;
        for (char32_t cp : line) {
            meaningful += cp != U' ' && !isMark(cp) ? 1 : 0;
            latinOnly = latinOnly && cp < 0x80;
        }
        const bool whole = std::find(source.begin(), source.end(), utf8(line)) != source.end();
        if (!latinOnly && meaningful <= 2 && !whole)
            problems.push_back("a lone short line: " + utf8(line));
        if (i + 1 == lines.size())
            continue;
        const std::u32string& next = lines[i + 1];
        for (const std::u32string& word : unbreakableWords())
            for (std::size_t k = 1; k < word.size(); ++k)
                if (line.ends_with(word.substr(0, k)) && next.starts_with(word.substr(k)))
                    problems.push_back("splits " + utf8(word) + ": " + utf8(line) + " / " + utf8(next));
    }
    return problems;
}

// Every node under `node` with what places and draws it, one line each.
inline void describe(const floe::Node* node, std::ostringstream& out, int depth = 0) {
    out << std::string(depth * 2, ' ') << typeid(*node).name() << " at " << node->getPositionX() << ","
        << node->getPositionY() << " size " << node->getContentSize().width << "x"
        << node->getContentSize().height << " anchor " << node->getAnchorPoint().x << ","
        << node->getAnchorPoint().y << " scale " << node->getScaleX() << "," << node->getScaleY() << " z "
        << node->getLocalZOrder() << (node->isVisible() ? "" : " hidden");
    if (auto* label = dynamic_cast<const floe::Label*>(node))
        out << " text \"" << label->getString() << "\" " << label->getFontFile() << " "
            << label->getFontSize();
    out << "\n";
    for (const floe::Node* child : node->getChildren())
        describe(child, out, depth + 1);
}

inline std::string describe(const floe::Node* node) {
    std::ostringstream out;
    describe(node, out);
    return out.str();
}

} // namespace screenchecks
