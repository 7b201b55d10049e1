/*
 * Loads sprite sheets into a table of named frames and looks frames up in it. loadSheet serves
 * both the bool-returning and the throwing entry point: it parses the plist, reads the frames into
 * FrameSpecs, loads the texture and checks the frames against its size. Only then does it change
 * mFrames and mLoadedSheets, so a failed sheet leaves both as they were. Each entry keeps its
 * sheet's path, which is how removing a sheet finds its frames.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/core/AssetError.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/PropertyList.h"
#include "engine/scene/TextureCache.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace floe {

namespace {

// Reads the numbers of "{x,y}" or "{{x,y},{w,h}}"; false unless exactly `count` numbers are found and
// nothing but braces, commas and spaces sits between them.
bool parseNumbers(const std::string& text, size_t count, float* out) {
    // Braces, commas and blanks are merely skipped as separators, so their nesting is not checked;
    // only the count of numbers decides.
    const char* p = text.c_str();
    size_t found = 0;
    while (*p) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
            continue;
        }
        char* end = nullptr;
        float value = std::strtof(p, &end);
        // The count is tested before the write, so a surplus number fails instead of running past
        // `out`. The finite test refuses "inf" and "nan" as well as values too large for a float,
        // such as 1e99.
        if (end == p || found == count || !std::isfinite(value))
            return false;
        out[found++] = value;
        p = end;
    }
    // Too few numbers fail here, with `out` already partly written.
    return found == count;
}

// What the plist says about one frame, kept apart from SpriteFrame because that needs a texture,
// which is loaded only after the frames have been read.
struct FrameSpec {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// Tries the keys in the order given, so the earlier spelling wins when a dict has several.
const PlistValue* findAny(const PlistValue& dict, std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (const PlistValue* value = dict.find(key))
            return value;
    return nullptr;
}

// Leaves `out` untouched when the key is absent or not an <integer> or <real>; numbers written as
// <string> do not count.
bool readNumber(const PlistValue& dict, const char* key, float& out) {
    const PlistValue* value = dict.find(key);
    if (!value || !value->isNumber())
        return false;
    out = float(value->number);
    return true;
}

// Fills `spec` from whichever spelling of the keys the dict uses. Errors are phrased to follow the
// frame's name, as loadSheet joins them: frame "a.png" has no frame rectangle.
bool readFrame(const PlistValue& dict, FrameSpec& spec, std::string& error) {
    if (!dict.isDict()) {
        error = "is not a dict";
        return false;
    }
    float numbers[4];
    // A key that is present but malformed fails the frame; the separate x, y, width and height are
    // tried only when neither key exists.
    if (const PlistValue* rect = findAny(dict, {"frame", "textureRect"})) {
        if (!parseNumbers(rect->text, 4, numbers)) {
            error = "has a malformed frame rectangle \"" + rect->text + "\"";
            return false;
        }
        spec.rect = Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    } else if (readNumber(dict, "x", numbers[0]) && readNumber(dict, "y", numbers[1]) &&
               readNumber(dict, "width", numbers[2]) && readNumber(dict, "height", numbers[3])) {
        spec.rect = Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
    } else {
        error = "has no frame rectangle";
        return false;
    }
    // Written as a negated test so that a NaN size, which strtod can produce for the separate
    // number fields, is refused too.
    if (!(spec.rect.size.width > 0 && spec.rect.size.height > 0)) {
        error = "has an empty frame rectangle";
        return false;
    }

    if (const PlistValue* rotated = findAny(dict, {"rotated", "textureRotated"})) {
        if (rotated->type != PlistValue::Type::Boolean) {
            error = "has a rotated flag that is not <true/> or <false/>";
            return false;
        }
        spec.rotated = rotated->boolean;
    }

    // The default for sheets that give no source size: the frame counts as untrimmed. It is set
    // before the offset is read because the sourceColorRect case below depends on it.
    spec.originalSize = spec.rect.size;
    if (const PlistValue* size = findAny(dict, {"sourceSize", "spriteSourceSize"})) {
        if (!parseNumbers(size->text, 2, numbers)) {
            error = "has a malformed source size \"" + size->text + "\"";
            return false;
        }
        spec.originalSize = Size(numbers[0], numbers[1]);
    } else if (readNumber(dict, "originalWidth", numbers[0]) &&
               readNumber(dict, "originalHeight", numbers[1])) {
        // Only the magnitude is kept, so a negative original size is read like a positive one.
        spec.originalSize = Size(std::fabs(numbers[0]), std::fabs(numbers[1]));
    }

    if (const PlistValue* offset = findAny(dict, {"offset", "spriteOffset"})) {
        if (!parseNumbers(offset->text, 2, numbers)) {
            error = "has a malformed offset \"" + offset->text + "\"";
            return false;
        }
        spec.offset = Vec2(numbers[0], numbers[1]);
    } else if (readNumber(dict, "offsetX", numbers[0]) && readNumber(dict, "offsetY", numbers[1])) {
        spec.offset = Vec2(numbers[0], numbers[1]);
    } else if (const PlistValue* colorRect = dict.find("sourceColorRect")) {
        // Where the trimmed part sat in the original, from its top-left: turn it into a centre offset.
        if (!parseNumbers(colorRect->text, 4, numbers)) {
            error = "has a malformed source colour rectangle \"" + colorRect->text + "\"";
            return false;
        }
        // Example: original 100x80 with rectangle {{10,5},{60,40}} gives x = 10 + 30 - 50 = -10
        // and y = 40 - (5 + 20) = 15. The y terms are the other way round because the rectangle
        // counts downwards and the offset upwards.
        spec.offset = Vec2(numbers[0] + numbers[2] / 2 - spec.originalSize.width / 2,
                           spec.originalSize.height / 2 - (numbers[1] + numbers[3] / 2));
    }
    return true;
}

// Keeps the trailing slash so that a file name can be appended directly: "ui/hero.plist" gives
// "ui/", and a path without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Prefers realTextureFileName, then textureFileName. A name starting with a slash is used as it
// is, others are taken relative to the sheet's folder. Metadata without a usable name falls
// through to the sheet's own name.
std::string texturePathFor(const std::string& plistPath, const PlistValue& root) {
    if (const PlistValue* metadata = root.find("metadata")) {
        const PlistValue* name = metadata->find("realTextureFileName");
        if (!name || name->text.empty())
            name = metadata->find("textureFileName");
        if (name && !name->text.empty())
            return name->text.front() == '/' ? name->text : folderOf(plistPath) + name->text;
    }
    // No metadata: the picture beside the sheet with the same name.
    size_t dot = plistPath.find_last_of('.');
    size_t slash = plistPath.find_last_of('/');
    // A dot before the last slash belongs to a folder, not an extension: "ui/hero.plist" becomes
    // "ui/hero.png", but "v1.2/hero" becomes "v1.2/hero.png".
    std::string stem = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                           ? plistPath
                           : plistPath.substr(0, dot);
    return stem + ".png";
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, std::string* errorOut) {
    std::string error, brokenFile;
    if (loadSheet(plistPath, error, brokenFile))
        return true;
    // Written only on failure, so the caller's string keeps its old content after a success.
    if (errorOut)
        *errorOut = error;
    return false;
}

void SpriteFrameCache::requireSpriteFramesWithFile(const std::string& plistPath) {
    std::string error, brokenFile;
    // brokenFile names the texture when the plist was fine but its picture failed to load,
    // otherwise the plist.
    if (!loadSheet(plistPath, error, brokenFile))
        throw AssetError(brokenFile, error);
}

SpriteFrame* SpriteFrameCache::requireSpriteFrame(const std::string& name) const {
    SpriteFrame* frame = getSpriteFrameByName(name);
    if (!frame)
        throw AssetError(name, "no loaded sprite sheet has this frame");
    return frame;
}

bool SpriteFrameCache::loadSheet(const std::string& plistPath, std::string& error, std::string& brokenFile) {
    // A sheet already loaded is not read again; to pick up a changed file, remove its frames
    // first.
    if (isSpriteFramesWithFileLoaded(plistPath))
        return true;

    brokenFile = plistPath;
    auto fail = [&](const std::string& why) {
        // `why` can be a reference to `error` itself, as after parsePropertyList. The right-hand
        // side is built in full before the assignment, so the text is not lost.
        error = "sprite sheet \"" + plistPath + "\": " + why;
        std::fprintf(stderr, "floe: %s\n", error.c_str());
        return false;
    };

    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(plistPath))
        return fail("file not found");
    std::optional<PlistValue> root = parsePropertyList(files.getStringFromFile(plistPath), error);
    if (!root)
        return fail(error);
    const PlistValue* frames = root->find("frames");
    if (!frames || !frames->isDict())
        return fail("no \"frames\" dict");

    // The frames are read before the texture is requested, so a malformed sheet fails without
    // loading its picture.
    std::vector<FrameSpec> specs(frames->keys.size());
    for (size_t i = 0; i < specs.size(); ++i)
        if (!readFrame(frames->values[i], specs[i], error))
            return fail("frame \"" + frames->keys[i] + "\" " + error);

    const std::string texturePath = texturePathFor(plistPath, *root);
    std::string textureError;
    Texture2D* texture = TextureCache::getInstance().addImage(texturePath, &textureError);
    if (!texture) {
        brokenFile = texturePath;
        return fail("texture \"" + texturePath + "\" cannot be loaded: " + textureError);
    }

    const Rect bounds(0, 0, float(texture->getPixelsWide()), float(texture->getPixelsHigh()));
    // Collects the frames until the last one has passed the check; an early return releases them
    // with the vector.
    std::vector<RefPtr<SpriteFrame>> made;
    for (size_t i = 0; i < specs.size(); ++i) {
        const FrameSpec& spec = specs[i];
        RefPtr<SpriteFrame> frame(
            SpriteFrame::create(texture, spec.rect, spec.rotated, spec.offset, spec.originalSize));
        // The stored region is tested, not the shown rectangle: a rotated 30x50 frame at x 60
        // reaches 110 and is refused in a texture 100 wide, although 60 + 30 would fit.
        Rect region = frame->getTextureRegion();
        if (region.getMinX() < 0 || region.getMinY() < 0 || region.getMaxX() > bounds.getMaxX() ||
            region.getMaxY() > bounds.getMaxY())
            return fail("frame \"" + frames->keys[i] + "\" lies outside its texture \"" + texturePath + "\"");
        made.push_back(frame);
    }

    // A name already in the table is taken over by this sheet, path included. Removing the earlier
    // sheet then leaves the frame alone, and removing this one does not bring the earlier frame
    // back.
    for (size_t i = 0; i < made.size(); ++i)
        mFrames[frames->keys[i]] = Entry{made[i], plistPath};
    mLoadedSheets.insert(plistPath);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plistPath) const {
    return mLoadedSheets.count(plistPath) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // Replaces any frame of that name. The entry gets no sheet path, so it is not tied to a loaded
    // sheet; a null frame is ignored.
    if (frame)
        mFrames[name] = Entry{frame, std::string()};
}

// The pointer is borrowed from the entry's RefPtr; code that needs the frame after the entry is
// removed or replaced must hold its own reference.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = mFrames.find(name);
    return found == mFrames.end() ? nullptr : found->second.frame.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    // Matches on the recorded path, so frames since taken over by another sheet stay. Erasing the
    // path from mLoadedSheets as well lets the sheet be loaded again later.
    std::erase_if(mFrames, [&](const auto& item) { return item.second.sheet == plistPath; });
    mLoadedSheets.erase(plistPath);
}

// Drops frames added by hand too. Both containers must be cleared together, or loadSheet would
// report a sheet as loaded whose frames are gone.
void SpriteFrameCache::removeSpriteFrames() {
    mFrames.clear();
    mLoadedSheets.clear();
}

} // namespace floe
