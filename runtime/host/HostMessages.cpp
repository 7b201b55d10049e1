/*
 * Writes host messages to stderr, looking up the program's name afresh for each line.
 */
#include "host/HostMessages.h"

#include "host/AppIdentity.h"

#include <cstdio>

namespace hostcore {

const std::string& programName() {
    return identity().name;
}

void say(const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", programName().c_str(), text.c_str());
}

} // namespace hostcore
