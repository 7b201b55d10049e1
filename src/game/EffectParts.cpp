/*
 * Makes the pieces that the clear and fail effects add to their nodes and switch on later: a
 * stopped animation chosen by language, a hidden mask and hidden picture buttons.
 */
#include "game/EffectParts.h"

#include "engine/base/Color.h"
#include "engine/core/AssetError.h"
#include "localize/LocalizeManager.h"
#include "ui/FlashNode.h"
#include "ui/Mask.h"
#include "ui/TouchSprite.h"

namespace EffectParts {

FlashNode* makeFlash(const std::string& folder, const std::string& file) {
    // The Chinese animations are the plain folders; the other languages have their own suffix.
    const auto language = LocalizeManager::getInstance().getLocalizeType();
    const char* suffix = language == LocalizeManager::CHINESE_HK ? ""
                         : language == LocalizeManager::ENGLISH  ? "_en"
                                                                 : "_jp";
    // In English, "flash/game_clear" and "game_clear.lwf" give
    // "flash/game_clear_en/game_clear.lwf"; a language that is neither Hong Kong Chinese nor
    // English takes "_jp".
    const std::string path = folder + suffix + "/" + file;
    auto* flash = new FlashNode();
    // Handed to the auto-release pool before init(), so the throw below does not leak the node.
    flash->autorelease();
    std::string error;
    // The animations and their bitmaps ship with the game like every other picture.
    if (!flash->init(path, 640, 1136, &error))
        throw floe::AssetError(path, error);
    flash->stopFlash();
    return flash;
}

Mask* makeMask() {
    Mask* mask = Mask::create(floe::Color4B(255, 255, 255, 50));
    mask->setPosition(320, 568);
    mask->setVisible(false);
    return mask;
}

TouchSprite* makeButton(const std::string& picture, float x, std::function<void()> action) {
    TouchSprite* button = TouchSprite::create(
        LocalizeManager::getInstance().makeImageFileName(picture, LocalizeManager::UNDECIDED), "");
    button->setPosition(x, kButtonY);
    button->setVisible(false);
    button->addClickEvent([action = std::move(action)](TouchNode*) {
        // An empty std::function would throw when called, so a button without an action ignores
        // its click.
        if (action)
            action();
    });
    return button;
}

} // namespace EffectParts
