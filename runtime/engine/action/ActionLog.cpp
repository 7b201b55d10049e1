/*
 * Writes one line per refused call to stderr, prefixed with its source.
 */
#include "engine/action/ActionLog.h"

#include <cstdio>

namespace floe {

void logActionError(const char* action, const char* message) {
    std::fprintf(stderr, "floe: %s: %s\n", action, message);
}

} // namespace floe
