// The guard against losing work: quitting (the window's close button, Ctrl+Q) and opening another
// stage ask first when the board has changes that are not saved, and go on only once they are
// saved as a file or the designer has chosen to drop them.

#include "Editor.h"

namespace stagekit::editor {

namespace {
const char* const kGuardTitle = "Unsaved changes";
}

void Editor::leaveGuarded(const std::string& what, std::function<void()> go) {
    if (!mModel->hasUnsavedChanges()) {
        go();
        return;
    }
    mPendingLeave = std::move(go);
    mPendingWhat = what;
    mGuardOpen = true;
    say(what + " would lose the unsaved changes of stage " + std::to_string(mModel->stageId()) +
        ": asking first");
}

void Editor::drawGuard() {
    if (!mGuardOpen) {
        return;
    }
    if (!ImGui::IsPopupOpen(kGuardTitle)) {
        ImGui::OpenPopup(kGuardTitle);
    }
    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    if (!ImGui::BeginPopupModal(kGuardTitle, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        return;
    }
    ImGui::Text("Stage %d has changes that are not saved.", mModel->stageId());
    ImGui::Text("%s now would lose them.", mPendingWhat.c_str());
    const auto finish = [&](bool go) {
        mGuardOpen = false;
        auto action = std::move(mPendingLeave);
        mPendingLeave = nullptr;
        ImGui::CloseCurrentPopup();
        if (go && action) {
            action();
        }
    };
    if (button("Save file and go on", "Write the stage file (as Ctrl+S does), then go on")) {
        saveFile();
        finish(!mModel->hasUnsavedChanges()); // a file that could not be written keeps the board
    }
    ImGui::SameLine();
    if (button("Discard changes", "Go on without saving: the changes are lost")) {
        finish(true);
    }
    ImGui::SameLine();
    if (button("Keep editing", "Stay with the board as it is (Escape)") ||
        ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape))) {
        finish(false);
    }
    ImGui::EndPopup();
}

} // namespace stagekit::editor
