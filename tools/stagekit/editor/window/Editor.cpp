/*
 * Runs the editor from start to exit: opens SDL, the engine and ImGui, loads a stage into the
 * model, then repeats one frame until told to quit. A frame takes real events first, then a step
 * of the script, then builds the panel, lets the engine draw the board or the running game into a
 * texture, and finally draws the panel over the window. Scripted input joins the same path as a
 * person's, either as a mouse position handed to ImGui or as a call to the key handler. Teardown
 * follows a fixed order and copes with a start that stopped halfway.
 */
#include "Editor.h"

#include "data/StageCode.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/event/KeyboardDispatch.h"
#include "game/GameController.h"
#include "game/SceneGameMain.h"
#include "localize/LocalizeManager.h"
#include "puzzle/Character.h"
#include "puzzle/Field.h"
#include "puzzle/GameData.h"
#include "puzzle/PuzzleSound.h"
#include "stagekit/StageFile.h"
#include "stagekit/StageSource.h"
#include "stagekit/editor/StageScripts.h"

#include <backends/imgui_impl_sdl.h>
#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace stagekit::editor {

namespace {

// The board texture: the 640 x 1136 design screen at three quarters.
constexpr int kTextureWidth = 480;
constexpr int kTextureHeight = 852;
// Passed to the engine as a fixed step whatever the real time between frames, so a slow frame does
// not make a piece jump further.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// Frames a scripted wait for the solver or a play may take before the run fails.
constexpr int kWaitGuardFrames = 60 * 120;

// Reads the whole file as raw bytes. A file that cannot be opened raises invalid_argument, which
// runEdit turns into a message and exit code 2.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::invalid_argument("cannot read " + path);
    }
    std::ostringstream text;
    // Inserting an empty buffer sets the failbit of text, but str() still returns an empty string.
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The script is read and parsed before SDL starts, so a missing or faulty one ends the run without
// a window ever appearing.
Editor::Editor(EditOptions options) : mOptions(std::move(options)) {
    if (!mOptions.script.empty()) {
        mScript = parseEditorScript(readFile(mOptions.script), mOptions.script);
    }
}

// Also runs when run() throws, since its caller holds the editor as a local object. closeWindow
// therefore has to cope with whatever part of openWindow was reached.
Editor::~Editor() {
    closeWindow();
}

