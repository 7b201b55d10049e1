/*
 * Draws the editor's window and carries out what its buttons ask: painting, watching, playing and
 * saving. The board's revision number ties it together: refreshSolve submits a new revision to the
 * solver and takes back an analysis stamped with the revision it belongs to, and watching and
 * saving use that analysis only while the two numbers agree. A play hands the director from the
 * view's scene to the game's; while mPlay is set, solving stops and the panel and the board's
 * input serve the game. endPlay gives the director back.
 */
#include "Editor.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "stagekit/Checker.h"
#include "stagekit/StageSource.h"
#include "stagekit/editor/StageScripts.h"

#include <algorithm>

namespace stagekit::editor {

namespace {

const ImVec4 kBad(1.0f, 0.45f, 0.4f, 1.0f);
const ImVec4 kGood(0.5f, 0.9f, 0.5f, 1.0f);
const ImVec4 kDim(0.65f, 0.68f, 0.72f, 1.0f);
// Fixed width of the left column; the board's picture gets what is left of the window.
constexpr float kPanelWidth = 560;

std::string yesNo(bool b) {
    return b ? "yes" : "no";
}

} // namespace

// The panel shows just the latest message, so a second call in the same frame hides the first
// there. The terminal keeps both, bad ones on stderr.
void Editor::say(const std::string& text, bool bad) {
    mMessage = text;
    mMessageBad = bad;
    std::fprintf(bad ? stderr : stdout, "stagekit edit: %s\n", text.c_str());
}

// Draws a button and notes where it landed on the screen, under its label, so that scripts can
// find it. The label is the key: a later button with the same label takes over the entry.
bool Editor::button(const char* label, const char* tooltip) {
    const bool pressed = ImGui::Button(label);
    const ImVec2 a = ImGui::GetItemRectMin();
    const ImVec2 b = ImGui::GetItemRectMax();
    mButtonRects[label] = ImVec4(a.x, a.y, b.x, b.y);
    if (tooltip != nullptr && ImGui::IsItemHovered()) {
        // The text goes through "%s" because some tooltips are file paths, and a percent sign in
        // one would be read as a format.
        ImGui::SetTooltip("%s", tooltip);
    }
    return pressed;
}

// Keeps solver, view and model in step. When an optimum moves the limit of revision 7, say, the
// model goes on to revision 8, and the next call submits that one; it comes to rest once the limit
// already fits the optimum.
void Editor::refreshSolve() {
    if (mPlay) {
        return;
    }
    // Read once, before followOptimum can raise it, so the comparisons below are all about the
    // same board.
    const int revision = mModel->revision();
    // A revision is submitted once, however many frames its solving takes. The problems of the
    // last save go too, since they were about the board before.
    if (revision != mSubmitted) {
        mSubmitted = revision;
        mSolver->submit(revision, mModel->toStageDef());
        mSaveProblems.clear();
    }
    // Kept apart from mSubmitted so that the board can be shown again without being solved again:
    // endPlay and saveIntoScripts set mShown to -1 for this.
    if (revision != mShown) {
        mShown = revision;
        mView->show(mModel->toStageDef());
    }
    if (auto result = mSolver->take()) {
        // Taken even when the board has moved on since. Users of mAnalysis must compare its
        // revision with the model's, and the verdict then says that it is older.
        mAnalysis = std::move(result);
        // A board whose limit follows the optimum takes the game's rule for it; the new limit is
        // a new revision, solved again for what depends on the limit (whether it can be lost).
        if (mAnalysis->revision == revision && mAnalysis->optimum) {
            // Done just for a result of the present revision; the optimum of an earlier board
            // would give this one a limit that does not belong to it.
            mModel->followOptimum(*mAnalysis->optimum);
        }
    }
}

// Leaving the animal tool drops the selected animal, so the cycle buttons go back to setting the
// cycle of new animals.
void Editor::selectTool(Tool tool) {
    mTool = tool;
    if (tool != Tool::Animal) {
        mSelectedAnimal.reset();
    }
}

// Applies the mouse to one square. The right button clears it whatever the tool; otherwise the
// tool paints, and a refusal is told to the designer. first keeps the picking of an animal to the
// start of a stroke, so a stroke that runs over one later paints instead.
void Editor::paintAt(int x, int y, bool right, bool first) {
    if (right) {
        mModel->clear(x, y);
        // The animal may have gone with the square, so it must not stay selected for the cycle
        // buttons.
        if (mSelectedAnimal == std::pair{x, y}) {
            mSelectedAnimal.reset();
        }
        return;
    }
    // A click with the animal tool on an animal picks it, so its cycle is edited in place.
    if (mTool == Tool::Animal && first && mModel->cell(x, y).barricade == StageData::ANIMAL) {
        mSelectedAnimal = {x, y};
        return;
    }
    const EditResult r = mModel->paint(x, y, mTool);
    if (!r.refused.empty()) {
        // An empty refused text means the paint was accepted. An animal just painted becomes the
        // selected one, ready for its cycle to be edited.
        say(r.refused, true);
    } else if (mTool == Tool::Animal) {
        mSelectedAnimal = {x, y};
    }
}

// Lays out one frame: the panel at the left, the board's texture at the right, and the guard's
// question over both. The window covers the whole viewport and cannot be moved.
void Editor::drawUi() {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(viewport->Pos);
    ImGui::SetNextWindowSize(viewport->Size);
    ImGui::Begin("stagekit edit", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::BeginChild("panel", ImVec2(kPanelWidth, 0), false);
    drawPanel();
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("board", ImVec2(0, 0), false, ImGuiWindowFlags_NoScrollbar);
    const ImVec2 room = ImGui::GetContentRegionAvail();
    // The smaller ratio makes the picture fit both ways without distorting it. A 600 x 800 texture
    // in a room of 900 x 800 gives min(1.5, 1) = 1 and leaves 300 pixels free at the side.
    const float scale =
        std::min(room.x / static_cast<float>(mTextureWidth), room.y / static_cast<float>(mTextureHeight));
    mImageSize =
        ImVec2(static_cast<float>(mTextureWidth) * scale, static_cast<float>(mTextureHeight) * scale);
    // Taken before Image, which moves the cursor on. The input below needs this corner and the
    // size to turn a mouse position into a place on the board.
    mImageMin = ImGui::GetCursorScreenPos();
    ImGui::Image(static_cast<ImTextureID>(mBoardTexture), mImageSize);
    // The mouse belongs either to the game or to the editor. The overlay is left out in a play, as
    // its marks are about the board being edited.
    if (mPlay) {
        playInput(mImageMin, mImageSize);
    } else {
        boardInput(mImageMin, mImageSize);
        drawOverlay();
    }
    ImGui::EndChild();
    ImGui::End();
    // Called after End, outside the main window, and during a play as well, so a question raised
    // then is shown too.
    drawGuard();
}

// Shows the few lines of a play, or the editor's sections from top to bottom.
void Editor::drawPanel() {
    if (mPlay) {
        ImGui::TextColored(kGood, "Playing stage %d in the game", mModel->stageId());
        ImGui::TextWrapped(
            "The mouse is the finger, the arrow keys flick, Escape is the game's back key. The "
            "play returns here when the game leaves the stage.");
        ImGui::Text("Moves counted: %d", mPlay->movesCounted());
        ImGui::Text("Cleared in the game: %s", yesNo(mPlay->cleared()).c_str());
        if (button("Back to the editor", "End the play (F10)")) {
            endPlay();
        }
        // endPlay may just have dropped mPlay, so nothing after the button may read it.
        return;
    }
    // Opening a stage here can replace the model at once. The sections below ask mModel afresh, so
    // in this same frame they already show the new board.
    drawOpenFile();
    drawBrowser();
    ImGui::Separator();
    drawStageFields();
    ImGui::Separator();
    drawPalette();
    ImGui::Separator();
    drawRegionTools();
    ImGui::Separator();
    drawVerdict();
    drawRating();
    ImGui::Separator();
    drawActions();
    if (!mMessage.empty()) {
        ImGui::Separator();
        ImGui::TextColored(mMessageBad ? kBad : kDim, "%s", mMessage.c_str());
    }
}

// Edits id, section, limit and size. An id is the section times 1000 plus the stage's number:
// 12003 reads as section 12, stage 3.
void Editor::drawStageFields() {
    ImGui::Text("Stage %d  (section %d, stage %d)", mModel->stageId(), mModel->stageId() / 1000,
                mModel->stageId() % 1000);
    ImGui::SameLine();
    if (button("Propose id", "The first free stage number of the section")) {
        proposeId();
    }
    ImGui::PushItemWidth(110);
    // Typing 0 gives 1 and 120 gives 99. This sets the section that proposeId looks in; the board
    // keeps its id until one is proposed.
    if (ImGui::InputInt("section", &mOptions.section)) {
        mOptions.section = std::clamp(mOptions.section, 1, 99);
    }
    ImGui::SameLine();
    // The field edits a copy. If the model refuses the new limit, the next frame fills the field
    // from the model again.
    int limit = mModel->moveLimit();
    if (ImGui::InputInt(mModel->limitFollowsOptimum() ? "move limit (follows the optimum)" : "move limit",
                        &limit)) {
        const EditResult r = mModel->setMoveLimit(limit);
        if (!r.refused.empty()) {
            say(r.refused, true);
        }
    }
    // The fields follow the board whenever its size changes (a resize, an undo of one).
    if (mSizeShown != std::pair{mModel->width(), mModel->height()}) {
        // Copied only when the board's size differs from the one last seen; doing it every frame
        // would wipe out the numbers while they are being typed.
        mSizeShown = {mModel->width(), mModel->height()};
        mSizeField = mSizeShown;
    }
    // Typing here changes nothing on the board until Resize is pressed. "New board" takes its size
    // from the same two fields.
    ImGui::InputInt("width", &mSizeField.first);
    ImGui::SameLine();
    ImGui::InputInt("height", &mSizeField.second);
    ImGui::PopItemWidth();
    ImGui::SameLine();
    if (button("Resize", "Width 4-8; height 4 up to the width (10 when 8 wide); what is drawn stays")) {
        // The content stays in the lower-left corner, or in the middle of the new size.
        const int dx = mResizeCentred ? (mSizeField.first - mModel->width()) / 2 : 0;
        // Whole-number halves, cut towards zero: going from 4 to 8 high gives an offset of 2, from
        // 4 to 7 gives 1, and from 7 to 4 gives -3 / 2 = -1.
        const int dy = mResizeCentred ? (mSizeField.second - mModel->height()) / 2 : 0;
        // After a refusal the board's size is unchanged, so the fields keep what was typed and it
        // can be corrected.
        const EditResult r = mModel->resize(mSizeField.first, mSizeField.second, dx, dy);
        if (!r.refused.empty()) {
            say(r.refused, true);
        }
    }
    ImGui::SameLine();
    ImGui::Checkbox("centred", &mResizeCentred);
    if (!mView->error().empty()) {
        ImGui::TextColored(kBad, "The game's board cannot show this: %s", mView->error().c_str());
    }
}

// Holds the tools, the direction cycle of animals, undo and redo, and the problems the model finds
// in the board.
void Editor::drawPalette() {
    ImGui::Text("Paint (left button, drag for many; right button clears)");
    // Matched to the tools by position, so the texts must stay in the order of the Tool values. A
    // tool added without a text gets a null, which button takes as no tooltip.
    static const char* const kTips[kToolCount] = {
        "Plain ice: the square kind goes, a stone or animal stays (1)",
        "A clod of earth: a slide ends on it (2)",
        "An ice block: the seal stops in front (3)",
        "Cracked ice: breaks into a hole once left (4)",
        "A spring pad: throws the seal to the next free square (5)",
        "The apple: one per board, painting it elsewhere moves it (6)",
        "A stone: pushed one square by a stopped seal (7)",
        "An animal with the cycle below; click an animal to edit its cycle (8)",
        "The seal's start: one per board, not on an ice block, a stone or an animal (9)",
    };
    for (int k = 0; k < kToolCount; ++k) {
        const Tool tool = static_cast<Tool>(k);
        // Five buttons a row: k = 0 and k = 5 start a new line, the others stay beside the one
        // before.
        if (k % 5 != 0) {
            ImGui::SameLine();
        }
        // Kept in a variable because selectTool can change mTool between the push and the pop;
        // testing mTool again below would leave the style stack unbalanced.
        const bool chosen = mTool == tool;
        if (chosen) {
            ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.2f, 0.5f, 0.3f, 1));
        }
        if (button(toolName(tool), kTips[k])) {
            selectTool(tool);
        }
        if (chosen) {
            ImGui::PopStyleColor();
        }
    }
    // The direction cycle: of the selected animal (edited in place), else of new animals.
    const bool editing =
        mSelectedAnimal &&
        mModel->cell(mSelectedAnimal->first, mSelectedAnimal->second).barricade == StageData::ANIMAL;
    // A copy to work on. The change goes back through the model's setters below, so the buttons do
    // not alter the model's own list directly.
    std::vector<int> cycle =
        editing ? mModel->cell(mSelectedAnimal->first, mSelectedAnimal->second).animalDirections
                : mModel->animalCycle();
    // The selection alone is not enough: an undo may have taken the animal off its square, and
    // then the buttons serve new animals again.
    if (editing) {
        ImGui::Text("Animal at (%d, %d) turns: %s", mSelectedAnimal->first, mSelectedAnimal->second,
                    cycle.empty() ? "(nothing)" : directionLetters(cycle).c_str());
    } else {
        ImGui::Text("New animals turn: %s", cycle.empty() ? "(nothing)" : directionLetters(cycle).c_str());
    }
    bool changed = false;
    // The position is the direction's number, which goes into the cycle as it is, so the order
    // matters: "+U" and then "+R" on an empty cycle give 0, 2.
    static const char* const kDirs[4] = {"+U", "+D", "+R", "+L"};
    for (int d = 0; d < 4; ++d) {
        if (d > 0) {
            ImGui::SameLine();
        }
        if (button(kDirs[d], "Add this direction to the end of the cycle")) {
            cycle.push_back(d);
            changed = true;
        }
    }
    ImGui::SameLine();
    // The button comes first in the test so that it is drawn even for an empty cycle; the second
    // half keeps pop_back off an empty vector.
    if (button("Drop last", "Take the last direction off the cycle") && !cycle.empty()) {
        cycle.pop_back();
        changed = true;
    }
    if (changed) {
        if (editing) {
            mModel->setAnimalDirections(mSelectedAnimal->first, mSelectedAnimal->second, cycle);
        } else {
            mModel->setAnimalCycle(cycle);
        }
    }
    ImGui::BeginDisabled(!mModel->canUndo());
    if (button("Undo", "Ctrl+Z")) {
        mModel->undo();
    }
    // Outside the if, so it matches BeginDisabled whether or not the press has just used up the
    // last undo step.
    ImGui::EndDisabled();
    ImGui::SameLine();
    ImGui::BeginDisabled(!mModel->canRedo());
    if (button("Redo", "Ctrl+Y or Ctrl+Shift+Z")) {
        mModel->redo();
    }
    ImGui::EndDisabled();
    // Asked of the model directly, so these lines are about the board as it stands and do not wait
    // for the solver.
    const auto problems = mModel->problems();
    for (const auto& p : problems) {
        ImGui::TextColored(kBad, "check: %s", p.c_str());
    }
}

