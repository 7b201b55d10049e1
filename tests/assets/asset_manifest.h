#pragma once
// The asset list the pipeline writes (tools/assets/manifest.tsv): one line per file or frame the
// game loads, `kind<TAB>path<TAB>sheet`, '#' lines are comments.

#include <string>
#include <vector>

namespace asset_test {

struct ManifestEntry {
    std::string kind;  // png, plist, frame, font, sound, page
    std::string path;  // relative to the asset root; a frame's name for frames
    std::string sheet; // the frame's sheet (frames only)
};

struct Manifest {
    std::vector<ManifestEntry> entries;
    // Lines that could not be read, each with its line number and why; never silently dropped, so a
    // damaged list cannot make the check pass on fewer assets.
    std::vector<std::string> errors;
};

Manifest parseManifest(const std::string& text);
// The list in a file; a file that cannot be read is one error.
Manifest readManifest(const std::string& path);

} // namespace asset_test
