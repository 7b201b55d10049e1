// The sprite-sheet reader as the game calls it: the sheet is a file among the assets, its texture a
// real picture beside it, and a refused sheet leaves the cache as it was.

#include "FuzzScratch.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchAssets scratch;
    static const bool ready = [] {
        floe::installNullBackend();
        scratch.copy(std::string(CORVALISSE_SOURCE_DIR) + "/tests/runtime/engine/fixtures/draw/sheet.png",
                     "sheet.png");
        return true;
    }();
    (void)ready;
    scratch.write("sheet.plist", reinterpret_cast<const char*>(data), size);
    floe::SpriteFrameCache& cache = floe::SpriteFrameCache::getInstance();
    std::string error;
    cache.addSpriteFramesWithFile("sheet.plist", &error);
    cache.removeSpriteFramesFromFile("sheet.plist");
    floe::TextureCache::getInstance().removeAll();
    // What the engine does after every frame: frames made and dropped are released here.
    floe::AutoreleasePool::getInstance().clear();
    return 0;
}
