/*
 * Builds the message from path and reason before both strings move into the members.
 */
#include "engine/core/AssetError.h"

#include <utility>

namespace floe {

AssetError::AssetError(std::string assetPath, std::string reason)
    : std::runtime_error("cannot load \"" + assetPath + "\": " + reason), mPath(std::move(assetPath)),
      mReason(std::move(reason)) {}

} // namespace floe
