#pragma once
// Pieces both result effects are built from: the result animation in the player's language, the
// faint white mask over the board and the result buttons.

#include <functional>
#include <string>

class FlashNode;
class Mask;
class TouchSprite;

namespace EffectParts {

// The animation of `folder` ("flash/game_clear" for instance): Hong Kong Chinese plays the folder
// as it is, every other language its "_jp" twin. Fitted to the design screen and stopped. Throws
// floe::AssetError naming the animation when it or one of its bitmaps cannot be loaded.
FlashNode* makeFlash(const std::string& folder, const std::string& file);

// White at alpha 50, over the board's middle; hidden until the effect starts.
Mask* makeMask();

// The language's variant of `picture`, at (x, 398), hidden; a click runs `action` when it is set.
TouchSprite* makeButton(const std::string& picture, float x, std::function<void()> action);

// The height of the result buttons' row.
constexpr float kButtonY = 398.0f;

} // namespace EffectParts
