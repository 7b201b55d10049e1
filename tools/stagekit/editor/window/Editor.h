#pragma once
// The editor's window and everything it runs: the SDL window and renderer, the engine drawing the
// board (or the game, while "play" runs) into a texture, the ImGui panel, the live solver, and the
// scripted input of headless runs. Editor.cpp holds the frame loop and the input; EditorPanel.cpp
// the panel.

#include "BoardView.h"
#include "EditorScript.h"
#include "GamePlay.h"
#include "ImGuiSdlRenderer.h"
#include "desktop/TouchInput.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "stagekit/StageFile.h"
#include "stagekit/editor/EditorModel.h"
#include "stagekit/editor/LiveSolver.h"
#include "stagekit/editor/RecentFiles.h"
#include "stagekit/editor/StageCatalog.h"

#include <SDL.h>
#include <functional>
#include <imgui.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stagekit::editor {

struct EditOptions {
    std::string assets = "assets";
    int stageId = 0;  // --stage
    std::string file; // --file
    std::string code; // --code
    int newWidth = 0; // --new WxH
    int newHeight = 0;
    int section = 1;     // for the id proposed for a new board
    std::string version; // data version saved into (default: the newest)
    std::string out;     // stage file written by "save file" (default: --file, else stage_<id>.txt)
    GamePlay::Language language = GamePlay::Language::Japanese;
    bool headless = false;
    std::string script;
    std::string screenshot; // written when the run ends
    int width = 1280;
    int height = 900;
    size_t stateLimit = 1'000'000;
};

class Editor {
public:
    explicit Editor(EditOptions options);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    int run();

private:
    // frame loop and input (Editor.cpp)
    void openWindow();
    void closeWindow();
    void loadStage();
    bool frame();
    void handleEvent(const SDL_Event& event);
    void onKey(SDL_Keycode key, Uint16 mods);
    void stepScript();
    bool scriptWaiting() const;
    void boardInput(const ImVec2& imageMin, const ImVec2& imageSize);
    void playInput(const ImVec2& imageMin, const ImVec2& imageSize);
    void drawEngineFrame();
    void setUpDirector();
    ImVec2 cellOnScreen(int x, int y) const;
    bool screenshot(const std::string& path);

    // the panel and its actions (EditorPanel.cpp)
    void drawUi();
    void drawPanel();
    void drawPalette();
    void drawStageFields();
    void drawVerdict();
    void drawActions();
    bool button(const char* label, const char* tooltip);
    void refreshSolve();
    void selectTool(Tool tool);
    void paintAt(int x, int y, bool right, bool first);
    void toggleWatch();
    void startPlay();
    void endPlay();
    void saveFile();
    void saveIntoScripts();
    void proposeId();
    void say(const std::string& text, bool bad = false);

    // the guard against losing work (EditorGuard.cpp)
    // Runs go at once when nothing is unsaved, else after the designer has chosen in the guard's
    // dialog (saved the file, or discarded the changes); `what` says what would lose the work.
    void leaveGuarded(const std::string& what, std::function<void()> go);
    void drawGuard();

    // opening stages (EditorOpen.cpp)
    void openStage(const StageDef& def, const std::string& file, const StageFileKeys& keys);
    void openStageOfScripts(int stageId);
    void openFile(const std::string& path);
    // A stage code, as a friend sends it: the board under a free id of the section.
    void openCode(const std::string& code);
    void copyCode();
    void drawBrowser();
    void drawOpenFile();

    // what the board shows over the pieces, and the rating (EditorOverlay.cpp)
    void drawOverlay();
    void drawRating();
    // The screen rectangle of square (x, y) on the board image.
    std::pair<ImVec2, ImVec2> cellRect(int x, int y) const;

    // region tools (EditorRegionPanel.cpp)
    void drawRegionTools();
    void copySelection();
    void cutSelection();
    void pasteAtSelection();
    void regionResult(const EditResult& r, const std::string& done);

    EditOptions mOptions;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mSdl = nullptr;
    SDL_Texture* mBoardTexture = nullptr;
    int mTextureWidth = 0;
    int mTextureHeight = 0;
    std::unique_ptr<floe::SdlRenderer> mEngineRenderer;
    std::unique_ptr<ImGuiSdlRenderer> mImGuiRenderer;
    bool mImGuiStarted = false;
    bool mSdlStarted = false;

    std::optional<EditorModel> mModel;
    std::vector<StageDef> mScriptStages;
    std::vector<int> mSections; // the sections the scripts make
    std::vector<std::string> mVersions;
    int mVersionIndex = 0;
    std::unique_ptr<BoardView> mView;
    floe::RefPtr<floe::Node> mCheckNode; // where the save check plays its boards, unseen
    std::unique_ptr<LiveSolver> mSolver;
    int mSubmitted = -1;
    int mShown = -1; // revision the view shows
    std::optional<Analysis> mAnalysis;

    Tool mTool = Tool::Clod;
    std::optional<std::pair<int, int>> mSelectedAnimal;
    bool mStroking = false;
    bool mStrokeRight = false;
    std::pair<int, int> mLastCell{-1, -1};
    std::pair<int, int> mSizeShown{0, 0}; // the board size the fields were last set from
    std::pair<int, int> mSizeField{0, 0}; // what the width and height fields hold
    bool mResizeCentred = false;          // a resize keeps the content in the middle

    std::unique_ptr<GamePlay> mPlay;
    desktop::TouchInput mTouch;
    bool mTouchDown = false;

    // the guard's dialog, while it is up
    std::function<void()> mPendingLeave;
    std::string mPendingWhat;
    bool mGuardOpen = false;

    // the stage browser and recent files
    std::unique_ptr<StageCatalog> mCatalog;
    std::unique_ptr<RecentFiles> mRecent;
    std::string mFileField;
    std::string mCodeField;

    // region tools: the selection (none: the tools work on the whole board) and what was copied
    bool mSelecting = false; // the board's left button draws a selection instead of painting
    std::optional<Region> mSelection;
    std::optional<std::pair<int, int>> mSelectFrom;
    Clip mClip;

    // what the board shows over the pieces
    bool mShowPath = true;
    bool mShowTraps = true;
    bool mShowIdle = true;

    std::string mMessage;
    bool mMessageBad = false;
    std::vector<std::string> mSaveProblems;

    // scripted input
    std::vector<EditorCommand> mScript;
    size_t mNextCommand = 0;
    int mWaitFrames = 0;
    enum class Waiting { Nothing, Solver, Play } mWaiting = Waiting::Nothing;
    int mWaitGuard = 0;
    struct VirtualStep {
        ImVec2 pos;
        bool left = false;
        bool right = false;
    };
    std::vector<VirtualStep> mVirtualSteps; // one per frame, front first
    std::optional<VirtualStep> mVirtual;    // the scripted mouse this frame
    std::vector<std::string> mShotsThisFrame;
    std::map<std::string, ImVec4> mButtonRects; // label -> min x, min y, max x, max y
    ImVec2 mImageMin{0, 0};
    ImVec2 mImageSize{0, 0};
    bool mQuit = false;
    bool mQuitAfterFrame = false;
    int mExitCode = 0;
};

} // namespace stagekit::editor