// Creates things in order of dependence: SDL, window, renderer, board texture, engine backend,
// ImGui. Members are filled as soon as each step succeeds, so that after a throw the destructor
// finds exactly what has to be released.
void Editor::openWindow() {
    if (mOptions.headless) {
        // Over the environment too: a headless run never opens a real window or sound device, and
        // the offscreen window's pixels stay in memory, with no GL driver loaded behind them.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        throw std::runtime_error(std::string("SDL cannot start: ") + SDL_GetError());
    }
    // Set before the window is tried, so SDL_Quit still runs when a later step throws.
    mSdlStarted = true;
    mWindow =
        SDL_CreateWindow("stagekit edit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mOptions.width,
                         mOptions.height, mOptions.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    // A missing window leaves the renderer null as well, so the one check below covers both
    // failures. The flag value 0 leaves the choice of driver to SDL, which prefers an accelerated
    // one.
    mSdl = mWindow ? SDL_CreateRenderer(mWindow, -1, mOptions.headless ? SDL_RENDERER_SOFTWARE : 0) : nullptr;
    if (!mSdl) {
        throw std::runtime_error(std::string("no window to edit in: ") + SDL_GetError());
    }
    // Target access is what lets drawEngineFrame make this texture the render target; a static or
    // streaming texture would be refused.
    mBoardTexture = SDL_CreateTexture(mSdl, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, kTextureWidth,
                                      kTextureHeight);
    if (!mBoardTexture) {
        throw std::runtime_error(std::string("no texture for the board: ") + SDL_GetError());
    }
    mTextureWidth = kTextureWidth;
    mTextureHeight = kTextureHeight;
    std::string error;
    if (!floe::installSdlBackend(mSdl, error)) {
        throw std::runtime_error("the SDL backend did not start: " + error);
    }
    // Made only after the backend is installed, because closeWindow takes this pointer as the sign
    // that there is a backend to uninstall.
    mEngineRenderer = std::make_unique<floe::SdlRenderer>(mSdl);

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    mImGuiStarted = true;
    ImGui::GetIO().IniFilename = nullptr; // no imgui.ini left behind
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(mWindow);
    mImGuiRenderer = std::make_unique<ImGuiSdlRenderer>(mSdl);
}

// Undoes openWindow and run roughly in reverse. The handles and flags are tested and then cleared,
// so a second call finds none of them left to release.
void Editor::closeWindow() {
    // These go first because they hold scenes and nodes, which must be let go while the engine and
    // its renderer still exist.
    mPlay.reset();
    mView.reset();
    mCheckNode.reset();
    mSolver.reset();
    if (mImGuiStarted) {
        // The drawing half of ImGui goes before the SDL input half, and both before the context
        // they work with.
        mImGuiRenderer.reset();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        mImGuiStarted = false;
    }
    PuzzleSound::setSink({});
    if (mEngineRenderer) {
        // The director drops its scene and the pool its pending objects before the backend and
        // renderer they may still need are taken away.
        floe::Director::getInstance().reset();
        floe::AutoreleasePool::getInstance().clear();
        floe::uninstallSdlBackend();
        mEngineRenderer.reset();
    }
    // Destroyed ahead of the renderer, which frees its remaining textures itself and would leave
    // this pointer dangling.
    if (mBoardTexture) {
        SDL_DestroyTexture(mBoardTexture);
        mBoardTexture = nullptr;
    }
    if (mSdl) {
        SDL_DestroyRenderer(mSdl);
        mSdl = nullptr;
    }
    if (mWindow) {
        SDL_DestroyWindow(mWindow);
        mWindow = nullptr;
    }
    if (mSdlStarted) {
        SDL_Quit();
        mSdlStarted = false;
    }
}

// Gives the engine the texture, not the window, as its frame. 640 x 1136 at 0.75 is exactly 480 x
// 852, so SHOW_ALL leaves no bars at the sides. Needs openWindow to have set the texture size and
// the engine renderer.
void Editor::setUpDirector() {
    auto& director = floe::Director::getInstance();
    director.reset();
    director.setFrameSize(static_cast<float>(mTextureWidth), static_cast<float>(mTextureHeight));
    director.setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::SHOW_ALL);
    director.setRenderer(mEngineRenderer.get());
}

// Fills the model from one source, tried in the order stage id, code, file, new board. The scripts
// and data versions are read whichever source is used. Unusable input raises invalid_argument,
// which ends the start.
void Editor::loadStage() {
    floe::FileUtils::getInstance().setAssetRoot(mOptions.assets);
    mScriptStages = loadStages(mOptions.assets, &mSections);
    mVersions = dataVersions(mOptions.assets);
    if (mVersions.empty()) {
        throw std::invalid_argument("no data versions in " + mOptions.assets + "/init/version.txt");
    }
    // Without --version the last entry is taken: of three versions, index 2. The check for an
    // empty list above keeps this from becoming -1.
    mVersionIndex = static_cast<int>(mVersions.size()) - 1;
    if (!mOptions.version.empty()) {
        const auto it = std::find(mVersions.begin(), mVersions.end(), mOptions.version);
        if (it == mVersions.end()) {
            throw std::invalid_argument("--version " + mOptions.version + " is not a data version");
        }
        mVersionIndex = static_cast<int>(it - mVersions.begin());
    }
    std::vector<std::string> notes;
    // Zero stands for no --stage given, so the test falls through to the other sources.
    if (mOptions.stageId != 0) {
        const auto it = std::find_if(mScriptStages.begin(), mScriptStages.end(),
                                     [&](const StageDef& d) { return d.stage.stageId == mOptions.stageId; });
        if (it == mScriptStages.end()) {
            throw std::invalid_argument("no stage " + std::to_string(mOptions.stageId) +
                                        " in the scripts under " + mOptions.assets);
        }
        mModel = EditorModel::fromStage(*it, &notes);
    } else if (!mOptions.code.empty()) {
        // A code that cannot be read ends the start with its reason, as a bad file does.
        const CodedStage coded = StageCode::decode(mOptions.code, 9001);
        mModel = EditorModel::fromStage(StageDef{coded.stage, coded.squares, coded.barricades, coded.hints},
                                        &notes);
        proposeId(); // a code names no place: the stage takes a free one of the section
        // Marked after the id is assigned, so that merely opening a code does not count as unsaved
        // work.
        mModel->markSaved();
    } else if (!mOptions.file.empty()) {
        StageFileKeys keys;
        mModel = EditorModel::fromStage(loadStageFile(mOptions.file, &keys), &notes);
        // A limit written in the file is kept as it stands; only a file without one lets the limit
        // follow the optimum.
        mModel->setLimitFollowsOptimum(!keys.limit);
        // A file that names no stage gets a free id of the chosen section; one that does keeps it.
        if (!keys.id) {
            proposeId();
            mModel->markSaved();
        }
    } else {
        // Reached when no stage, code or file was given. parseEditOptions has then set the size
        // from --new, or 6 x 6 when no source was named at all.
        mModel.emplace(mOptions.newWidth, mOptions.newHeight);
        proposeId();
        mModel->markSaved();
    }
    for (const auto& n : notes) {
        say(n, true);
    }
}

