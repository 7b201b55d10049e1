// The reader of the data-version list, "init/version.txt" among the assets.

#include "FuzzScratch.h"
#include "data/AppDataMaker.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchAssets scratch;
    scratch.write("init/version.txt", reinterpret_cast<const char*>(data), size);
    (void)AppDataMaker::getVersionList();
    return 0;
}
