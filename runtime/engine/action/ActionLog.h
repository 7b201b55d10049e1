#pragma once
// Reports a misuse of the action API (a bad argument, a wrong target) on stderr. The call that
// was refused has no effect, so the game keeps running with everything it had.

namespace floe {

void logActionError(const char* action, const char* message);

} // namespace floe
