#pragma once
// Sprite-sheet frames by name. Sheets are XML property lists: a `frames` dict of frame name ->
// {frame, offset, rotated, sourceColorRect, sourceSize} (or the older x/y/width/height and the
// textureRect/textureRotated/spriteOffset/spriteSourceSize spellings) and a `metadata` dict naming
// the texture beside the sheet. Main thread only.

#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

#include <set>
#include <string>
#include <unordered_map>

namespace floe {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    // Loads every frame of a sheet (an asset path). A sheet already loaded is not read again. On any
    // fault (missing or malformed file, a bad frame, a texture that cannot be loaded) nothing is
    // added, one line goes to stderr, and `error` (when given) says what went wrong.
    bool addSpriteFramesWithFile(const std::string& plistPath, std::string* error = nullptr);
    bool isSpriteFramesWithFileLoaded(const std::string& plistPath) const;
    // Adds or replaces one frame under a name, outside any sheet.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // nullptr when no loaded sheet has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFramesFromFile(const std::string& plistPath);
    void removeSpriteFrames();

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    SpriteFrameCache() = default;

    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sheet; // empty for frames added one by one
    };
    std::unordered_map<std::string, Entry> mFrames;
    std::set<std::string> mLoadedSheets;
};

} // namespace floe
