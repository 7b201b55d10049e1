/*
 * Draws stages as text or as PNG files. The text comes from replaying the hint on the model and
 * describing one of its states. The pictures come from a Canvas, which puts the engine's shared
 * director, caches and backend to work on an in-memory surface for as long as it exists. Each draw
 * builds the stage, steps one frame and hands back a copy of the pixels, which the caller saves
 * and frees. A single picture uses a full-size Canvas once, while the contact sheet draws its
 * stages one after another on a small one.
 */
#include "Render.h"

#include "Model.h"
#include "Solver.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "localize/LocalizeManager.h"
#include "puzzle/GameData.h"
#include "puzzle/PuzzleSound.h"
#include "puzzle/Simulator.h"

#include <SDL.h>
#include <SDL_image.h>
#include <memory>
#include <stdexcept>

namespace stagekit {

std::string renderText(const StageDef& def, int page) {
    const Board board(def);
    const std::vector<int> hint = def.hintDirections();
    // The play stops early at a clear or a failure, so moves can be shorter than the hint. states
    // has one entry more than moves: states[k] is the board before flick k.
    const ModelPlay play = playModel(board, hint, def.stage.moveLimit);
    size_t shown = 0; // flicks made before the page
    int counted = 0;
    int next = -1;
    // Pages number counted moves, not flicks. If the hint's flicks are counted, free, counted,
    // then page 2 stops at k = 2 and shows states[2], with the free flick already made.
    for (size_t k = 0; k < play.moves.size() && page > 0; ++k) {
        if (play.moves[k].counted) {
            ++counted;
            if (counted == page) {
                next = hint[k];
                shown = k;
                break;
            }
        }
    }
    // next is still -1 when the play ended with fewer counted moves than the page asks for. Page 0
    // skips the search and shows the start.
    if (page > 0 && next < 0) {
        throw std::invalid_argument("the hint has no page " + std::to_string(page));
    }
    char head[256];
    std::snprintf(head, sizeof head, "stage %d  %d x %d  perfect %d  limit %d  hint %s\n", def.stage.stageId,
                  def.stage.width, def.stage.height, def.stage.perfectCount, def.stage.moveLimit,
                  directionLetters(hint).c_str());
    std::string text = head;
    if (page > 0) {
        text += "page " + std::to_string(page) + ": next move " + directionLetter(next) + "\n";
    }
    return text + board.describe(play.states[shown]);
}

namespace {

// A software renderer on a surface of the given size with the SDL backend installed, the director
// drawing into it, and the engine set up as the game has it. Everything is undone on destruction.
class Canvas {
public:
    // The destructor does not run when a constructor throws, so each failure after SDL_Init calls
    // release() itself.
    Canvas(int width, int height, const std::string& assetRoot) {
        if (SDL_Init(0) != 0) {
            throw std::runtime_error(std::string("SDL cannot start: ") + SDL_GetError());
        }
        mTarget = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
        // A missing surface leaves mSdl null as well, so the one test below covers both failures.
        mSdl = mTarget ? SDL_CreateSoftwareRenderer(mTarget) : nullptr;
        if (!mSdl) {
            release();
            throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
        }
        // Pictures loaded earlier by another backend (the headless one of a check) would stay in the
        // caches and draw nothing here.
        floe::SpriteFrameCache::getInstance().removeSpriteFrames();
        floe::TextureCache::getInstance().removeAll();
        std::string error;
        if (!floe::installSdlBackend(mSdl, error)) {
            release();
            throw std::runtime_error("the SDL backend did not start: " + error);
        }
        // Made only once the backend is installed, because release() takes a set mRenderer as the
        // sign that there is an engine side to take down.
        mRenderer = std::make_unique<floe::SdlRenderer>(mSdl);
        mWidth = width;
        mHeight = height;
        floe::FileUtils::getInstance().setAssetRoot(assetRoot);
        LocalizeManager::getInstance().changeType(LocalizeManager::JAPANESE);
        GameData::isSimulate = false;
        // Replaying a hint can ask for sounds; this sink drops them until release() clears it.
        PuzzleSound::setSink([](AudioManager::eAUDIO_TYPE) {});
    }
    ~Canvas() { release(); }
    // A copy would destroy the same SDL renderer and surface a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Draws the stage at the page into the surface; returns a copy of the frame (caller frees).
    SDL_Surface* draw(const StageDef& def, int page) {
        // The simulator is given the copy's members, so the caller's stage stays as it was.
        StageDef copy = def;
        // Must come before the simulator is built: on a contact sheet the shared board size is
        // still that of the stage drawn before.
        copy.use();
        auto scene = floe::RefPtr<floe::Scene>(floe::Scene::create());
        auto& director = floe::Director::getInstance();
        director.reset();
        director.setFrameSize(static_cast<float>(mWidth), static_cast<float>(mHeight));
        // Both frame sizes used here have the shape of the design, so it fills them without bars:
        // 160 / 640 and 284 / 1136 are both 0.25.
        director.setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::SHOW_ALL);
        director.setRenderer(mRenderer.get());
        director.runWithScene(scene.get());
        {
            Simulator sim(copy.stage, copy.squares, copy.barricades, copy.hints);
            // Page 0 leaves the board at its start.
            if (page > 0) {
                sim.simulate(page);
            }
            scene->addChild(sim.getNode());
            floe::Director::getInstance().stepFrames(1);
            // The node leaves the scene while the simulator that supplied it still exists. The
            // pixels are already drawn, so the capture below is not affected.
            scene->removeAllChildren();
        }
        std::string error;
        SDL_Surface* frame = floe::captureFrame(mSdl, error);
        if (!frame) {
            throw std::runtime_error(error);
        }
        return frame;
    }

private:
    // Works from the engine down to the surface: the scene and pooled objects go while the backend
    // is still installed, and the SDL renderer goes before the surface it draws into. Members not
    // yet created are skipped, so a half-built Canvas can be released too.
    void release() {
        PuzzleSound::setSink({});
        if (mRenderer) {
            floe::Director::getInstance().reset();
            floe::AutoreleasePool::getInstance().clear();
            floe::uninstallSdlBackend();
            mRenderer.reset();
        }
        if (mSdl) {
            SDL_DestroyRenderer(mSdl);
            mSdl = nullptr;
        }
        if (mTarget) {
            SDL_FreeSurface(mTarget);
            mTarget = nullptr;
        }
    }

