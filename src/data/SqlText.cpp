/*
 * Escapes values, joins ids and copies column text for the statements of the data classes.
 */
#include "data/SqlText.h"

namespace SqlText {

std::string quoted(const std::string& value) {
    std::string text;
    text.reserve(value.size());
    // The value it's comes out as it''s, which SQL reads back as one quote.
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
        text += std::to_string(ids[i]);
    }
    return text;
}

// SQLite owns the text and may free it at the next step, hence the copy.
std::string columnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : "(null)";
}

} // namespace SqlText
