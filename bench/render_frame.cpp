// One rendered frame of the largest board (8 x 10): the background, 80 squares, 80 barricades, the
// seal and a few labels, drawn by the engine's SDL renderer on the software renderer, against the
// same work done with bare SDL calls in the same run: each quad's own frame of its sheet (the same
// source rectangle, turned where the sheet stores it turned) to the same place, blended where the
// picture has an alpha channel and copied where it is opaque. The closing lines give the ratios
// (engine time / bare time) for three frames:
//   - whole: the engine made to draw every frame whole, as a GPU renderer does: its own cost (the
//     scene walk, transforms, recording) over the same copies;
//   - sliding: the seal slides along a row at 12 points a frame, as in play, everything else
//     stays; the engine draws only where the frame changed, the bare loop everything;
//   - waiting: nothing moves (a board waiting for a flick between the seal's idle frames).
//
// The game's own pictures are used when the assets are there; otherwise generated ones of similar
// sizes stand in (the run says which).

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture2D.h"
#include "ratio_main.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace floe;

// Times two ways of putting the same scene on one 640 x 1136 surface through one SDL renderer. The
// first call of bench() builds the surface, the renderer and the scene, draws the scene once, and
// records a texture and a destination for each child. BM_EngineFrame then visits the scene through
// SdlRenderer, while BM_PlainRenderCopy only walks the recorded list. Because both share that
// single Bench, the scene must not change after it is built, or the list would no longer match it.
constexpr int kColumns = 8, kRows = 10;
constexpr float kCellW = 79, kCellH = 77, kBoardX = 3.5f, kBoardY = 155.5f;

struct Bench {
    SDL_Surface* target = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    RefPtr<Scene> scene;
    bool realPictures = false;
    // What the bare loop copies: one texture, source, destination and blend mode per quad.
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect source; // w = 0: the whole texture
        SDL_Rect dest;
        bool turned; // stored a quarter turn round in its sheet
        SDL_BlendMode blend;
    };
    std::vector<Copy> copies;
    std::vector<SDL_Texture*> generated;
    Sprite* seal = nullptr;
    size_t sealCopy = 0; // its entry in `copies`
};

// Where the sliding seal is in frame `i`: along the board's middle row at 12 points a frame, back
// and forth. Between runs it stands where the frame is set up with it.
constexpr float kSealX = 320, kSealY = 540, kSealFrom = 43, kSealStep = 12;
constexpr int kSealSteps = 46;
float sealX(long i) {
    const long t = i % (2 * kSealSteps);
    return kSealFrom + kSealStep * float(t < kSealSteps ? t : 2 * kSealSteps - t);
}

// Makes a plain coloured picture and notes it in b.generated. The colour is packed with red in the
// top byte: 0xA8D6F0FF gives red 168, green 214, blue 240 and alpha 255.
SDL_Texture* generatedTexture(Bench& b, int w, int h, Uint32 rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr,
                 SDL_MapRGBA(s->format, Uint8(rgba >> 24), Uint8(rgba >> 16), Uint8(rgba >> 8), Uint8(rgba)));
    SDL_Texture* t = SDL_CreateTextureFromSurface(b.sdl, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    // The texture holds its own copy of the pixels, so the surface can go at once.
    SDL_FreeSurface(s);
    b.generated.push_back(t);
    return t;
}

// An empty frame name means that file is a picture of its own; otherwise the frame is looked up by
// name. A picture that cannot be made falls through to a generated one, even when realPictures is
// set. The size and colour matter only for that fallback, which makes a new texture on each call.
Sprite* spriteOf(Bench& b, const std::string& file, const std::string& frame, int w, int h, Uint32 rgba) {
    if (b.realPictures) {
        Sprite* s = frame.empty() ? Sprite::create(file) : Sprite::createWithSpriteFrameName(frame);
        if (s)
            return s;
    }
    SDL_Texture* t = generatedTexture(b, w, h, rgba);
    Texture2D* texture = wrapSdlTexture(t, w, h, "generated:" + file + frame);
    Sprite* s = Sprite::create();
    s->setTexture(texture);
    // Gives up this function's own reference only after the sprite has been handed the texture;
    // until then nothing else here holds it.
    texture->release();
    return s;
}

