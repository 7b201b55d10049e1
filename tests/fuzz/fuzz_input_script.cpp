// The input-script reader, and the gestures the player builds from what it accepts (a swipe holds
// one step per move, so an accepted count must be one the player can hold).

#include "InputScript.h"
#include "TouchInput.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto commands = desktop::parseInputScript(std::string(reinterpret_cast<const char*>(data), size),
                                              "fuzz.script", error);
    if (!commands)
        return 0;
    for (const desktop::ScriptCommand& command : *commands)
        if (command.kind == desktop::ScriptCommand::Kind::SWIPE)
            (void)desktop::makeSwipe(command.from, command.to, int(command.frames));
    return 0;
}
