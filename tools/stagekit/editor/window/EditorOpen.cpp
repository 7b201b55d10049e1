// Opening another stage without leaving the editor: from the browser of the scripts' stages (by
// section, each with a thumbnail, its rating and what `check` says against it), from a stage file
// or the recent files, or a new board. Each goes through the guard against losing work.

#include "Editor.h"
#include "data/StageCode.h"
#include "stagekit/StageSource.h"

#include <filesystem>
#include <imgui_stdlib.h>

namespace stagekit::editor {

namespace {

// Marks trouble in the browser's rows: a stage without a rating and the problems the checks found.
const ImVec4 kBad(1.0f, 0.45f, 0.4f, 1.0f);
const ImVec4 kDim(0.65f, 0.68f, 0.72f, 1.0f);
// Pitch of a thumbnail's squares in pixels. A square is filled one pixel short of it, so a thin
// gap shows the grid, and a board 8 wide takes 56 pixels.
constexpr float kThumbCell = 7.0f;

// Fill colour for a square's kind. NORMAL has no case of its own: it falls to the default with
// whatever kind is not listed, so an unknown kind looks like plain ice.
ImU32 squareColour(int square) {
    switch (square) {
    case StageData::GROUND:
        return IM_COL32(150, 105, 60, 255);
    case StageData::ROCK:
        return IM_COL32(235, 240, 250, 255);
    case StageData::CRACK:
        return IM_COL32(120, 160, 200, 255);
    case StageData::JUMP:
        return IM_COL32(80, 190, 90, 255);
    case StageData::GOAL:
        return IM_COL32(220, 50, 50, 255);
    default:
        return IM_COL32(170, 215, 240, 255);
    }
}

// The board at its start in a few pixels a square, as the browser's rows show it.
void drawThumbnail(const StageDef& def) {
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const int w = def.stage.width;
    const int h = def.stage.height;
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // Corners of a square on the screen. Board rows count from the bottom while screen y grows
    // downwards, so y is flipped: with h = 4, row 0 lies 21 pixels down and row 3 at the top.
    const auto rect = [&](int x, int y) {
        const ImVec2 a(at.x + static_cast<float>(x) * kThumbCell,
                       at.y + static_cast<float>(h - 1 - y) * kThumbCell);
        return std::pair{a, ImVec2(a.x + kThumbCell - 1, a.y + kThumbCell - 1)};
    };
    // Plain ice goes under the whole board first, because def.squares need not name every square;
    // the listed ones are then painted over it.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const auto [a, b] = rect(x, y);
            draw->AddRectFilled(a, b, squareColour(StageData::NORMAL));
        }
    }
    // A square outside the board is skipped, or it would be painted over the rows and text around
    // the thumbnail.
    for (const auto& q : def.squares) {
        if (q.x >= 0 && q.y >= 0 && q.x < w && q.y < h) {
            const auto [a, b] = rect(q.x, q.y);
            draw->AddRectFilled(a, b, squareColour(q.type));
        }
    }
    for (const auto& b : def.barricades) {
        if (b.x >= 0 && b.y >= 0 && b.x < w && b.y < h) {
            const auto [p, q] = rect(b.x, b.y);
            draw->AddCircleFilled(ImVec2((p.x + q.x) / 2, (p.y + q.y) / 2), kThumbCell * 0.38f,
                                  b.type == StageData::ANIMAL ? IM_COL32(240, 150, 30, 255)
                                                              : IM_COL32(90, 90, 95, 255));
        }
    }
    if (def.stage.startX < w && def.stage.startY < h) {
        const auto [p, q] = rect(def.stage.startX, def.stage.startY);
        draw->AddCircleFilled(ImVec2((p.x + q.x) / 2, (p.y + q.y) / 2), kThumbCell * 0.35f,
                              IM_COL32(20, 20, 30, 255));
    }
    // Drawing into the draw list does not move ImGui's cursor, so this reserves the room. It is 8
    // squares wide whatever the board's width, which lines up the text to the right of narrow and
    // wide boards.
    ImGui::Dummy(ImVec2(kThumbCell * 8, kThumbCell * static_cast<float>(h)));
}

} // namespace