Bench& bench() {
    static Bench b = [] {
        Bench b;
        b.target = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_RGB888);
        b.sdl = SDL_CreateSoftwareRenderer(b.target);
        std::string error;
        if (!installSdlBackend(b.sdl, error))
            std::fprintf(stderr, "render_frame: %s\n", error.c_str());
        b.renderer = std::make_unique<SdlRenderer>(b.sdl);
        Director& director = Director::getInstance();
        director.setFrameSize(640, 1136);
        director.setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);

        FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
        b.realPictures = SpriteFrameCache::getInstance().addSpriteFramesWithFile(
                             "image/game_main/field_object/field_object.plist") &&
                         FileUtils::getInstance().isFileExist("image/game_main/background/bg_stage.png");
        std::printf("render_frame: %s pictures\n", b.realPictures ? "the game's" : "generated");

        b.scene = Scene::create();
        Sprite* background =
            spriteOf(b, "image/game_main/background/bg_stage.png", "", 1000, 1140, 0xA8D6F0FF);
        background->setPosition(Vec2(320, 568));
        b.scene->addChild(background);
        const char* barricades[] = {"game_stone.png", "game_clod.png", "game_ice.png", "game_animal_0_0.png"};
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kColumns; ++col) {
                const Vec2 centre(kBoardX + kCellW * (float(col) + 0.5f),
                                  kBoardY + kCellH * (float(row) + 0.5f));
                Sprite* square = spriteOf(b, "", (row + col) % 2 ? "game_ice.png" : "game_crazing.png", 79,
                                          77, 0xE0F0FFFF);
                square->setPosition(centre);
                b.scene->addChild(square, 1);
                Sprite* barricade =
                    spriteOf(b, "", barricades[(row * kColumns + col) % 4], 64, 64, 0x806040FF);
                barricade->setPosition(centre);
                b.scene->addChild(barricade, 2);
            }
        Sprite* seal = spriteOf(b, "image/game_main/character/game_seal_0.png", "", 90, 90, 0xFFFFFFFF);
        b.seal = seal;
        seal->setPosition(Vec2(320, 540));
        b.scene->addChild(seal, 3);
        const char* texts[] = {"ステージ 8-10", "のこり 12", "關卡選擇", "PERFECT 9"};
        for (int i = 0; i < 4; ++i)
            if (Label* label = Label::createWithTTF(
                    texts[i], i == 2 ? "fonts/GenJyuuGothic-Bold.ttf" : "fonts/KFhimaji.otf", 36)) {
                label->setPosition(Vec2(160 + 320 * float(i % 2), 1060 - 50 * float(i / 2)));
                b.scene->addChild(label, 4);
            }

        // Draw once so every label has its picture, then note what each quad copies where.
        b.renderer->beginFrame(Color4B(0, 0, 0, 255));
        b.scene->visit(*b.renderer, AffineTransform::identity());
        b.renderer->endFrame();
        // Labels keep their pictures to themselves; the plain loop copies the seal's picture for them.
        SDL_Texture* forLabels = sdlTextureOf(seal->getTexture());
        for (Node* child : b.scene->getChildren()) {
            if (child == seal)
                b.sealCopy = b.copies.size();
            Bench::Copy copy{forLabels, {0, 0, 0, 0}, {}, false, SDL_BLENDMODE_BLEND};
            if (auto* sprite = dynamic_cast<Sprite*>(child)) {
                copy.texture = sdlTextureOf(sprite->getTexture());
                if (SpriteFrame* frame = sprite->getSpriteFrame()) {
                    const Rect r = frame->getRect();
                    copy.turned = frame->isRotated();
                    // A turned frame takes the sheet's area with its sides swapped.
                    const float w = copy.turned ? r.size.height : r.size.width;
                    const float h = copy.turned ? r.size.width : r.size.height;
                    copy.source = SDL_Rect{int(std::lround(r.origin.x)), int(std::lround(r.origin.y)),
                                           int(std::lround(w)), int(std::lround(h))};
                }
            }
            Uint32 format = 0;
            SDL_QueryTexture(copy.texture, &format, nullptr, nullptr, nullptr);
            copy.blend = SDL_ISPIXELFORMAT_ALPHA(format) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
            const Rect box = child->getBoundingBox();
            const SDL_FPoint tl = b.renderer->toPixel(Vec2(box.getMinX(), box.getMaxY()));
            copy.dest = SDL_Rect{int(tl.x), int(tl.y), int(box.size.width), int(box.size.height)};
            if (copy.turned) // drawn turned back round its centre: the unturned box has the sides swapped
                copy.dest = SDL_Rect{copy.dest.x + (copy.dest.w - copy.dest.h) / 2,
                                     copy.dest.y + (copy.dest.h - copy.dest.w) / 2, copy.dest.h, copy.dest.w};
            b.copies.push_back(copy);
        }
        return b;
    }();
    return b;
}