// Shows the solver's findings. The cases go from no model, through a search given up, to a
// finished one, because the later figures mean something only when the earlier cases are ruled
// out.
void Editor::drawVerdict() {
    const bool current = mAnalysis && mAnalysis->revision == mModel->revision();
    if (!current) {
        ImGui::TextColored(kDim, "Solving...");
        // Before the first result, or just after another stage was opened, there is no older
        // verdict to show meanwhile.
        if (!mAnalysis) {
            return;
        }
        ImGui::TextColored(kDim, "(the verdict below is of the board before the last change)");
    }
    const Analysis& a = *mAnalysis;
    if (!a.modelError.empty()) {
        ImGui::TextColored(kBad, "The solver cannot model this board: %s", a.modelError.c_str());
        return;
    }
    // A search cut short proves nothing: the states not reached might still hold a solution, so
    // the board is not called unsolvable. Seconds are shown as milliseconds, 0.25 as 250.
    if (!a.complete) {
        ImGui::TextColored(kBad, "Gave up: more than %zu states (%.0f ms); no verdict", a.stateLimit,
                           a.seconds * 1e3);
        return;
    }
    if (a.optimum) {
        ImGui::TextColored(kGood, "Solvable in %d counted moves", *a.optimum);
        ImGui::Text("Optimal solution: %s", directionLetters(a.solution).c_str());
        ImGui::Text("Hint to save: %s",
                    a.hint ? directionLetters(*a.hint).c_str() : "(none counts alike everywhere)");
        // The same solution counted in three ways. All three numbers are printed, so that when
        // they disagree the designer can see which one stands apart.
        const std::string agree = "Counted " + std::to_string(a.countWhereSlidesEnd) + " where slides end, " +
                                  std::to_string(a.countOnlySquaresLeft) + " by squares left, " +
                                  std::to_string(a.countByReplay) + " by the hint replay";
        ImGui::TextColored(a.readingsAgree() ? kGood : kBad, "%s: %s",
                           a.readingsAgree() ? "agree" : "DISAGREE", agree.c_str());
    } else {
        // Reached only after a complete search, which is what allows so firm a statement.
        ImGui::TextColored(kBad, "Not solvable: the apple cannot be reached");
    }
    ImGui::Text("States %zu, stuck states %zu, dead ends %zu (%.1f ms)", a.states, a.stuckStates, a.deadEnds,
                a.seconds * 1e3);
    ImGui::Text("Trap within the move limit %d (lost without a wasted move): %s", mModel->moveLimit(),
                yesNo(a.hasTrap).c_str());
}