// Puts a stage in place of the board, without asking: callers go through leaveGuarded first. An
// empty file name means the stage did not come from a file, and then keys is not looked at.
void Editor::openStage(const StageDef& def, const std::string& file, const StageFileKeys& keys) {
    std::vector<std::string> notes;
    // Built before anything is touched, so if the conversion throws, the old board and its state
    // are still whole.
    EditorModel next = EditorModel::fromStage(def, &notes);
    mView->stopPlayback();
    mModel = std::move(next);
    mOptions.file = file;
    // A stage opened without a file leaves its id here, a file leaves 0. openCode and the new
    // board come in without a file too and put the 0 back themselves.
    mOptions.stageId = file.empty() ? def.stage.stageId : 0;
    if (file.empty()) {
        mOptions.section = def.stage.sectionId;
    } else {
        // A file that gives no limit gets one that follows the solver's optimum; a limit written
        // in the file is kept as it stands.
        mModel->setLimitFollowsOptimum(!keys.limit);
        // markSaved comes after proposeId, because giving the id edits the model and a stage just
        // opened should not count as changed.
        if (!keys.id) {
            proposeId();
            mModel->markSaved();
        }
        mRecent->add(file);
    }
    // Nothing of the board before may stay: its verdict, its selection, its animal.
    mAnalysis.reset();
    // A new model may carry a revision number the old one had already used. With -1 in both fields
    // refreshSolve submits and shows the board whatever its number is.
    mSubmitted = -1;
    mShown = -1;
    mSelection.reset();
    mSelectFrom.reset();
    mSelectedAnimal.reset();
    mSaveProblems.clear();
    say("opened " + (file.empty() ? "stage " + std::to_string(def.stage.stageId) + " of the scripts" : file));
    // Said after the "opened" line because the panel keeps one message, the latest: a note about
    // the stage replaces it there, while the terminal has them all.
    for (const auto& n : notes) {
        say(n, true);
    }
}

void Editor::openStageOfScripts(int stageId) {
    const auto it = std::find_if(mScriptStages.begin(), mScriptStages.end(),
                                 [&](const StageDef& d) { return d.stage.stageId == stageId; });
    if (it == mScriptStages.end()) {
        say("no stage " + std::to_string(stageId) + " in the scripts", true);
        return;
    }
    // A copy, not the iterator: the guard may hold the action until the designer answers, and
    // mScriptStages is replaced when a stage is saved into the scripts.
    const StageDef def = *it;
    leaveGuarded("Opening stage " + std::to_string(stageId), [this, def] { openStage(def, "", {}); });
}

// Reads the file before the guard is asked, so a file that cannot be loaded brings up no question
// about unsaved work. What was read then is what opens, even if the file changes while the guard
// waits.
void Editor::openFile(const std::string& path) {
    StageFileKeys keys;
    StageDef def;
    try {
        def = loadStageFile(path, &keys);
    } catch (const std::exception& e) {
        say(e.what(), true); // the board being edited stays as it is
        return;
    }
    leaveGuarded("Opening " + path, [this, def, path, keys] { openStage(def, path, keys); });
}

// Decodes first and asks afterwards, as openFile does. The action then corrects what openStage
// took from the decoded stage: its id is dropped, and proposeId gives a free one in the section
// openStage has just set.
void Editor::openCode(const std::string& code) {
    StageDef def;
    try {
        const CodedStage coded = StageCode::decode(code, 9001);
        def.stage = coded.stage;
        def.squares = coded.squares;
        def.barricades = coded.barricades;
        def.hints = coded.hints;
    } catch (const StageCodeError& e) {
        say(std::string("cannot open the code: ") + e.what(), true); // the board stays as it is
        return;
    }
    leaveGuarded("Opening a stage code", [this, def] {
        openStage(def, "", {});
        mOptions.stageId = 0;
        proposeId(); // a code names no place: the stage takes a free one of the section
        mModel->markSaved();
    });
}

void Editor::copyCode() {
    // The analysis must be of this very revision; a hint found for the board before the last
    // change could be wrong for this one.
    if (!mAnalysis || mAnalysis->revision != mModel->revision() || !mAnalysis->optimum || !mAnalysis->hint) {
        say("no code yet: it carries the hint, so the solver must have found one that counts alike", true);
        return;
    }
    const StageDef def = mModel->toStageDef(*mAnalysis->hint, *mAnalysis->optimum);
    std::string code;
    try {
        code = StageCode::encode({def.stage, def.squares, def.barricades, def.hints});
    } catch (const StageCodeError& e) {
        say(std::string("no code: ") + e.what(), true);
        return;
    }
    // Put in the field before the clipboard is tried, so the code can still be taken from there
    // when copying fails. SDL returns 0 on success.
    mCodeField = code;
    const bool copied = SDL_SetClipboardText(code.c_str()) == 0;
    say(std::string(copied ? "stage code (copied): " : "stage code: ") + code);
}

