// The reader of the settings file (the engine's key-value store), on the file's text.

#include "engine/core/UserDefault.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::map<std::string, floe::UserDefault::Entry> entries;
    std::string error;
    floe::UserDefault::parseSettings(std::string(reinterpret_cast<const char*>(data), size), entries, error);
    return 0;
}
