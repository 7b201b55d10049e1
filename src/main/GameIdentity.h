#pragma once
// The game's own names, which the hosts under runtime/ take from the program instead of knowing
// them: its messages' heading, its data folder, its page's names, its environment variables.

#include "host/AppIdentity.h"

namespace game_main {

// Names the asset folder, before any other place is looked at (AssetLocation.h).
constexpr const char* kAssetsVariable = "CORVALISSE_ASSETS";
// "1" asks for the start's debug lines, as the desktop's --verbose and the page's ?verbose=1 do.
constexpr const char* kVerboseVariable = "CORVALISSE_VERBOSE";

// "corvalisse" heads the messages and names the data folder ($XDG_DATA_HOME/corvalisse) and the
// page's objects (Module.corvalisseAlerts, ...).
hostcore::AppIdentity gameIdentity();

} // namespace game_main
