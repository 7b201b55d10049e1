#include "data/SqlText.h"

#include <cstdarg>
#include <cstdio>

namespace SqlText {

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, args);
        text.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return text;
}

std::string quoted(const std::string& value) {
    std::string text;
    text.reserve(value.size());
    for (char c : value) {
        text += c;
        if (c == '\'')
            text += '\'';
    }
    return text;
}

std::string joinIds(const std::vector<int>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0)
            text += ",";
        text += format("%d", ids[i]);
    }
    return text;
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : "(null)";
}

} // namespace SqlText
