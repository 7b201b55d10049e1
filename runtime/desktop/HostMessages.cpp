/*
 * Keeps one program name for the whole process and puts it before each line that say() writes to
 * stderr.
 */
#include "HostMessages.h"

#include <cstdio>

namespace desktop {

namespace {
std::string& name() {
    static std::string n = "desktop";
    return n;
}
} // namespace

void setProgramName(const std::string& n) {
    name() = n;
}

const std::string& programName() {
    return name();
}

void say(const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", name().c_str(), text.c_str());
}

} // namespace desktop
