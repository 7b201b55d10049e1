#pragma once
// What the host says on stderr, each line headed by the program's name (set by the program that
// uses the host; "desktop" until then), the way command-line programs speak.

#include <string>

namespace desktop {

void setProgramName(const std::string& name);
const std::string& programName();
// "NAME: text" and a line end, on stderr.
void say(const std::string& text);

} // namespace desktop
