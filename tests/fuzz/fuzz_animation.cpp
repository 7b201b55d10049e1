// The animation reader, then the player on whatever it accepts: a few ordinary frames, one long
// stall and one enormous one. A file the reader accepts must never make the player hang or crash.

#include "lwf/Data.h"
#include "lwf/LWF.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    std::unique_ptr<floe::lwf::Data> parsed =
        floe::lwf::parseData(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!parsed)
        return 0;
    floe::lwf::LWF lwf(std::move(parsed));
    lwf.FitForHeight(640, 1136);
    int fired = 0;
    for (const std::string& name : lwf.GetData().strings)
        lwf.AddEventHandler(name, [&fired](floe::lwf::Movie*, floe::lwf::Button*) { ++fired; });
    for (float dt : {1.0f / 60, 1.0f / 60, 1.0f / 60, 2.5f, 1e9f}) {
        lwf.Exec(dt);
        for (const floe::lwf::DisplayState& state : lwf.GetDisplayStates())
            (void)lwf.GetBitmapFile(state.texture);
    }
    return 0;
}
