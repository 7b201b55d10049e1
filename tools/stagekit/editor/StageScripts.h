#pragma once
// Where the editor's stages go in the data scripts. Each data version keeps the stages drawn in the
// editor in a script of their own, the next free `init/<version>/dml_<n>.sql`, so regenerating the
// generated scripts (`stagekit generate --all`) never wipes them and they never touch generated
// rows. The script holds one block per stage, marked by a comment with its id and written as the
// same rows `stagekit generate` writes; saving a stage again replaces its block, so saving is
// idempotent, and the file is replaced whole (written atomically).

#include "stagekit/StageDef.h"

#include <optional>
#include <string>
#include <vector>

namespace stagekit::editor {

// The first line of an editor script; it is how the script is recognised.
extern const char* const kEditorScriptHeader;

// The data versions listed in init/version.txt under assetRoot.
std::vector<std::string> dataVersions(const std::string& assetRoot);

// The editor script of a version: the one already there, else the next free dml number.
// Throws std::invalid_argument for a version that is not listed.
std::string editorScriptPath(const std::string& assetRoot, const std::string& version);

// The ids of the stages an editor script holds, in its order.
std::vector<int> stagesInScript(const std::string& scriptText);

// The script text with def's block added, or replacing the block of the same id; blocks stay in
// id order. Throws std::invalid_argument for text that is not an editor script.
std::string withStage(const std::string& scriptText, const StageDef& def);

// The smallest free stage number of the section among the ids taken, as a stage id; 0 when the
// section is full (999 stages).
int proposeStageId(int section, const std::vector<int>& taken);

// Why the scripts cannot hold def where its id puts it, or nothing when they can. The stage's
// section must be one the scripts make (the game reads the stages section by section, so any
// other would be left in the database unseen), and its number must leave no gap in its section:
// the stage select pages a section's stages by their count and places each by its number, so a
// stage past a gap would stand on a page that is never shown.
std::optional<std::string> whyScriptsCannotHold(const StageDef& def, const std::vector<int>& sections,
                                                const std::vector<StageDef>& scriptStages);

// Saves def into the version's editor script (creating it when missing). Refuses (throws
// std::invalid_argument), before anything is written, a stage whyScriptsCannotHold refuses and an
// id that a script other than the editor's already holds: its rows would be ignored by the
// database build. Returns the path written.
std::string saveStageToScripts(const std::string& assetRoot, const std::string& version, const StageDef& def,
                               const std::vector<StageDef>& scriptStages, const std::vector<int>& sections);

} // namespace stagekit::editor
