/*
 * Turns an asset path into parsed animation data and accepts it only when the bitmap of each
 * texture loads too. Failures come back as a null result with a message that starts with the asset
 * path.
 */
#include "lwf/Loader.h"

#include "engine/core/FileUtils.h"
#include "engine/scene/TextureCache.h"

namespace floe::lwf {

std::string bitmapPathBeside(const std::string& animationPath, const std::string& bitmapFile) {
    const size_t slash = animationPath.find_last_of('/');
    // Keeps the slash: "ui/a.lwf" with "seal.png" gives "ui/seal.png". A path without a slash
    // gives the bare file name.
    return slash == std::string::npos ? bitmapFile : animationPath.substr(0, slash + 1) + bitmapFile;
}

std::unique_ptr<Data> loadData(const std::string& assetPath, const TextureNameHandler& textureNames,
                               std::string& error) {
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(assetPath)) {
        error = assetPath + ": file not found";
        return nullptr;
    }
    const std::string text = files.getStringFromFile(assetPath);
    std::string problem;
    std::unique_ptr<Data> data = parseData(text, problem);
    if (!data) {
        error = assetPath + ": " + problem;
        return nullptr;
    }
    // A missing bitmap is found now rather than as a blank hole in the middle of playback.
    for (const Texture& texture : data->textures) {
        const std::string& file = data->strings[texture.bitmapStringId];
        // Must choose the path the way LWFNode::pathOf does, or the check would cover a different
        // file from the one drawn.
        const std::string path = textureNames ? textureNames(file) : bitmapPathBeside(assetPath, file);
        if (!files.isFileExist(path) || !TextureCache::getInstance().addImage(path)) {
            error = assetPath + ": bitmap of texture \"" + texture.filename + "\" cannot be loaded (" + path +
                    ")";
            return nullptr;
        }
    }
    return data;
}

} // namespace floe::lwf
