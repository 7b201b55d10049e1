// The region tools on the panel: a selection drawn on the board (or the whole board when there is
// none), copy, cut and paste, erase, mirror, a quarter turn and moving it a square at a time. The
// model does the work and refuses what breaks a rule; this only passes the selection on.

#include "Editor.h"

namespace stagekit::editor {

void Editor::regionResult(const EditResult& r, const std::string& done) {
    if (!r.refused.empty()) {
        say(r.refused, true);
    } else if (r.changed) {
        say(done);
    }
}

void Editor::copySelection() {
    mClip = mModel->copy(mSelection.value_or(mModel->whole()));
    say("copied " + std::to_string(mClip.width) + " x " + std::to_string(mClip.height));
}

void Editor::cutSelection() {
    const Region region = mSelection.value_or(mModel->whole());
    const Clip clip = mModel->copy(region);
    const EditResult r = mModel->erase(region);
    if (r.refused.empty()) {
        mClip = clip;
    }
    regionResult(r, "cut " + std::to_string(clip.width) + " x " + std::to_string(clip.height));
}

void Editor::pasteAtSelection() {
    const Region region = mSelection.value_or(mModel->whole());
    const EditResult r = mModel->paste(mClip, region.x0, region.y0);
    regionResult(r, "pasted");
    if (r.changed) {
        // The pasted squares are the region now, ready to be mirrored or moved.
        mSelection = Region{region.x0, region.y0, region.x0 + mClip.width - 1, region.y0 + mClip.height - 1};
    }
}

void Editor::drawRegionTools() {
    const Region region = mSelection.value_or(mModel->whole());
    const bool whole = !mSelection || *mSelection == mModel->whole();
    if (mSelecting) {
        ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.2f, 0.5f, 0.3f, 1));
    }
    const bool toggled = button("Select", "Drag on the board to select a region; again to paint (S)");
    if (mSelecting) {
        ImGui::PopStyleColor();
    }
    if (toggled) {
        mSelecting = !mSelecting;
    }
    ImGui::SameLine();
    if (whole) {
        ImGui::Text("Region: the whole board");
    } else {
        ImGui::Text("Region: (%d, %d) to (%d, %d), %d x %d", region.x0, region.y0, region.x1, region.y1,
                    region.width(), region.height());
        ImGui::SameLine();
        if (button("Select none", "The tools work on the whole board again")) {
            mSelection.reset();
        }
    }
    if (button("Copy", "Copy the region (Ctrl+C)")) {
        copySelection();
    }
    ImGui::SameLine();
    if (button("Cut", "Copy the region, then leave plain ice (Ctrl+X)")) {
        cutSelection();
    }
    ImGui::SameLine();
    ImGui::BeginDisabled(mClip.empty());
    if (button("Paste", "The copied squares with their lower-left corner on the region's (Ctrl+V)")) {
        pasteAtSelection();
    }
    ImGui::EndDisabled();
    ImGui::SameLine();
    if (button("Erase", "Plain ice with nothing on it over the region (the apple and the start stay)")) {
        regionResult(mModel->erase(region), "erased");
    }
    if (button("Mirror left-right", "The region mirrored, the animals' turns with it")) {
        regionResult(mModel->mirror(region, Flip::LeftRight), "mirrored left to right");
    }
    ImGui::SameLine();
    if (button("Mirror up-down", "The region mirrored, the animals' turns with it")) {
        regionResult(mModel->mirror(region, Flip::UpDown), "mirrored up to down");
    }
    ImGui::SameLine();
    if (button("Turn clockwise", "A quarter turn: the whole board, or a square region in place")) {
        regionResult(mModel->rotate(region), "turned clockwise");
    }
    // One square at a time; the whole board shifts, a region moves over what is beside it.
    ImGui::Text(whole ? "Shift the board:" : "Move the region:");
    static const struct {
        const char* label;
        int dx;
        int dy;
    } kSteps[] = {{"Left", -1, 0}, {"Right", 1, 0}, {"Up", 0, 1}, {"Down", 0, -1}};
    for (const auto& s : kSteps) {
        ImGui::SameLine();
        if (button(s.label, whole ? "Everything one square over" : "The region one square over")) {
            if (whole) {
                regionResult(mModel->shift(s.dx, s.dy), "shifted the board");
            } else {
                const EditResult r = mModel->move(region, s.dx, s.dy);
                if (r.changed) {
                    mSelection =
                        Region{region.x0 + s.dx, region.y0 + s.dy, region.x1 + s.dx, region.y1 + s.dy};
                }
                regionResult(r, "moved the region");
            }
        }
    }
    // A turn of the whole board or a resize may leave a selection off the board.
    if (mSelection && !mModel->holds(*mSelection)) {
        mSelection.reset();
    }
}

} // namespace stagekit::editor
