#include "app/StartupErrorLayer.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "ui/Util.h"

#include <algorithm>

namespace {
// Either font covers the Latin letters; the Chinese one is tried second.
constexpr const char* kFonts[] = {"fonts/KFhimaji.otf", "fonts/GenJyuuGothic-Bold.ttf"};
constexpr float kFontSize = 30;
} // namespace

StartupErrorLayer* StartupErrorLayer::create() {
    auto* layer = new StartupErrorLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

floe::Scene* StartupErrorLayer::createScene() {
    floe::Scene* scene = floe::Scene::create();
    if (StartupErrorLayer* layer = create())
        scene->addChild(layer);
    return scene;
}

bool StartupErrorLayer::init() {
    if (!floe::Layer::init())
        return false;
    const floe::Size visible = Util::getDisplayVisibleSize();
    addChild(floe::LayerColor::create(floe::Color4B(120, 20, 20, 255), visible.width, visible.height));
    for (const char* font : kFonts) {
        _label = floe::Label::createWithTTF(getMessage(), font, kFontSize, floe::Size(visible.width - 60, 0),
                                            floe::TextHAlignment::CENTER);
        if (_label)
            break;
    }
    if (_label) {
        _label->setPosition(Util::getDisplayCenterPos());
        addChild(_label, 1);
    }
    return true;
}

void StartupErrorLayer::addBrokenFile(const std::string& assetPath) {
    if (std::find(_brokenFiles.begin(), _brokenFiles.end(), assetPath) != _brokenFiles.end())
        return;
    _brokenFiles.push_back(assetPath);
    if (_label)
        _label->setString(getMessage());
}

std::string StartupErrorLayer::getMessage() const {
    std::string text = "Corvalisse cannot start.\r\n\r\nMissing or damaged files:\r\n";
    for (const auto& path : _brokenFiles)
        text += path + "\r\n";
    text += "\r\nPlease reinstall the game.";
    return text;
}
