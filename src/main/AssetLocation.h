#pragma once
// Where the desktop program finds the game's assets when --assets is not given:
//   1. $CORVALISSE_ASSETS (kAssetsVariable, GameIdentity.h);
//   2. beside the program as installed: <program's folder>/<relative path>, e.g. bin/../share/corvalisse,
//      so a copy moved to another prefix still finds its own assets;
//   3. ./assets, when it exists;
//   4. for the program in its build folder only, the source tree's assets.
// A folder counts when it holds "init/version.txt", the file every install has.

#include <string>

namespace game_main {

struct AssetSearch {
    std::string programDir;        // the folder of the running program
    std::string installedRelative; // from the installed program's folder to its assets
    std::string buildProgramDir;   // the folder the program is built in
    std::string sourceAssets;      // the source tree's assets
    std::string sourceIcon = {};   // the source tree's window icon (packaging/icons)
};

std::string findAssetRoot(const AssetSearch& search);

// The window's icon: `fromAssets` (relative to an asset root) beside the assets in use, else beside
// the installed program's own assets, else, for the program in its build folder only,
// `search.sourceIcon`. Empty when none of them is there: the window then has the desktop's default.
std::string findWindowIcon(const std::string& assetRoot, const AssetSearch& search,
                           const std::string& fromAssets);

// The folder of the running program (from /proc/self/exe); empty when unknown.
std::string runningProgramDir();

} // namespace game_main
