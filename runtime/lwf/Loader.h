#pragma once
// Reads an animation file from the assets and checks that every bitmap it names is there.

#include "lwf/Data.h"

#include <functional>
#include <memory>
#include <string>

namespace floe::lwf {

// Turns a bitmap file name from the string table ("seal.png") into the asset path to load.
using TextureNameHandler = std::function<std::string(const std::string& bitmapFile)>;

// The default: the bitmap lies beside the animation file.
std::string bitmapPathBeside(const std::string& animationPath, const std::string& bitmapFile);

// Loads and validates the file at an asset path. nullptr with `error` (naming the file) when the
// file is missing, malformed, or one of its textures has no loadable bitmap.
std::unique_ptr<Data> loadData(const std::string& assetPath, const TextureNameHandler& textureNames,
                               std::string& error);

} // namespace floe::lwf