void Editor::drawOpenFile() {
    ImGui::PushItemWidth(300);
    ImGui::InputText("##stage file", &mFileField);
    ImGui::PopItemWidth();
    ImGui::SameLine();
    if (button("Open file", "Open the stage file named on the left")) {
        openFile(mFileField);
    }
    ImGui::SameLine();
    if (button("New board", "An empty board of the width and height above")) {
        // The size is copied now, since the guard may run the action later, when the fields can
        // hold something else.
        const std::pair<int, int> size = mSizeField;
        leaveGuarded("Making a new board", [this, size] {
            if (!sizeFits(size.first, size.second)) {
                say("a board is 4-8 squares wide and 4 up to the width high (10 when 8 wide)", true);
                return;
            }
            // The empty board is turned into a stage and opened like the others, so that
            // openStage's clearing of the old verdict and selection serves here too.
            StageDef def = EditorModel(size.first, size.second).toStageDef();
            openStage(def, "", {});
            mOptions.stageId = 0;
            mModel->setLimitFollowsOptimum(true);
            proposeId();
            mModel->markSaved();
        });
    }
    ImGui::PushItemWidth(300);
    ImGui::InputText("##stage code", &mCodeField);
    ImGui::PopItemWidth();
    ImGui::SameLine();
    if (button("Open code", "Open the stage code on the left (a friend's stage, or one pasted)")) {
        openCode(mCodeField);
    }
    ImGui::SameLine();
    if (button("Copy code", "The board as one line to send: copied, and shown on the left")) {
        copyCode();
    }
    if (!mRecent->files().empty()) {
        ImGui::TextColored(kDim, "Recent files:");
        // The size is read again on each turn and the path is copied, because openFile can add to
        // this very list in the middle of the loop.
        for (size_t k = 0; k < mRecent->files().size(); ++k) {
            const std::string path = mRecent->files()[k];
            ImGui::SameLine();
            // Files of the same name in different folders give buttons with the same label; the
            // index keeps their ImGui ids apart, and the tooltip shows the full path.
            ImGui::PushID(static_cast<int>(k));
            if (button(std::filesystem::path(path).filename().string().c_str(), path.c_str())) {
                openFile(path);
            }
            ImGui::PopID();
        }
    }
}

void Editor::drawBrowser() {
    const bool shown = ImGui::CollapsingHeader("Stages of the scripts");
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    mButtonRects["Stages of the scripts"] = ImVec4(a.x, a.y, b.x, b.y); // scripts open it as a button
    if (!shown) {
        return;
    }
    ImGui::TextColored(kDim,
                       "%zu stages, %zu rated (rating as `check` prints it; problems of the model's checks)",
                       mCatalog->size(), mCatalog->rated());
    // A tree node starts wherever the section changes from one entry to the next, so the catalog
    // has to list a section's stages together. With -1 the first entry opens a node.
    int section = -1;
    bool open = false;
    for (size_t i = 0; i < mCatalog->size(); ++i) {
        const CatalogEntry e = mCatalog->entry(i);
        if (e.def.stage.sectionId != section) {
            // ImGui wants a TreePop just for nodes that were open. This closes the section before;
            // the last one is closed after the loop.
            if (open) {
                ImGui::TreePop();
            }
            section = e.def.stage.sectionId;
            const std::string label = "Section " + std::to_string(section);
            open = ImGui::TreeNode(label.c_str());
            mButtonRects[label] = ImVec4(ImGui::GetItemRectMin().x, ImGui::GetItemRectMin().y,
                                         ImGui::GetItemRectMax().x, ImGui::GetItemRectMax().y);
        }
        if (!open) {
            continue;
        }
        ImGui::PushID(e.def.stage.stageId);
        drawThumbnail(e.def);
        ImGui::SameLine();
        // The group holds the lines beside the thumbnail together. Without it the second line
        // would start again at the left edge, under the picture.
        ImGui::BeginGroup();
        const std::string label = "Open " + std::to_string(e.def.stage.stageId);
        if (button(label.c_str(),
                   "Edit this stage (the guard asks first if the board has unsaved changes)")) {
            openStageOfScripts(e.def.stage.stageId);
        }
        ImGui::SameLine();
        ImGui::Text("%d x %d, limit %d, perfect %d", e.def.stage.width, e.def.stage.height,
                    e.def.stage.moveLimit, e.def.stage.perfectCount);
        // Three cases: not rated yet, rated with a value, and rated without one because the model
        // found no solution within its limit.
        if (!e.rated) {
            ImGui::TextColored(kDim, "rating...");
        } else if (e.rating) {
            ImGui::Text("rating %.1f", *e.rating);
        } else {
            ImGui::TextColored(kBad, "no rating: not solvable within the state limit");
        }
        for (const auto& p : e.problems) {
            ImGui::TextColored(kBad, "check: %s", p.c_str());
        }
        ImGui::EndGroup();
        ImGui::PopID();
    }
    if (open) {
        ImGui::TreePop();
    }
}

} // namespace stagekit::editor
