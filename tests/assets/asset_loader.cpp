/*
 * Runs manifest entries through the engine and collects a reason for whatever fails. loadAssets
 * switches the asset root and hands the entries to a Loader, which installs the SDL backend, sets
 * up the director and picks a check by kind. Pictures, sheets, fonts and pages are checked as they
 * are met; frames wait to be grouped by sheet, and sounds go last in one batch. Picture and frame
 * checks share a store of alpha channels, so a sheet's pixels are read back once for its many
 * frames.
 */
#include "asset_loader.h"

#include "engine/audio/SdlAudioEngine.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/Label.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextRenderer.h"
#include "engine/scene/TextureCache.h"
#include "jni/UrlOpener.h"
#include "runtime/engine_sdl/audio_fixtures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

namespace asset_test {

// Gives a test message such as "png image/a.png: every pixel is transparent".
std::ostream& operator<<(std::ostream& out, const AssetProblem& problem) {
    return out << problem.kind << " " << problem.asset << ": " << problem.reason;
}

namespace {

using floe::FileUtils;

// Text every font must be able to show: digits and Latin letters are in both subsets.
constexpr const char* kSampleText = "Stage 12/60";

// The alpha channel of a texture as stored, read back through a render target. The texture is
// copied without blending, so a transparent pixel stays transparent rather than showing the clear
// colour. Empty with `error` when the renderer cannot do it.
std::vector<uint8_t> readAlpha(SDL_Renderer* renderer, SDL_Texture* texture, int w, int h,
                               std::string& error) {
    // The target has the texture's own size, so the copy is one to one and no scaling can blur
    // alpha from one pixel into another.
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) {
        error = std::string("cannot make a render target: ") + SDL_GetError();
        return {};
    }
    // The starting value is what gets restored if the query below fails.
    SDL_BlendMode previous = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &previous);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    // Each step runs only if the ones before it succeeded, so the error text read afterwards
    // belongs to the first failure and is taken before the cleanup calls can replace it.
    bool ok = SDL_SetRenderTarget(renderer, target) == 0;
    // A new target's content is undefined, so it is cleared to alpha 0 first.
    ok = ok && SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0) == 0 && SDL_RenderClear(renderer) == 0;
    ok = ok && SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0;
    ok = ok && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) == 0;
    if (!ok)
        error = std::string("cannot read the pixels back: ") + SDL_GetError();
    // The renderer and the texture are used again after this call, so both get their state back on
    // success and failure alike. The target is unset before it is destroyed.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureBlendMode(texture, previous);
    SDL_DestroyTexture(target);
    if (!ok)
        return {};
    std::vector<uint8_t> alpha(pixels.size());
    // RGBA32 is R, G, B, A in memory on every machine.
    for (size_t i = 0; i < pixels.size(); ++i)
        alpha[i] = reinterpret_cast<const uint8_t*>(&pixels[i])[3];
    return alpha;
}

// One alpha byte per pixel, row after row without padding: in a 16 x 8 image, pixel (3, 2) is at 2
// * 16 + 3 = 35.
struct AlphaImage {
    int w = 0, h = 0;
    std::vector<uint8_t> alpha;

    // The right and bottom edges are exclusive, so (8, 0, 16, 8) scans columns 8 to 15 and rows 0
    // to 7. The rectangle is clipped to the image; one that lies wholly outside scans nothing and
    // gives false.
    bool anyVisible(int x0, int y0, int x1, int y1) const {
        for (int y = std::max(y0, 0); y < std::min(y1, h); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, w); ++x)
                if (alpha[size_t(y) * size_t(w) + size_t(x)] != 0)
                    return true;
        return false;
    }
};

// Holds the state of a single run. Nothing empties mProblems or mAlpha, so a second run would
// return the first one's problems again; loadAssets makes a new Loader for each call.
class Loader {
public:
    explicit Loader(SDL_Renderer* renderer) : mRenderer(renderer), mDrawer(renderer) {}

    std::vector<AssetProblem> run(const std::vector<ManifestEntry>& entries) {
        std::string error;
        // On failure this returns before the director is touched, so there is no setup to undo.
        if (!floe::installSdlBackend(mRenderer, error)) {
            mProblems.push_back({"backend", "SDL", error});
            return mProblems;
        }
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(mRenderer, &w, &h);
        floe::Director& director = floe::Director::getInstance();
        director.reset();
        director.setFrameSize(float(w), float(h));
        // The font check relies on this size: it puts its label at (320, 568), the middle of 640 x
        // 1136.
        director.setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::SHOW_ALL);
        director.setRenderer(&mDrawer);

