#pragma once
// Reading "init/version.txt": the data versions in build order, separated by ";". A pure function
// of the file's text, so it can be tested (and fuzzed) without an install around it.
//
// Line breaks, a leading UTF-8 byte-order mark and blanks around a name are read as nothing, and
// empty pieces are skipped. A name is made of letters, digits, ".", "_" and "-" (it becomes part of
// the scripts' paths, so it can never climb out of "init/"); anything else, a name listed twice or
// a file that lists nothing is an error that says what is wrong.

#include <string>
#include <vector>

namespace VersionFile {

struct Parsed {
    std::vector<std::string> versions;
    std::string error; // empty when the text is usable; English, for logs and the error screen

    bool ok() const { return error.empty(); }
};

Parsed parse(const std::string& text);

} // namespace VersionFile
