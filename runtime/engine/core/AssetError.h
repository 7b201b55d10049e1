#pragma once
// The one way the engine says that a file of the install could not be used: a picture, a sprite
// sheet or one of its frames, a nine-slice picture, a font. It is raised where the loading fails,
// names the file (the asset path, or the frame name for a frame no sheet has) and why, and travels
// up to the director, which hands it to the handler the application installed for it.

#include <stdexcept>
#include <string>

namespace floe {

class AssetError : public std::runtime_error {
public:
    AssetError(std::string assetPath, std::string reason);

    // The asset path of the file that failed (for a frame: the frame's name).
    const std::string& path() const { return mPath; }
    // Why it failed, e.g. "file not found under /opt/game/assets".
    const std::string& reason() const { return mReason; }

private:
    std::string mPath;
    std::string mReason;
};

} // namespace floe