// The order matters: the window supplies the texture size and renderer that the director needs,
// the stage must be loaded before the catalogue is built from it, and the solver and scene must
// exist before the first frame uses them. Returns 0, or 1 when a script or a screenshot failed;
// errors during the start leave as exceptions.
int Editor::run() {
    openWindow();
    LocalizeManager::getInstance().changeType(mOptions.language == GamePlay::Language::Japanese
                                                  ? LocalizeManager::JAPANESE
                                                  : LocalizeManager::CHINESE_HK);
    GameData::isSimulate = false;
    // The board of the editor makes no sound; a play in the game has the game's own sound manager.
    PuzzleSound::setSink([](AudioManager::eAUDIO_TYPE) {});
    mRecent = std::make_unique<RecentFiles>(RecentFiles::defaultPath());
    loadStage();
    if (!mOptions.file.empty()) {
        // Comes after loadStage so that a file which failed to load is not remembered.
        mRecent->add(mOptions.file);
    }
    mCatalog = std::make_unique<StageCatalog>(mScriptStages);
    setUpDirector();
    mView = std::make_unique<BoardView>();
    mCheckNode = floe::Node::create();
    mCheckNode->setVisible(false);
    mView->scene()->addChild(mCheckNode.get());
    floe::Director::getInstance().runWithScene(mView->scene());
    SolveLimits limits;
    limits.maxStates = mOptions.stateLimit;
    limits.helperThreads = helperThreadsToSpare();
    mSolver = std::make_unique<LiveSolver>(limits);

    // Frames are paced against a running deadline rather than by a fixed sleep, so a frame that
    // overran slightly is made up by shorter sleeps afterwards. Headless runs skip the pacing and
    // go as fast as they can.
    const auto frameTime = std::chrono::microseconds(16'667);
    auto next = std::chrono::steady_clock::now();
    while (frame()) {
        if (!mOptions.headless) {
            next += frameTime;
            std::this_thread::sleep_until(next);
            // More than four frames behind, the lost time is dropped instead of being caught up in
            // a burst. A 100 ms frame passes the limit of 16.7 + 66.7 = 83.3 ms and restarts the
            // deadline from now; a 50 ms frame does not and is caught up.
            if (std::chrono::steady_clock::now() > next + frameTime * 4) {
                next = std::chrono::steady_clock::now();
            }
        }
    }
    // The closing picture is skipped when the run has already failed, so the first failure keeps
    // its exit code.
    if (mExitCode == 0 && !mOptions.screenshot.empty() && !screenshot(mOptions.screenshot)) {
        mExitCode = 1;
    }
    return mExitCode;
}

// Returns false to end the loop in run(). A quit set by an event or by the script ends it before
// anything is drawn, while mQuitAfterFrame lets the frame finish first.
bool Editor::frame() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
    }
    if (mQuit) {
        return false;
    }
    stepScript();
    if (mQuit) {
        return false;
    }
    ImGui_ImplSDL2_NewFrame(mWindow);
    // Placed between the backend's own mouse update and ImGui::NewFrame, which works out hovering
    // and clicks from these values. Earlier, the real mouse could overwrite the scripted one;
    // later, this frame would miss it.
    if (mVirtual) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = mVirtual->pos;
        io.MouseDown[0] = mVirtual->left;
        io.MouseDown[1] = mVirtual->right;
    }
    ImGui::NewFrame();
    refreshSolve();
    drawUi();
    // Drawing the panel only records commands, so the board texture can still be filled here. The
    // engine thus acts on input gathered in drawUi, and the picture shown is of the same frame.
    drawEngineFrame();
    ImGui::Render();
    SDL_SetRenderDrawColor(mSdl, 24, 26, 30, 255);
    SDL_RenderClear(mSdl);
    mImGuiRenderer->render(ImGui::GetDrawData());
    // Taken before SDL_RenderPresent, after which the contents of the back buffer are no longer
    // defined.
    for (const auto& path : mShotsThisFrame) {
        if (!screenshot(path)) {
            mExitCode = 1;
            return false;
        }
    }
    mShotsThisFrame.clear();
    SDL_RenderPresent(mSdl);
    return !mQuitAfterFrame;
}

