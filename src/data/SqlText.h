#pragma once
// Helpers the data classes share to build complete statement texts and read text columns.

#include <sqlite3.h>
#include <string>
#include <vector>

namespace SqlText {

// A value to inline between single quotes: quotes inside it are doubled, so the value can never
// end the literal early and change what the statement does.
std::string quoted(const std::string& value);

// Ids joined by "," with no spaces; empty for no ids.
std::string joinIds(const std::vector<int>& ids);

// Column text copied into a string; NULL reads as "(null)", as printf shows a null string.
std::string columnText(sqlite3_stmt* stmt, int column);

} // namespace SqlText