        // Grouping loads each sheet once for all its frames, and collecting the sounds lets one
        // audio device serve them all.
        std::map<std::string, std::vector<std::string>> framesBySheet;
        std::vector<std::string> sounds;
        for (const ManifestEntry& entry : entries) {
            if (entry.kind == "png")
                checkPicture(entry.path);
            else if (entry.kind == "plist")
                checkSheet(entry.path);
            else if (entry.kind == "frame")
                framesBySheet[entry.sheet].push_back(entry.path);
            else if (entry.kind == "font")
                checkFont(entry.path);
            else if (entry.kind == "sound")
                sounds.push_back(entry.path);
            else if (entry.kind == "page")
                checkPage(entry.path);
            else
                mProblems.push_back({entry.kind, entry.path, "unknown kind of asset"});
        }
        // This waits until the loop is over because checkFrames empties the sprite-frame cache,
        // which checkSheet fills.
        for (const auto& [sheet, frames] : framesBySheet)
            checkFrames(sheet, frames);
        checkSounds(sounds);

        // The pool may still hold nodes and labels made by the checks, so it is emptied while the
        // backend is still installed.
        director.reset();
        floe::AutoreleasePool::getInstance().clear();
        floe::uninstallSdlBackend();
        return mProblems;
    }

private:
    void report(const std::string& kind, const std::string& asset, const std::string& reason) {
        mProblems.push_back({kind, asset, reason});
    }

    // Engine loads fail alike for a missing file and a bad one; this tells them apart. A sound of
    // zero bytes exists, so it keeps the caller's reason.
    static std::string missingOr(const std::string& path, const std::string& otherwise) {
        return FileUtils::getInstance().isFileExist(path) ? otherwise : "file not found";
    }

    // A page the game opens in the browser (the privacy policy): it must open as a file of the
    // install, and hold both languages.
    void checkPage(const std::string& path) {
        const std::string url = floe::UrlOpener::fileUrlForAsset(path);
        if (url.empty()) {
            report("page", path, "file not found");
            return;
        }
        if (!floe::UrlOpener::isInstalledFile(url)) {
            report("page", path, "is not opened as a file of the install (" + url + ")");
            return;
        }
        const std::string text = FileUtils::getInstance().getStringFromFile(path);
        // Searching backwards from position 0 can only match at the very start, so even a blank
        // line before the doctype counts as a failure.
        if (text.rfind("<!DOCTYPE html>", 0) != 0)
            report("page", path, "is not an HTML page");
        // The search is for the literal attribute text, double quotes included.
        for (const char* language : {"lang=\"ja\"", "lang=\"zh-Hant-HK\""})
            if (text.find(language) == std::string::npos)
                report("page", path, std::string("has no part in ") + language);
    }

    // The alpha of a loaded texture, read once per texture.
    const AlphaImage* alphaOf(floe::Texture2D* texture, std::string& error) {
        // The returned pointer stays good while more textures are added, because a std::map does
        // not move its elements. Failures are not stored: the next frame on the same texture tries
        // again and gets its own error text.
        auto it = mAlpha.find(texture);
        if (it != mAlpha.end())
            return &it->second;
        SDL_Texture* sdl = floe::sdlTextureOf(texture);
        if (!sdl) {
            error = "was not made into an SDL texture";
            return nullptr;
        }
        AlphaImage image{texture->getPixelsWide(), texture->getPixelsHigh(), {}};
        image.alpha = readAlpha(mRenderer, sdl, image.w, image.h, error);
        // For a texture that has pixels, an empty result means that readAlpha failed and has
        // filled in the error.
        if (image.alpha.empty())
            return nullptr;
        return &mAlpha.emplace(texture, std::move(image)).first->second;
    }

    void checkPicture(const std::string& path) {
        floe::Texture2D* texture = floe::TextureCache::getInstance().addImage(path);
        if (!texture) {
            report("png", path, missingOr(path, std::string("does not decode: ") + IMG_GetError()));
            return;
        }
        // Tested before alphaOf, which could not make a render target without a size.
        if (texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) {
            report("png", path, "has no pixels");
            return;
        }
        std::string error;
        const AlphaImage* image = alphaOf(texture, error);
        if (!image)
            report("png", path, error);
        else if (!image->anyVisible(0, 0, image->w, image->h))
            report("png", path, "every pixel is transparent");
    }

    void checkSheet(const std::string& path) {
        std::string error;
        if (!floe::SpriteFrameCache::getInstance().addSpriteFramesWithFile(path, &error))
            report("plist", path, missingOr(path, error));
    }

    // Each frame is looked up with only its own sheet loaded, so a name found in another sheet
    // does not count.
    void checkFrames(const std::string& sheet, const std::vector<std::string>& frames) {
        floe::SpriteFrameCache& cache = floe::SpriteFrameCache::getInstance();
        // Whatever checkSheet or an earlier group loaded is dropped first, so a lookup can succeed
        // only through this sheet.
        cache.removeSpriteFrames();
        std::string error;
        if (!cache.addSpriteFramesWithFile(sheet, &error)) {
            // The manifest lists frames one by one, so each is reported by its own name even
            // though they share one cause.
            for (const std::string& name : frames)
                report("frame", name, "its sheet " + sheet + " does not load");
            return;
        }
        for (const std::string& name : frames) {
            floe::SpriteFrame* frame = cache.getSpriteFrameByName(name);
            if (!frame) {
                report("frame", name, "not in " + sheet);
                continue;
            }
            const AlphaImage* image = alphaOf(frame->getTexture(), error);
            if (!image) {
                report("frame", name, error);
                continue;
            }
            // The edges are passed on as left, top, right and bottom, not as a size: a region at x
            // = 8 that is 8 wide is scanned from 8 up to, but not including, 16.
            const floe::Rect region = frame->getTextureRegion();
            if (!image->anyVisible(int(region.getMinX()), int(region.getMinY()), int(region.getMaxX()),
                                   int(region.getMaxY())))
                report("frame", name, "its rectangle in " + sheet + " is fully transparent");
        }
        cache.removeSpriteFrames();
    }

    // Draws a white sample label on black and looks for its ink in the frame.
    void checkFont(const std::string& path) {
        floe::TextRenderer* text = floe::TextRenderer::current();
        if (!text || !text->canLoadFont(path)) {
            report("font", path, missingOr(path, "cannot be opened as a font"));
            return;
        }
        floe::Label* label = floe::Label::createWithTTF(kSampleText, path, 64);
        if (!label) {
            report("font", path, "makes no label");
            return;
        }
        if (label->getContentSize().width <= 0 || label->getContentSize().height <= 0) {
            report("font", path, "lays the sample text out with no size");
            return;
        }
        // A bare node serves as the root: it is visited directly with the identity transform, so
        // no scene has to run. The RefPtr keeps it, and the label added to it, alive until the
        // check ends.
        floe::RefPtr<floe::Node> root = floe::Node::create();
        label->setTextColor(floe::Color4B(255, 255, 255, 255));
        label->setPosition(floe::Vec2(320, 568));
        root->addChild(label);
        mDrawer.beginFrame(floe::Color4B(0, 0, 0, 255));
        root->visit(mDrawer, floe::AffineTransform::identity());
        mDrawer.endFrame();

        std::string error;
        // Captured only after endFrame, when the label has been drawn.
        SDL_Surface* frame = floe::captureFrame(mRenderer, error);
        if (!frame) {
            report("font", path, error);
            return;
        }
        int inked = 0;
        for (int y = 0; y < frame->h; ++y) {
            // Rows are stepped by pitch because they may be padded beyond three bytes per pixel.
            const auto* row = static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch;
            // Pixel x starts at byte x * 3. White on black has equal channels, so the first one is
            // enough, and the threshold of 128 leaves out faint antialiased edges.
            for (int x = 0; x < frame->w; ++x)
                inked += row[x * 3] > 128 ? 1 : 0;
        }
        SDL_FreeSurface(frame);
        if (inked == 0)
            report("font", path, "the sample label draws nothing");
    }

    void checkSounds(const std::vector<std::string>& sounds) {
        // A list without sounds needs no audio device, so none is opened.
        if (sounds.empty())
            return;
        // Declared before the engine so that, on the early return below, the engine is destroyed
        // first and the queue it posts to outlives it.
        audio_test::MainThreadQueue queue;
        auto engine = std::make_unique<floe::SdlAudioEngine>(queue.poster());
        if (!engine->openDevice()) {
            for (const std::string& path : sounds)
                report("sound", path, "no sound device to decode for");
            return;
        }
        // No value means still pending; true or false is the outcome. The vector gets its full
        // size here and must not be resized, because the callbacks write into it by reference and
        // index.
        std::vector<std::optional<bool>> results(sounds.size());
        // All preloads are started before the wait, so the time limit covers the whole batch, not
        // each sound. The index is captured by value because the loop goes on before a callback
        // runs.
        for (size_t i = 0; i < sounds.size(); ++i)
            engine->preload(sounds[i], [&results, i](bool ok) { results[i] = ok; });
        // Generous: this only guards against a preload that never completes, it times nothing.
        queue.pumpUntil(
            [&] {
                return std::all_of(results.begin(), results.end(),
                                   [](const auto& r) { return r.has_value(); });
            },
            std::chrono::seconds(120));
        for (size_t i = 0; i < sounds.size(); ++i) {
            if (!results[i])
                report("sound", sounds[i], "its preload never completed");
            else if (!*results[i])
                report("sound", sounds[i], missingOr(sounds[i], "does not decode"));
        }
        engine.reset(); // before the queue its completions are posted to
    }

    SDL_Renderer* mRenderer;
    floe::SdlRenderer mDrawer;
    // Keyed by the texture's address, so an entry holds only while that texture stays alive.
    std::map<floe::Texture2D*, AlphaImage> mAlpha;
    std::vector<AssetProblem> mProblems;
};

} // namespace

std::vector<AssetProblem> loadAssets(SDL_Renderer* renderer, const std::string& assetRoot,
                                     const std::vector<ManifestEntry>& entries) {
    FileUtils& files = FileUtils::getInstance();
    // Copied before the switch so that the caller's root can be put back once the Loader is done.
    const std::string previousRoot = files.getAssetRoot();
    files.setAssetRoot(assetRoot);
    std::vector<AssetProblem> problems = Loader(renderer).run(entries);
    files.setAssetRoot(previousRoot);
    return problems;
}

} // namespace asset_test
