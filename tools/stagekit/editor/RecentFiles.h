#pragma once
// The stage files the editor opened or saved last, newest first, kept in a small text file (one
// path a line) so they are there in the next session too. A list file that cannot be read is an
// empty list; one that cannot be written loses only the list, never a stage.

#include <string>
#include <vector>

namespace stagekit::editor {

class RecentFiles {
public:
    static constexpr size_t kKept = 8;

    // Reads the list at listPath (none yet: an empty list).
    explicit RecentFiles(std::string listPath);
    // Where the list lives by default: $XDG_CONFIG_HOME/stagekit/recent-files, else under
    // $HOME/.config; empty when neither is set (the list is then kept for the session only).
    static std::string defaultPath();

    const std::vector<std::string>& files() const { return mFiles; }
    // Puts path first (as an absolute path, once), drops the oldest beyond kKept and writes the
    // list. False when the list could not be written.
    bool add(const std::string& path);

private:
    std::string mListPath;
    std::vector<std::string> mFiles;
};

} // namespace stagekit::editor