// Draws the buttons to watch, play and save, and under them the reasons the last save into the
// scripts failed.
void Editor::drawActions() {
    const bool solved = mAnalysis && mAnalysis->revision == mModel->revision() && mAnalysis->optimum;
    // While a solution is running the button stays usable even without a current one, or an edit
    // in the middle would leave no way to stop it here.
    ImGui::BeginDisabled(!solved && !mView->playingBack());
    if (button(mView->playingBack() ? "Stop watching" : "Watch the solution",
               "Play the optimal solution on the board, move by move (Space)")) {
        toggleWatch();
    }
    ImGui::EndDisabled();
    // Asked again, since the button above may just have started or stopped the playback.
    if (mView->playingBack()) {
        ImGui::SameLine();
        ImGui::Text("move %zu of %zu, counted %d", mView->flicksDone(), mView->flickCount(), mView->count());
    }
    ImGui::SameLine();
    // startPlay makes the same test itself, so a caller that does not come through this button is
    // refused too.
    ImGui::BeginDisabled(!mModel->problems().empty());
    if (button("Play in the game", "Open the stage in the game scene; F10 comes back (P)")) {
        startPlay();
    }
    ImGui::EndDisabled();

    if (button("Save stage file", "Write the board as a stage file (Ctrl+S)")) {
        saveFile();
    }
    ImGui::SameLine();
    ImGui::PushItemWidth(100);
    // Needs at least one version and an index inside the list. The part after ## is just ImGui's
    // id and is not shown.
    if (ImGui::BeginCombo("##version", mVersions[mVersionIndex].c_str())) {
        for (int k = 0; k < static_cast<int>(mVersions.size()); ++k) {
            if (ImGui::Selectable(mVersions[k].c_str(), k == mVersionIndex)) {
                mVersionIndex = k;
            }
        }
        ImGui::EndCombo();
    }
    ImGui::PopItemWidth();
    ImGui::SameLine();
    if (button("Save into scripts",
               "Into the chosen version's scripts, once the stage passes the check (Ctrl+Shift+S)")) {
        saveIntoScripts();
    }
    // These stay until the board's revision changes, another stage is opened or the save is tried
    // again.
    for (const auto& p : mSaveProblems) {
        ImGui::TextColored(kBad, "%s", p.c_str());
    }
}

