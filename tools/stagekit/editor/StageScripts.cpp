/*
 * Reads and rewrites the SQL script that holds the editor's stages, and decides whether a stage
 * may go into it. The text is split into blocks keyed by stage id, one block is replaced, and the
 * whole is joined again under the fixed header line. saveStageToScripts() ties the steps together:
 * it checks the stage's section and number, finds the script, makes sure the id is not held
 * elsewhere, and only then writes. Refusals are thrown as std::invalid_argument, failed reads and
 * writes as std::runtime_error.
 */
#include "StageScripts.h"

#include "engine/core/FileUtils.h"
#include "stagekit/Plan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace stagekit::editor {

// The two literals join into a single line, as the comparison with a script's first line needs.
// Changing the wording would leave existing editor scripts unrecognised, and the next save would
// go to a new file.
const char* const kEditorScriptHeader =
    "/* Stages drawn in `stagekit edit`, one block per stage; the editor rewrites a block when it saves "
    "the stage again. */";

namespace {

// Must match how the first line of stageScript's output begins for the title withStage() passes,
// or a saved script could not be read back.
const std::string kBlockMarker = "/* stage ";

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string firstLine(const std::string& text) {
    // Without a line break, find gives npos and the whole text is returned.
    return text.substr(0, text.find('\n'));
}

// Stage id -> its block (marker line and rows), from an editor script.
std::map<int, std::string> blocksOf(const std::string& text) {
    std::map<int, std::string> blocks;
    if (text.empty()) {
        return blocks;
    }
    if (firstLine(text) != kEditorScriptHeader) {
        throw std::invalid_argument("not a script of the stage editor (its first line is not the editor's)");
    }
    size_t at = text.find('\n');
    int current = 0;
    // The break that ends the last line has nothing after it, so it ends the loop instead of
    // yielding an empty line.
    while (at != std::string::npos && at + 1 < text.size()) {
        const size_t start = at + 1;
        const size_t end = text.find('\n', start);
        const std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.rfind(kBlockMarker, 0) == 0) {
            current = std::atoi(line.c_str() + kBlockMarker.size());
            if (current <= 0 || blocks.count(current) != 0) {
                throw std::invalid_argument("the editor script has a bad or repeated block: " + line);
            }
        } else if (current == 0) {
            throw std::invalid_argument("the editor script has rows outside a stage block: " + line);
        }
        // The break is added even when the file's last line lacks one, so the next block's marker
        // still starts a line.
        blocks[current] += line + "\n";
        at = end;
    }
    return blocks;
}

} // namespace

std::vector<std::string> dataVersions(const std::string& assetRoot) {
    const auto path = std::filesystem::path(assetRoot) / "init" / "version.txt";
    std::string text = readText(path);
    std::vector<std::string> versions;
    std::string piece;
    // The added semicolon flushes the last piece: "1.0;1.1" gives 1.0 and 1.1. Line breaks are
    // dropped rather than treated as separators, and empty pieces are skipped.
    for (char c : text + ";") {
        if (c == ';') {
            if (!piece.empty()) {
                versions.push_back(piece);
            }
            piece.clear();
        } else if (c != '\r' && c != '\n') {
            piece += c;
        }
    }
    return versions;
}

std::string editorScriptPath(const std::string& assetRoot, const std::string& version) {
    const auto versions = dataVersions(assetRoot);
    if (std::find(versions.begin(), versions.end(), version) == versions.end()) {
        throw std::invalid_argument("version " + version + " is not listed in init/version.txt");
    }
    const auto dir = std::filesystem::path(assetRoot) / "init" / version;
    // The build runs dml_0, dml_1, ... and stops at the first missing number, so a new script
    // takes the next number.
    for (int n = 0;; ++n) {
        // With dml_0 and dml_1 generated and dml_2 missing, the answer is dml_2; an editor script
        // met before the first missing number is taken instead.
        const auto path = dir / ("dml_" + std::to_string(n) + ".sql");
        if (!std::filesystem::exists(path)) {
            return path.string();
        }
        if (firstLine(readText(path)) == kEditorScriptHeader) {
            return path.string();
        }
    }
}