enum class Motion { Whole, Sliding, Waiting };

void engineFrames(benchmark::State& state, Motion motion) {
    Bench& b = bench();
    b.renderer->invalidate();
    long frame = 0;
    long long pixels = 0;
    for (auto _ : state) {
        if (motion == Motion::Whole)
            b.renderer->invalidate();
        if (motion == Motion::Sliding)
            b.seal->setPosition(Vec2(sealX(++frame), kSealY));
        b.renderer->beginFrame(Color4B(0, 0, 0, 255));
        b.scene->visit(*b.renderer, AffineTransform::identity());
        b.renderer->endFrame();
        pixels += b.renderer->pixelsDrawnLastFrame();
        benchmark::DoNotOptimize(b.target->pixels);
    }
    b.seal->setPosition(Vec2(kSealX, kSealY));
    state.counters["quads"] = double(b.renderer->drawCallsThisFrame());
    state.counters["drawn_px"] = state.iterations() ? double(pixels) / double(state.iterations()) : 0;
}

void plainFrames(benchmark::State& state, Motion motion) {
    Bench& b = bench();
    const SDL_Rect sealAt = b.copies[b.sealCopy].dest;
    long frame = 0;
    for (auto _ : state) {
        if (motion == Motion::Sliding)
            b.copies[b.sealCopy].dest.x = sealAt.x + int(std::lround(sealX(++frame) - kSealX));
        SDL_SetRenderDrawColor(b.sdl, 0, 0, 0, 255);
        SDL_RenderClear(b.sdl);
        for (const Bench::Copy& c : b.copies) {
            SDL_SetTextureBlendMode(c.texture, c.blend);
            const SDL_Rect* source = c.source.w > 0 ? &c.source : nullptr;
            if (c.turned)
                SDL_RenderCopyEx(b.sdl, c.texture, source, &c.dest, -90.0, nullptr, SDL_FLIP_NONE);
            else
                SDL_RenderCopy(b.sdl, c.texture, source, &c.dest);
        }
        benchmark::DoNotOptimize(b.target->pixels);
    }
    b.copies[b.sealCopy].dest = sealAt;
    // The engine sets each picture's blend mode itself; leave them as it had them. What the bare
    // loop drew is not the engine's last frame: the engine's next frame is drawn whole.
    for (const Bench::Copy& c : b.copies)
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    b.renderer->invalidate();
    state.counters["quads"] = double(b.copies.size());
}

void BM_EngineFrameWhole(benchmark::State& state) {
    engineFrames(state, Motion::Whole);
}
void BM_PlainRenderCopy(benchmark::State& state) {
    plainFrames(state, Motion::Whole);
}
void BM_EngineFrameSliding(benchmark::State& state) {
    engineFrames(state, Motion::Sliding);
}
void BM_PlainRenderCopySliding(benchmark::State& state) {
    plainFrames(state, Motion::Sliding);
}
void BM_EngineFrameWaiting(benchmark::State& state) {
    engineFrames(state, Motion::Waiting);
}
BENCHMARK(BM_EngineFrameWhole)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRenderCopy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameSliding)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainRenderCopySliding)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineFrameWaiting)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runWithRatios(argc, argv,
                                {{"BM_EngineFrameWhole", "BM_PlainRenderCopy",
                                  "render_frame: engine frame drawn whole / plain SDL_RenderCopy"},
                                 {"BM_EngineFrameSliding", "BM_PlainRenderCopySliding",
                                  "render_frame: engine frame, seal sliding / plain SDL_RenderCopy"},
                                 {"BM_EngineFrameWaiting", "BM_PlainRenderCopy",
                                  "render_frame: engine frame, nothing moving / plain SDL_RenderCopy"}});
}