// Starts the playback of the solution or stops the one running. Stopping comes first and needs no
// analysis, so it works on a board changed since.
void Editor::toggleWatch() {
    if (mView->playingBack()) {
        mView->stopPlayback();
        return;
    }
    if (!mAnalysis || mAnalysis->revision != mModel->revision() || !mAnalysis->optimum) {
        say("nothing to watch: the board has no solution yet", true);
        return;
    }
    // The hint is preferred because it is the one that would be saved with the stage; without one
    // the solver's own solution is played.
    mView->startPlayback(mAnalysis->hint ? *mAnalysis->hint : mAnalysis->solution);
}

void Editor::startPlay() {
    if (!mModel->problems().empty()) {
        say("the checks refuse the board; mend it first", true);
        return;
    }
    // A board not yet solved, or not solvable, can be played as well; a current solution only adds
    // its hint and its optimum to the stage.
    StageDef def = mModel->toStageDef();
    if (mAnalysis && mAnalysis->revision == mModel->revision() && mAnalysis->optimum) {
        def =
            mModel->toStageDef(mAnalysis->hint ? *mAnalysis->hint : mAnalysis->solution, *mAnalysis->optimum);
    }
    // The playback belongs to the view's scene, which is about to lose the director.
    mView->stopPlayback();
    // The game starts on a fresh director, as it would after its own start-up.
    setUpDirector();
    try {
        mPlay = std::make_unique<GamePlay>(def, mOptions.assets, mOptions.language);
    } catch (const std::exception& e) {
        // The game may have failed half-way through starting, so the director is set up once more
        // before the view's scene returns to it. mPlay stays empty, as the throw came before the
        // assignment, and the editor goes on.
        setUpDirector();
        floe::Director::getInstance().runWithScene(mView->scene());
        say(std::string("cannot play: ") + e.what(), true);
        return;
    }
    say("playing stage " + std::to_string(def.stage.stageId) + " in the game");
}

