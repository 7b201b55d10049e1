/*
 * Tries candidate places in a fixed order and returns the first that fits, for the asset folder
 * and then for the window icon. runningProgramDir supplies the programDir that both searches build
 * on, and the asset root in use is an input of findWindowIcon. File checks take an error_code, so
 * an unreadable place counts as absent instead of throwing.
 */
#include "main/AssetLocation.h"

#include "main/GameIdentity.h"

#include <cstdlib>
#include <filesystem>

namespace game_main {

namespace fs = std::filesystem;

namespace {
bool holdsAssets(const fs::path& dir) {
    std::error_code ec;
    return fs::is_regular_file(dir / "init" / "version.txt", ec);
}

// Compares the folders on disk, not their spelling, so a symbolic link to the build folder matches
// too.
bool sameFolder(const std::string& a, const std::string& b) {
    std::error_code ec1, ec2;
    return !a.empty() && !b.empty() && fs::equivalent(a, b, ec1) && !ec1 && !ec2;
}
} // namespace

std::string findAssetRoot(const AssetSearch& search) {
    // Taken without the holdsAssets check; an empty value counts as unset.
    if (const char* env = std::getenv(kAssetsVariable); env && *env)
        return env;
    if (!search.programDir.empty() && !search.installedRelative.empty()) {
        // For example "/opt/bin" with "../share/corvalisse" becomes "/opt/share/corvalisse".
        const fs::path installed =
            (fs::path(search.programDir) / search.installedRelative).lexically_normal();
        if (holdsAssets(installed))
            return installed.string();
    }
    if (holdsAssets("assets"))
        return "assets";
    if (sameFolder(search.programDir, search.buildProgramDir) && !search.sourceAssets.empty())
        return search.sourceAssets;
    // Nothing was found: the caller still gets a path that is not empty.
    return "assets";
}

std::string findWindowIcon(const std::string& assetRoot, const AssetSearch& search,
                           const std::string& fromAssets) {
    std::error_code ec;
    auto found = [&ec](const fs::path& file) { return fs::is_regular_file(file, ec); };
    // An install puts the icon theme beside the assets (share/corvalisse, share/icons), and so does
    // the Debian package, wherever the program itself went.
    if (!assetRoot.empty() && found(fs::path(assetRoot) / fromAssets))
        return (fs::path(assetRoot) / fromAssets).lexically_normal().string();
    if (!search.programDir.empty() && !search.installedRelative.empty()) {
        const fs::path installed = fs::path(search.programDir) / search.installedRelative / fromAssets;
        if (found(installed))
            return installed.lexically_normal().string();
    }
    if (sameFolder(search.programDir, search.buildProgramDir) && !search.sourceIcon.empty() &&
        found(search.sourceIcon))
        return search.sourceIcon;
    return {};
}

std::string runningProgramDir() {
    std::error_code ec;
    // On failure the empty result switches off the installed and build-folder steps of both
    // searches.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.parent_path().string();
}

} // namespace game_main
