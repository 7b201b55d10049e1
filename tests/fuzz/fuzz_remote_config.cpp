// The reader of "remote_config.json", on the file's text. It runs on the fetch's worker thread, so
// nothing may escape it: an exception here would end the game.

#include "firebase/RemoteConfig.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::map<std::string, std::string> values;
    std::string error;
    firebase::remote_config::ParseConfig(std::string(reinterpret_cast<const char*>(data), size), values,
                                         error);
    return 0;
}
