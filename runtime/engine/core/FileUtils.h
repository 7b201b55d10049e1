#pragma once
// Where files live: the read-only asset tree the game ships with, and the writable directory that
// holds the player's database and settings.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace floe {

class FileUtils {
public:
    static FileUtils& getInstance();

    // Asset paths are relative to this root ("image/title/title.png"). Defaults to "assets" in the
    // working directory; where else to look (an environment variable, an install's share folder)
    // is the program's to decide.
    void setAssetRoot(const std::string& root);
    std::string getAssetRoot() const;
    // Absolute paths pass through unchanged.
    std::string fullPathForFilename(const std::string& assetPath) const;
    bool isFileExist(const std::string& assetPath) const;
    // Whole file as text / bytes; empty when the file is missing or unreadable.
    std::string getStringFromFile(const std::string& assetPath) const;
    std::vector<uint8_t> getDataFromFile(const std::string& assetPath) const;

    // The writable directory, always ending in '/', created on first use. Defaults to
    // $XDG_DATA_HOME/NAME/ (or ~/.local/share/NAME/), NAME being the data folder's name.
    void setWritablePath(const std::string& dir);
    std::string getWritablePath() const;
    // The application's own folder name for that default ("floe" until it names one). A directory
    // given with setWritablePath() stays.
    void setDataFolderName(const std::string& name);

    // Writes a file so that a crash leaves either the old or the new content, never a mixture:
    // temporary file beside the target, flush to disk, rename over the target.
    static bool writeFileAtomically(const std::string& path, const std::string& content);

private:
    FileUtils();
    mutable std::mutex mMutex;
    std::string mAssetRoot = "assets";
    std::string mDataFolderName = "floe";
    mutable std::string mWritablePath;
    mutable bool mWritablePathIsDefault = false; // worked out from mDataFolderName, not given
};

} // namespace floe