std::vector<int> stagesInScript(const std::string& scriptText) {
    std::vector<int> ids;
    for (const auto& [id, block] : blocksOf(scriptText)) {
        ids.push_back(id);
    }
    return ids;
}

std::string withStage(const std::string& scriptText, const StageDef& def) {
    // Empty text gives no blocks, so a new script comes out as the header and this one stage.
    auto blocks = blocksOf(scriptText);
    // The rows exactly as the generator writes them, under a marker naming the stage.
    blocks[def.stage.stageId] = stageScript({def}, "stage " + std::to_string(def.stage.stageId));
    std::string out = std::string(kEditorScriptHeader) + "\n";
    for (const auto& [id, block] : blocks) {
        out += block;
    }
    return out;
}

int proposeStageId(int section, const std::vector<int>& taken) {
    // Section 3 with 3001 and 3003 taken gives 3002. Stopping at 999 keeps the id out of the next
    // section's thousand.
    for (int n = 1; n <= 999; ++n) {
        const int id = section * 1000 + n;
        if (std::find(taken.begin(), taken.end(), id) == taken.end()) {
            return id;
        }
    }
    return 0;
}

std::optional<std::string> whyScriptsCannotHold(const StageDef& def, const std::vector<int>& sections,
                                                const std::vector<StageDef>& scriptStages) {
    const int id = def.stage.stageId;
    const int section = def.stage.sectionId;
    if (std::find(sections.begin(), sections.end(), section) == sections.end()) {
        std::string made;
        for (const int s : sections) {
            made += (made.empty() ? "" : ", ") + std::to_string(s);
        }
        return "section " + std::to_string(section) + " is not one the scripts make (they make " +
               (made.empty() ? std::string("none") : made) + "): the game would never show stage " +
               std::to_string(id);
    }
    // Section 3 and number 7 must give id 3007.
    if (def.stage.stageNo < 1 || id != section * 1000 + def.stage.stageNo) {
        return "stage " + std::to_string(id) + " is not section x 1000 + a stage number from 1";
    }
    int last = 0;
    for (const auto& s : scriptStages) {
        // The stage's own row is left out, so it is measured against the others only. With 1 to 5
        // in the section, saving 6 passes and 7 is refused with 6 proposed; in an empty section
        // last stays 0 and only number 1 passes.
        if (s.stage.sectionId == section && s.stage.stageId != id) {
            last = std::max(last, s.stage.stageNo);
        }
    }
    if (def.stage.stageNo > last + 1) {
        return "stage " + std::to_string(id) + " would leave a gap after stage " +
               std::to_string(section * 1000 + last) +
               ", and the stage select never shows a stage past one; " + "save it as " +
               std::to_string(section * 1000 + last + 1);
    }
    return std::nullopt;
}

std::string saveStageToScripts(const std::string& assetRoot, const std::string& version, const StageDef& def,
                               const std::vector<StageDef>& scriptStages, const std::vector<int>& sections) {
    if (const auto why = whyScriptsCannotHold(def, sections, scriptStages)) {
        throw std::invalid_argument(*why);
    }
    const std::string path = editorScriptPath(assetRoot, version);
    const std::string old = std::filesystem::exists(path) ? readText(path) : std::string();
    // Also validates the old text: a malformed script throws here, before anything is written.
    const std::vector<int> ours = stagesInScript(old);
    const int id = def.stage.stageId;
    const bool inOurs = std::find(ours.begin(), ours.end(), id) != ours.end();
    const bool anywhere = std::any_of(scriptStages.begin(), scriptStages.end(),
                                      [&](const StageDef& s) { return s.stage.stageId == id; });
    // An id already in this version's editor script passes, since withStage() replaces its block;
    // an id found nowhere passes as a new stage.
    if (anywhere && !inOurs) {
        // Either another script's rows or another version's editor script: the build would keep
        // the first rows it meets and ignore these.
        throw std::invalid_argument(
            "stage " + std::to_string(id) +
            " is already in the scripts outside this version's editor script; save it "
            "under a free id");
    }
    if (!floe::FileUtils::writeFileAtomically(path, withStage(old, def))) {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

} // namespace stagekit::editor
