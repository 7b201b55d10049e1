#pragma once
// Small string helpers shared by the database build, the localization code and the level readers.
// Pure functions, safe on any thread.

#include <string>
#include <vector>

class StringUtil {
public:
    // Splits like a line reader that uses the delimiter as line end: every delimiter ends a token
    // (so "a,,b" has an empty middle token), and text after the last delimiter is a token only
    // when it is not empty ("a,b," gives a and b).
    static std::vector<std::string> split(const std::string& text, char delimiter);
    // Replaces every occurrence of from, left to right; inserted text is never rescanned.
    // from must not be empty.
    static void replace(std::string& target, const std::string& from, const std::string& to);
    // Removes every occurrence of c.
    static void erase(std::string& target, char c);
};