// Reports a failure on stderr and returns false; setting the exit code is left to the callers.
bool Editor::screenshot(const std::string& path) {
    std::string error;
    if (!floe::saveScreenshot(mSdl, path, error)) {
        std::fprintf(stderr, "stagekit edit: screenshot %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

void Editor::handleEvent(const SDL_Event& event) {
    // ImGui sees the event first, so its fields and buttons work whether or not the editor acts on
    // the same event.
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (event.type == SDL_QUIT) {
        // The window's close button (and the system's quit): not past unsaved work.
        leaveGuarded("Quitting", [this] { mQuit = true; });
    } else if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && !ImGui::GetIO().WantTextInput) {
        // Reached for the first press of a key but not for its repeats, and not while a text field
        // has the keyboard, so typing an "s" into a field does not switch the selection tool.
        onKey(event.key.keysym.sym, event.key.keysym.mod);
    }
}

// Shared by real key presses and the script's key commands. An open guard dialog swallows the key,
// a running play takes it for the game, and only otherwise is it an editing shortcut.
void Editor::onKey(SDL_Keycode key, Uint16 mods) {
    const bool ctrl = (mods & KMOD_CTRL) != 0;
    const bool shift = (mods & KMOD_SHIFT) != 0;
    if (mGuardOpen) {
        return; // the guard's dialog has the keys
    }
    // Arrows become queued flicks, which the touch input plays out over the coming frames, and
    // Escape becomes the game's back key. The return after the switch keeps editing shortcuts from
    // changing the board behind a play.
    if (mPlay) {
        switch (key) {
        case SDLK_UP:
            mTouch.queueGesture(desktop::makeFlick(desktop::FlickDirection::UP));
            break;
        case SDLK_DOWN:
            mTouch.queueGesture(desktop::makeFlick(desktop::FlickDirection::DOWN));
            break;
        case SDLK_LEFT:
            mTouch.queueGesture(desktop::makeFlick(desktop::FlickDirection::LEFT));
            break;
        case SDLK_RIGHT:
            mTouch.queueGesture(desktop::makeFlick(desktop::FlickDirection::RIGHT));
            break;
        case SDLK_ESCAPE:
            floe::KeyboardDispatch::getInstance().dispatchKeyPressed(floe::KeyCode::BACK);
            break;
        case SDLK_F10:
            endPlay();
            break;
        default:
            break;
        }
        return;
    }
    // The digit keycodes are consecutive, so a tool's place in the enum follows by subtraction:
    // key 3 gives 2, the third tool. Reordering the enum reassigns the keys.
    if (key >= SDLK_1 && key < SDLK_1 + kToolCount && !ctrl) {
        selectTool(static_cast<Tool>(key - SDLK_1));
    } else if (ctrl && key == SDLK_z && !shift) {
        if (!mModel->undo()) {
            say("nothing to undo");
        }
    } else if (ctrl && (key == SDLK_y || (key == SDLK_z && shift))) {
        if (!mModel->redo()) {
            say("nothing to redo");
        }
    } else if (ctrl && key == SDLK_s) {
        shift ? saveIntoScripts() : saveFile();
    } else if (ctrl && key == SDLK_q) {
        leaveGuarded("Quitting", [this] { mQuit = true; });
    } else if (ctrl && key == SDLK_c) {
        copySelection();
    } else if (ctrl && key == SDLK_x) {
        cutSelection();
    } else if (ctrl && key == SDLK_v) {
        pasteAtSelection();
    } else if (key == SDLK_s && !ctrl) {
        mSelecting = !mSelecting;
    } else if (key == SDLK_SPACE) {
        toggleWatch();
    } else if (key == SDLK_p && !ctrl) {
        startPlay();
    }
}

// Tells whether the script must hold its next command. A frame count still running comes before
// either condition, which gives a flick time to start before the play is judged to be at rest.
bool Editor::scriptWaiting() const {
    if (mWaitFrames > 0) {
        return true;
    }
    switch (mWaiting) {
    case Waiting::Nothing:
        return false;
    case Waiting::Solver:
        // An idle solver is not enough: just after an edit it may not have been handed the new
        // board yet. The analysis must carry the model's current revision.
        return mSolver->busy() || !mAnalysis || mAnalysis->revision != mModel->revision();
    case Waiting::Play:
        // Watching the solution on the board counts as a play too, so one wait command serves
        // both.
        if (mView->playingBack()) {
            return true;
        }
        if (mPlay && !mPlay->finished()) {
            // A queued flick may not have moved anything yet, so the board would look at rest too
            // early without this test.
            if (mTouch.isBusy()) {
                return true;
            }
            const GameController* c = mPlay->scene()->getController();
            if (c->isState(GameController::PREPARE) || c->isState(GameController::START)) {
                return true;
            }
            // Until the seal rests on a board at peace, or the play is decided.
            return c->isState(GameController::NORMAL) &&
                   !(c->getCharacter()->isState(Character::STOP) && !c->getField()->isEffect());
        }
        return false;
    }
    return false;
}

// Runs once a frame. Mouse steps left over from an earlier command come first, then waits, then
// commands one after another until one needs a frame to pass.
void Editor::stepScript() {
    mVirtual.reset();
    if (!mVirtualSteps.empty()) {
        // One step a frame, because ImGui detects a click by comparing the button with the frame
        // before; a press and release within one frame would go unseen.
        mVirtual = mVirtualSteps.front();
        mVirtualSteps.erase(mVirtualSteps.begin());
        return;
    }
    if (mScript.empty()) {
        return;
    }
    // The scripted mouse stays where it was last, button up, so hovering keeps its tooltip.
    if (mWaitFrames > 0) {
        // A wait of 3 counts to 2, 1 and 0 over the next three frames, and the script goes on in
        // the third.
        --mWaitFrames;
    }
    if (scriptWaiting()) {
        // Only waits for the solver or a play are guarded; a plain frame count ends by itself.
        // Headless frames are not paced, so there the 7200 frames pass in less than two minutes if
        // drawing is quick. The index already points past the wait, hence the minus one in the
        // message.
        if (mWaiting != Waiting::Nothing && ++mWaitGuard > kWaitGuardFrames) {
            std::fprintf(stderr, "stagekit edit: %s:%d: waited two minutes in vain\n",
                         mOptions.script.c_str(), mScript[mNextCommand - 1].line);
            mExitCode = 1;
            mQuit = true;
        }
        return;
    }
    mWaiting = Waiting::Nothing;
    mWaitGuard = 0;
    while (mNextCommand < mScript.size()) {
        // The index moves on before the command is carried out, so a return from any case resumes
        // with the following command.
        const EditorCommand& c = mScript[mNextCommand++];
        using K = EditorCommand::Kind;
        switch (c.kind) {
        case K::Wait:
            mWaitFrames = c.numbers[0];
            return;
        case K::WaitSolve:
            mWaiting = Waiting::Solver;
            return;
        case K::WaitPlay:
            mWaiting = Waiting::Play;
            mWaitFrames = 2; // the flick or playback asked for starts first
            return;
        case K::Cell: {
            const ImVec2 at = cellOnScreen(c.numbers[0], c.numbers[1]);
            // Takes three frames: hover with the buttons up (set directly below), press, release.
            // The hover lets ImGui settle what lies under the mouse before the button goes down.
            mVirtualSteps.push_back({at, !c.right, c.right});
            mVirtualSteps.push_back({at, false, false});
            mVirtual = VirtualStep{at, false, false};
            return;
        }
        case K::Drag: {
            const int x0 = c.numbers[0], y0 = c.numbers[1], x1 = c.numbers[2], y1 = c.numbers[3];
            // The longer side sets the number of steps, and the 1 avoids dividing by zero when
            // both ends are the same square. From (0, 0) to (4, 2) there are 4 steps, with x
            // running 0, 1, 2, 3, 4 and y, rounded down, 0, 0, 1, 1, 2.
            const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
            for (int k = 0; k <= steps; ++k) {
                // Along a row or a column square by square; corner to corner (a selection) in
                // even steps.
                const int x = x0 + (x1 - x0) * k / steps;
                const int y = y0 + (y1 - y0) * k / steps;
                mVirtualSteps.push_back({cellOnScreen(x, y), true, false});
            }
            mVirtualSteps.push_back({cellOnScreen(x1, y1), false, false});
            mVirtual = VirtualStep{cellOnScreen(x0, y0), false, false};
            return;
        }
        case K::Button: {
            const auto it = mButtonRects.find(c.text);
            if (it == mButtonRects.end()) {
                std::fprintf(stderr, "stagekit edit: %s:%d: no button \"%s\" on the panel now\n",
                             mOptions.script.c_str(), c.line, c.text.c_str());
                mExitCode = 1;
                mQuit = true;
                return;
            }
            // The rectangle holds the minimum in x and y and the maximum in z and w, so this is
            // its centre: edges at 10 and 50 give 30.
            const ImVec2 at{(it->second.x + it->second.z) / 2, (it->second.y + it->second.w) / 2};
            mVirtualSteps.push_back({at, true, false});
            mVirtualSteps.push_back({at, false, false});
            mVirtual = VirtualStep{at, false, false};
            return;
        }
        case K::Key: {
            Uint16 mods = 0;
            std::string name = c.text;
            // Strips one modifier from the front per turn, so "ctrl+shift+z" leaves "z". A plus at
            // the very end is not taken as a separator, which lets "ctrl++" name the plus key.
            for (size_t plus; (plus = name.find('+')) != std::string::npos && plus + 1 < name.size();) {
                const std::string mod = name.substr(0, plus);
                mods |= mod == "ctrl" ? KMOD_LCTRL : mod == "shift" ? KMOD_LSHIFT : 0;
                name = name.substr(plus + 1);
            }
            const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
            if (key == SDLK_UNKNOWN) {
                std::fprintf(stderr, "stagekit edit: %s:%d: unknown key \"%s\"\n", mOptions.script.c_str(),
                             c.line, name.c_str());
                mExitCode = 1;
                mQuit = true;
                return;
            }
            // Handled at once without going through the event queue, so the loop carries on with
            // the next command in the same frame.
            onKey(key, mods);
            break;
        }
        case K::Screenshot:
            // The frame as it stands now: later commands wait for the next frame.
            mShotsThisFrame.push_back(c.text);
            return;
        case K::Close: {
            // As the window manager's close button: the system's quit event.
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            // Polled at the start of the next frame, so the script stops here and the guard gets
            // its say as it would with a real click.
            SDL_PushEvent(&quit);
            return;
        }
        case K::Quit:
            // After this frame, so screenshots asked for just before are taken.
            mQuitAfterFrame = true;
            return;
        }
    }
}

// The reverse of the mapping in boardInput: square to design point, to texture pixel, to screen.
// With the image at x = 20 and 960 wide, texture pixel 100 lands at 20 + 100 * 960 / 480 = 220.
// Relies on mImageMin and mImageSize describing the board image as laid out on the panel.
ImVec2 Editor::cellOnScreen(int x, int y) const {
    const floe::Vec2 design = mView->cellCentre(x, y);
    const floe::Vec2 pixel = floe::Director::getInstance().convertDesignPointToFrame(design);
    return ImVec2(mImageMin.x + pixel.x * mImageSize.x / static_cast<float>(mTextureWidth),
                  mImageMin.y + pixel.y * mImageSize.y / static_cast<float>(mTextureHeight));
}

// Must be called straight after the board image is submitted, because IsItemHovered speaks of the
// last item. Turns the mouse into a square, then selects or paints with it.
void Editor::boardInput(const ImVec2& imageMin, const ImVec2& imageSize) {
    const ImGuiIO& io = ImGui::GetIO();
    const bool hovered = ImGui::IsItemHovered();
    const floe::Vec2 pixel((io.MousePos.x - imageMin.x) * static_cast<float>(mTextureWidth) / imageSize.x,
                           (io.MousePos.y - imageMin.y) * static_cast<float>(mTextureHeight) / imageSize.y);
    int x = -1;
    int y = -1;
    // x and y are meaningful only when this is true, so the code below tests it before using them.
    const bool onCell =
        hovered && mView->cellAt(floe::Director::getInstance().convertFramePointToDesign(pixel), x, y);
    if (mView->playingBack()) {
        return; // the board is shown, not edited, while the solution plays
    }
    if (mSelecting) {
        // The left button draws the region from the square it went down on.
        if (onCell && ImGui::IsMouseClicked(0)) {
            mSelectFrom = {x, y};
            mSelection = Region::spanning(x, y, x, y);
        } else if (mSelectFrom && ImGui::IsMouseDown(0) && onCell) {
            // Leaving the board during the drag keeps the region at the last square reached.
            // Letting go forgets the starting square but keeps the selection.
            mSelection = Region::spanning(mSelectFrom->first, mSelectFrom->second, x, y);
        } else if (!ImGui::IsMouseDown(0)) {
            mSelectFrom.reset();
        }
        if (onCell && ImGui::IsMouseClicked(1)) {
            mSelection.reset();
        }
        return;
    }
    if (!mStroking && onCell && (ImGui::IsMouseClicked(0) || ImGui::IsMouseClicked(1))) {
        // A stroke lasts from press to release, and the button that began it is remembered, so
        // pressing the other one midway does not turn painting into clearing.
        mStroking = true;
        mStrokeRight = ImGui::IsMouseClicked(1);
        mModel->beginStroke();
        mLastCell = {x, y};
        paintAt(x, y, mStrokeRight, true);
    } else if (mStroking && !ImGui::IsMouseDown(mStrokeRight ? 1 : 0)) {
        // The release is noticed off the board too, so a stroke cannot stay open when the mouse
        // leaves before the button comes up.
        mStroking = false;
        mModel->endStroke();
    } else if (mStroking && onCell && std::pair{x, y} != mLastCell) {
        // Remembering the square keeps a resting mouse from painting it again each frame; moving
        // away and back paints it anew.
        mLastCell = {x, y};
        paintAt(x, y, mStrokeRight, false);
    }
    if (onCell && !mStroking) {
        const Cell& c = mModel->cell(x, y);
        std::string text = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        if (c.barricade == StageData::ANIMAL) {
            text += " animal " + directionLetters(c.animalDirections);
        }
        ImGui::SetTooltip("%s: left paints %s, right clears", text.c_str(), toolName(mTool));
    }
}

// Feeds the mouse to the game as a touch, in texture pixels. Like boardInput, it relies on the
// image being the last item submitted.
void Editor::playInput(const ImVec2& imageMin, const ImVec2& imageSize) {
    const ImGuiIO& io = ImGui::GetIO();
    const floe::Vec2 pixel((io.MousePos.x - imageMin.x) * static_cast<float>(mTextureWidth) / imageSize.x,
                           (io.MousePos.y - imageMin.y) * static_cast<float>(mTextureHeight) / imageSize.y);
    // A touch has to begin on the image, but its moves and its end are followed anywhere, so a
    // flick that runs off the edge is still completed.
    if (!mTouchDown && ImGui::IsItemHovered() && ImGui::IsMouseClicked(0)) {
        mTouchDown = true;
        mTouch.mouseDown(pixel);
    } else if (mTouchDown && !ImGui::IsMouseDown(0)) {
        mTouchDown = false;
        mTouch.mouseUp(pixel);
    } else if (mTouchDown) {
        mTouch.mouseMoved(pixel);
    }
}

void Editor::drawEngineFrame() {
    if (mPlay) {
        // Advanced before the main loop, so that the touches of a queued flick reach the game in
        // this frame.
        mTouch.advanceFrame();
    } else {
        mView->tick();
    }
    SDL_SetRenderTarget(mSdl, mBoardTexture);
    floe::Director::getInstance().mainLoop(kFrameSeconds);
    // Back to the window; otherwise the panel would be drawn into the board texture.
    SDL_SetRenderTarget(mSdl, nullptr);
    // Checked once the main loop has returned, so the play is not ended while the engine is still
    // running its scene.
    if (mPlay && mPlay->finished()) {
        endPlay();
    }
}

} // namespace stagekit::editor