// Leaves the game and returns to the board. Does nothing when no play is running, so it may be
// called twice.
void Editor::endPlay() {
    if (!mPlay) {
        return;
    }
    // Read now, because mPlay is gone by the time the message is put together.
    const bool cleared = mPlay->cleared();
    const int moves = mPlay->movesCounted();
    // Whatever the game started on its way out (a fade, the next scene) goes with the reset, while
    // the play's scratch database is still the writable one.
    setUpDirector();
    // Objects waiting in the pool are let go while the play still exists; after mPlay.reset() they
    // could reach for something it owned.
    floe::AutoreleasePool::getInstance().clear();
    mPlay.reset();
    // A button held down as the game ended must not carry over as a touch that is still going on.
    mTouch.cancelMouse();
    mTouchDown = false;
    floe::Director::getInstance().runWithScene(mView->scene());
    mShown = -1; // the board size in use may have changed
    say(std::string("back from the game: ") + (cleared ? "cleared" : "not cleared") + " after " +
        std::to_string(moves) + " counted moves");
}

void Editor::saveFile() {
    // The name given for output wins, then the file the board was opened from, then one made from
    // the id, such as stage_3012.txt in the working directory.
    const std::string path = !mOptions.out.empty()    ? mOptions.out
                             : !mOptions.file.empty() ? mOptions.file
                                                      : "stage_" + std::to_string(mModel->stageId()) + ".txt";
    // Without a current solution the hint stays empty and the perfect count 0: unlike the scripts,
    // a file may hold a board that is unfinished or unsolved.
    std::vector<int> hint;
    int perfect = 0;
    if (mAnalysis && mAnalysis->revision == mModel->revision() && mAnalysis->optimum && mAnalysis->hint) {
        hint = *mAnalysis->hint;
        perfect = *mAnalysis->optimum;
    }
    try {
        // A false return is turned into an exception so that both kinds of failure end in the one
        // handler below.
        if (!floe::FileUtils::writeFileAtomically(path, mModel->stageFileText(hint, perfect))) {
            throw std::runtime_error("cannot write " + path);
        }
    } catch (const std::exception& e) {
        say(e.what(), true);
        return;
    }
    // Reached only once the file is written. The guard's "Save file and go on" depends on this:
    // after a failure the board still counts as unsaved, and it does not go on.
    mModel->markSaved();
    mRecent->add(path);
    say("wrote " + path);
}

