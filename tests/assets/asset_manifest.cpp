/*
 * Turns tab-separated text into entries of kind, path and sheet, and turns each line it cannot
 * accept into an error instead of dropping it. readManifest fetches the file and passes its text
 * to parseManifest, which splits each line and sorts it into one of the two lists.
 */
#include "asset_manifest.h"

#include <fstream>
#include <set>
#include <sstream>

namespace asset_test {

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        // Empty fields are kept: "png", tab, "a.png", tab gives three fields, the last one empty.
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

} // namespace

Manifest parseManifest(const std::string& text) {
    static const std::set<std::string> kKinds = {"png", "plist", "frame", "font", "sound", "page"};
    Manifest manifest;
    std::istringstream in(text);
    std::string line;
    // The number advances for skipped lines too, so messages match the file as an editor shows it.
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line.front() == '#')
            continue;
        const std::string where = "manifest line " + std::to_string(number) + " \"" + line + "\": ";
        std::vector<std::string> fields = splitTabs(line);
        // Pads short lines, so the trailing tab may be left out; longer lines keep their extra
        // fields and are rejected next.
        fields.resize(std::max<size_t>(fields.size(), 3));
        if (fields.size() > 3) {
            manifest.errors.push_back(where + "more than three fields");
            continue;
        }
        ManifestEntry entry{fields[0], fields[1], fields[2]};
        if (!kKinds.count(entry.kind))
            manifest.errors.push_back(where + "unknown kind \"" + entry.kind + "\"");
        else if (entry.path.empty())
            manifest.errors.push_back(where + "no path");
        else if (entry.kind == "frame" && entry.sheet.empty())
            manifest.errors.push_back(where + "a frame without its sheet");
        else if (entry.kind != "frame" && !entry.sheet.empty())
            manifest.errors.push_back(where + "only frames name a sheet");
        else
            manifest.entries.push_back(std::move(entry));
    }
    return manifest;
}

Manifest readManifest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Manifest manifest;
        manifest.errors.push_back("cannot read the manifest " + path);
        return manifest;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parseManifest(text.str());
}

} // namespace asset_test
