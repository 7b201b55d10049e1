#pragma once
// What a caught exception says, for the error screen's English line and stderr: the game raises
// plain integers for data that cannot be (and standard exceptions, and anything a library throws),
// and whoever catches them at the edge of the engine must still be able to name the cause.

#include <string>

namespace floe {

// Inside a catch block: the exception being handled, e.g. "std::out_of_range: map::at" or
// "the integer 1". Outside one: "no exception".
std::string describeCurrentException();

} // namespace floe