    int mWidth = 0;
    int mHeight = 0;
    SDL_Surface* mTarget = nullptr;
    SDL_Renderer* mSdl = nullptr;
    std::unique_ptr<floe::SdlRenderer> mRenderer;
};

// Writes to a neighbouring name and renames it when complete, so a failed save does not leave half
// a picture at path. The format does not depend on the file's ending.
void savePng(SDL_Surface* surface, const std::string& path) {
    const std::string partial = path + ".partial";
    const bool saved = IMG_SavePNG(surface, partial.c_str()) == 0;
    if (!saved || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }
}

} // namespace

void renderPng(const StageDef& def, int page, const std::string& path, const std::string& assetRoot) {
    Canvas canvas(640, 1136, assetRoot);
    SDL_Surface* frame = canvas.draw(def, page);
    try {
        savePng(frame, path);
    } catch (...) {
        // The frame is a plain SDL pointer that nothing frees by itself, so it is freed on both
        // ways out.
        SDL_FreeSurface(frame);
        throw;
    }
    SDL_FreeSurface(frame);
}

void renderContactSheet(const std::vector<StageDef>& stages, const std::string& path,
                        const std::string& assetRoot) {
    constexpr int kColumns = 10;
    constexpr int kThumbWidth = 160;
    constexpr int kThumbHeight = 284;
    // The board area of the screen, without most of the banners (the 8 x 10 board spans design y
    // 155-925, that is 211-981 from the top of the screen).
    constexpr int kCropTop = kThumbHeight * 196 / 1136;
    // Multiplied before dividing, since 284 / 1136 alone is 0 in whole numbers. The crop starts at
    // 49 and is 200 high, which is 196 to 996 on the full screen: 15 to spare on either side of
    // the tallest board.
    constexpr int kCropHeight = kThumbHeight * 800 / 1136;
    constexpr int kGap = 6;
    // Rounds up: 60 stages give 69 / 10 = 6 rows, 61 give 7.
    const int rows = (static_cast<int>(stages.size()) + kColumns - 1) / kColumns;
    Canvas canvas(kThumbWidth, kThumbHeight, assetRoot);
    // Each cell brings one gap and the last one closes the edge, so six rows make 1666 x 1242. An
    // empty list still gets one blank row.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kColumns * (kThumbWidth + kGap) + kGap,
                                                        std::max(1, rows) * (kCropHeight + kGap) + kGap, 32,
                                                        SDL_PIXELFORMAT_RGB888);
    if (!sheet) {
        throw std::runtime_error(std::string("no surface for the sheet: ") + SDL_GetError());
    }
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 44, 52));
    try {
        for (size_t k = 0; k < stages.size(); ++k) {
            SDL_Surface* frame = canvas.draw(stages[k], 0);
            SDL_Rect from{0, kCropTop, kThumbWidth, kCropHeight};
            // Stage 13 (counted from 0) lands in column 3 of row 1, at x = 6 + 3 * 166 = 504 and y
            // = 6 + 206 = 212.
            SDL_Rect to{kGap + static_cast<int>(k % kColumns) * (kThumbWidth + kGap),
                        kGap + static_cast<int>(k / kColumns) * (kCropHeight + kGap), kThumbWidth,
                        kCropHeight};
            SDL_BlitSurface(frame, &from, sheet, &to);
            SDL_FreeSurface(frame);
        }
        savePng(sheet, path);
    } catch (...) {
        SDL_FreeSurface(sheet);
        throw;
    }
    SDL_FreeSurface(sheet);
}

} // namespace stagekit