// Saves in stages that get dearer: can the scripts hold it, is there a finished solution with a
// hint, does the full check pass. The first stage that fails leaves its reasons in mSaveProblems
// and nothing is written.
void Editor::saveIntoScripts() {
    mSaveProblems.clear();
    if (const auto why = whyScriptsCannotHold(mModel->toStageDef(), mSections, mScriptStages)) {
        mSaveProblems.push_back("not saved: " + *why);
        return;
    }
    const bool current = mAnalysis && mAnalysis->revision == mModel->revision();
    if (!current) {
        mSaveProblems.push_back("not saved: the solver has not finished with this board");
        return;
    }
    if (!mAnalysis->complete || !mAnalysis->optimum || !mAnalysis->hint) {
        // The order of the tests matters: with an incomplete search a missing optimum does not
        // mean that the board cannot be solved.
        mSaveProblems.push_back(!mAnalysis->complete ? "not saved: the solver gave up on this board"
                                : !mAnalysis->optimum
                                    ? "not saved: the board cannot be solved"
                                    : "not saved: no optimal hint counts alike under every reading");
        return;
    }
    const StageDef def = mModel->toStageDef(*mAnalysis->hint, *mAnalysis->optimum);
    // Exactly what `stagekit check` tests for the stage: the data, the hint on the model, on the real
    // board tick by tick and in the replay, the optimum and the limit; and no twin among the stages.
    CheckOptions options;
    // The larger of the two limits, so a small state limit chosen for quick editing does not
    // weaken the check, while a larger one is kept for boards that need it.
    options.limits.maxStates = std::max<size_t>(mOptions.stateLimit, options.limits.maxStates);
    std::vector<Problem> problems = checkStage(def, mCheckNode.get(), options).problems;
    // The scripts' stage with the same id is left out, as the edited one replaces it; otherwise a
    // board saved again unchanged would be reported as its own twin.
    std::vector<StageDef> all;
    for (const auto& s : mScriptStages) {
        if (s.stage.stageId != def.stage.stageId) {
            all.push_back(s);
        }
    }
    all.push_back(def);
    for (const auto& p : duplicateProblems(all)) {
        if (p.stageId == def.stage.stageId) { // the edited stage comes last, so it is the twin named
            problems.push_back(p);
        }
    }
    mShown = -1; // the check's boards changed the board size in use
    // One problem is enough to stop the save, but they are all listed, so they can be mended
    // together.
    if (!problems.empty()) {
        for (const auto& p : problems) {
            mSaveProblems.push_back("not saved: " + p.text);
        }
        return;
    }
    try {
        const std::string path =
            saveStageToScripts(mOptions.assets, mVersions[mVersionIndex], def, mScriptStages, mSections);
        mModel->markSaved();
        // Read back from the scripts, so that proposeId, the next search for twins and the browser
        // take the saved stage into account. The catalog is built anew from the fresh list.
        mSections.clear();
        mScriptStages = loadStages(mOptions.assets, &mSections);
        mCatalog = std::make_unique<StageCatalog>(mScriptStages);
        say("saved stage " + std::to_string(def.stage.stageId) + " into " + path);
    } catch (const std::exception& e) {
        mSaveProblems.push_back(std::string("not saved: ") + e.what());
    }
}

// Gives the board the first free id of the chosen section. This edits the model, which is why the
// code that opens a stage calls markSaved afterwards.
void Editor::proposeId() {
    std::vector<int> taken;
    for (const auto& s : mScriptStages) {
        taken.push_back(s.stage.stageId);
    }
    const int id = proposeStageId(mOptions.section, taken);
    // 0 means that no number is left; the board then keeps the id it had.
    if (id == 0) {
        say("section " + std::to_string(mOptions.section) + " has no free stage number", true);
        return;
    }
    mModel->setStageId(id);
    say("stage id " + std::to_string(id) + ", the first free one of section " +
        std::to_string(mOptions.section));
    // Said now rather than only when saving: the scripts cannot hold a stage of this section.
    if (const auto why = whyScriptsCannotHold(mModel->toStageDef(), mSections, mScriptStages)) {
        // The id stays set despite the warning. Said last, so this is the message the panel shows.
        say("stage id " + std::to_string(id) + ": " + *why + "; it can be saved as a file", true);
    }
}

} // namespace stagekit::editor
