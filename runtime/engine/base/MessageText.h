#pragma once
// Text from outside (a line of a file, a path) quoted in a message: a damaged or hostile file can
// hold a line of megabytes, and a message that repeats it whole buries everything else on stderr.

#include <cstddef>
#include <string>

namespace floe {

constexpr std::size_t kQuotedCharacters = 200;

// `text` itself when it has at most `keep` characters (UTF-8 code points), else its first `keep`
// characters followed by "… (N bytes)", N being the whole text's size.
std::string shortenForMessage(const std::string& text, std::size_t keep = kQuotedCharacters);

} // namespace floe
