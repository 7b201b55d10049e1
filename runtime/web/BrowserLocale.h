#pragma once
// What the page knows about the player's language: the browser's preferred language (a BCP 47 tag
// such as "ja-JP", "" when it names none) and the page address's own choice, "?lang=TAG" ("" when
// the address has none).

#include <string>

namespace web {

std::string browserLanguageTag();
std::string pageLanguageParameter();

} // namespace web
