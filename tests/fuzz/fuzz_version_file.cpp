// The reader of the data-version list, "init/version.txt" among the assets: its text to a list of
// versions or an error, with no file or database around it.

#include "data/VersionFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const VersionFile::Parsed parsed =
        VersionFile::parse(std::string(reinterpret_cast<const char*>(data), size));
    // Either a list or an error, never both: a refused file marks nothing as built.
    if (parsed.ok() == parsed.versions.empty())
        __builtin_trap();
    return 0;
}
