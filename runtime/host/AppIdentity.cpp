/*
 * Keeps the one identity the process runs under and, when a program adopts its names, passes the
 * data folder and activity class on to FileUtils and JniHelper.
 */
#include "host/AppIdentity.h"

#include "engine/core/FileUtils.h"
#include "jni/JniHelper.h"

#include <cstdlib>

namespace hostcore {

namespace {
AppIdentity withPagePrefix(AppIdentity identity) {
    if (identity.pagePrefix.empty())
        identity.pagePrefix = identity.name;
    return identity;
}

AppIdentity& adopted() {
    static AppIdentity current = withPagePrefix({});
    return current;
}
} // namespace

void adoptIdentity(const AppIdentity& identity) {
    adopted() = withPagePrefix(identity);
    floe::FileUtils::getInstance().setDataFolderName(identity.dataFolder);
    // An empty class leaves the bridge's current setting as it is.
    if (!identity.activityClass.empty())
        floe::JniHelper::setActivityClass(identity.activityClass);
}

const AppIdentity& identity() {
    return adopted();
}

bool verboseAsked() {
    const std::string& name = identity().verboseVariable;
    const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
    // "1" asks for the lines, and so do "false" and "00": only the exact text "0" declines.
    return value && *value && std::string(value) != "0";
}

} // namespace hostcore
