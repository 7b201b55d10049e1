#include "StageScript.h"

namespace stagekit {

namespace {

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        if (c == '\'') {
            out += "''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

} // namespace

std::string stageScript(const std::vector<StageDef>& stages, const std::string& header, ScriptMode mode) {
    std::string comment = header;
    for (size_t at = comment.find("*/"); at != std::string::npos; at = comment.find("*/")) {
        comment.replace(at, 2, "* /"); // the header must not end the comment early
    }
    const bool replace = mode == ScriptMode::Replace;
    // Rows of a replaced stage are deleted first, so "or replace" only matters for the stage row;
    // it keeps every insert of the script one kind of statement.
    const std::string insert = replace ? "insert or replace into " : "insert or ignore into ";
    std::string out = "/* " + comment + " */\n";
    for (const StageDef& d : stages) {
        const auto& s = d.stage;
        const std::string id = std::to_string(s.stageId);
        if (replace) {
            // A new board may have fewer squares, obstacles or hint moves than the old one: none of
            // the old rows may outlive it.
            for (const char* table : {"stage_square", "stage_barricade", "stage_hint"}) {
                out += std::string("delete from ") + table + " where stage_id = " + id + ";\n";
            }
        }
        out += insert +
               "stage (stage_id, section_id, stage_no, width, height, start_x, start_y, move_limit, "
               "perfect_count) values (" +
               id + ", " + std::to_string(s.sectionId) + ", " + std::to_string(s.stageNo) + ", " +
               std::to_string(s.width) + ", " + std::to_string(s.height) + ", " + std::to_string(s.startX) +
               ", " + std::to_string(s.startY) + ", " + std::to_string(s.moveLimit) + ", " +
               std::to_string(s.perfectCount) + ");\n";
        const auto rows = [&](const char* table, const auto& list) {
            if (list.empty()) {
                return;
            }
            out += insert + table + " (stage_id, x, y, type, param) values\n";
            for (size_t k = 0; k < list.size(); ++k) {
                const auto& r = list[k];
                out += "  (" + std::to_string(r.stageId) + ", " + std::to_string(r.x) + ", " +
                       std::to_string(r.y) + ", " + std::to_string(r.type) + ", " + quoted(r.param) + ")" +
                       (k + 1 < list.size() ? ",\n" : ";\n");
            }
        };
        rows("stage_square", d.squares);
        rows("stage_barricade", d.barricades);
        if (!d.hints.empty()) {
            out += insert + "stage_hint (stage_id, move_no, direction) values\n";
            for (size_t k = 0; k < d.hints.size(); ++k) {
                const auto& h = d.hints[k];
                out += "  (" + std::to_string(h.stageId) + ", " + std::to_string(h.moveNo) + ", " +
                       std::to_string(h.direction) + ")" + (k + 1 < d.hints.size() ? ",\n" : ";\n");
            }
        }
    }
    return out;
}

} // namespace stagekit
