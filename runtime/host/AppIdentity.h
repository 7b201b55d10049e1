#pragma once
// Who the host is running. The hosts and the engine name no application: the program tells the host
// its names once, first thing in main(), and the host's messages, the writable directory's default
// folder and the names a web page reads follow them.
//
//   hostcore::adoptIdentity({.name = "mygame", .dataFolder = "mygame",
//                            .verboseVariable = "MYGAME_VERBOSE", .pagePrefix = "mygame"});

#include <string>

namespace hostcore {

struct AppIdentity {
    // Heads every line the host says on stderr or the browser's console ("mygame: no sound device").
    std::string name = "floe";
    // The folder under the user's data directory ($XDG_DATA_HOME/<dataFolder>/) that holds the
    // writable files unless the program gives another directory.
    std::string dataFolder = "floe";
    // An environment variable that, set to anything but "" or "0", asks for the debug lines a
    // start writes (verboseAsked()). Empty: none.
    std::string verboseVariable;
    // The start of the names a web page's scripts find on `Module` (Module.<prefix>Alerts and so
    // on, see runtime/web/README.md). Empty: `name`.
    std::string pagePrefix;
    // The class of the phone activity whose static methods the application calls through the host
    // bridge (floe::JniHelper); the hosts' stand-ins of those methods answer under it. Empty: the
    // bridge's neutral default.
    std::string activityClass;
};

// Takes the program's names: messages are headed with `name` from now on, the writable directory
// defaults to `dataFolder` (floe::FileUtils), and the host bridge answers for `activityClass`.
void adoptIdentity(const AppIdentity& identity);
// The names adopted last (AppIdentity's defaults before any); the page prefix is never empty.
const AppIdentity& identity();

// The identity's verbose variable is set, and neither empty nor "0".
bool verboseAsked();

} // namespace hostcore
