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
    // The same for a sheet the caller cannot do without: throws AssetError naming the file that
    // failed (the sheet, or the picture it names).
    void requireSpriteFramesWithFile(const std::string& plistPath);
    bool isSpriteFramesWithFileLoaded(const std::string& plistPath) const;
    // Adds or replaces one frame under a name, outside any sheet.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // nullptr when no loaded sheet has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The same for a frame the caller cannot do without: throws AssetError naming the frame.
    SpriteFrame* requireSpriteFrame(const std::string& name) const;

    void removeSpriteFramesFromFile(const std::string& plistPath);
    void removeSpriteFrames();

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    SpriteFrameCache() = default;

    // addSpriteFramesWithFile; `brokenFile` gets the file that failed (the sheet or its picture).
    bool loadSheet(const std::string& plistPath, std::string& error, std::string& brokenFile);

    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sheet; // empty for frames added one by one
    };
    std::unordered_map<std::string, Entry> mFrames;
    std::set<std::string> mLoadedSheets;
};

} // namespace floe
