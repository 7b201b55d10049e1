/*
 * Splits, replaces and erases within strings.
 */
#include "ui/StringUtil.h"

#include <algorithm>

std::vector<std::string> StringUtil::split(const std::string& text, char delimiter) {
    std::vector<std::string> tokens;
    std::string::size_type begin = 0;
    while (begin < text.size()) {
        const auto end = text.find(delimiter, begin);
        if (end == std::string::npos) {
            tokens.push_back(text.substr(begin));
            break;
        }
        tokens.push_back(text.substr(begin, end - begin));
        // After a closing delimiter this equals the text size and ends the loop, so no empty last
        // token appears.
        begin = end + 1;
    }
    return tokens;
}

void StringUtil::replace(std::string& target, const std::string& from, const std::string& to) {
    std::string::size_type pos = 0;
    while ((pos = target.find(from, pos)) != std::string::npos) {
        target.replace(pos, from.size(), to);
        // Skipping the inserted text lets "a" become "aa" without matching its own result forever.
        pos += to.size();
    }
}

void StringUtil::erase(std::string& target, char c) {
    target.erase(std::remove(target.begin(), target.end(), c), target.end());
}
