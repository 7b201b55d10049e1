#pragma once
// What a host says on stderr (the console, in a browser), each line headed by the program's name
// (AppIdentity::name), the way command-line programs speak.

#include <string>

namespace hostcore {

const std::string& programName();
// "NAME: text" and a line end, on stderr.
void say(const std::string& text);

} // namespace hostcore
