#pragma once
// What the page tells the program: the browser's preferred language (a BCP 47 tag such as "ja-JP",
// "" when it names none), what the page's address asks for ("?lang=ja": the value of the parameter
// "lang", "" when the address has none), and the environment the page gives it (Module.ENV, an
// object of strings), which a desktop program would find in its process's environment.

#include <string>
#include <utility>
#include <vector>

namespace web {

std::string browserLanguageTag();
std::string pageParameter(const std::string& name);
// Module.ENV's names and values; names holding '=' and values over several lines are left out.
std::vector<std::pair<std::string, std::string>> pageEnvironment();

} // namespace web
