#pragma once
// What the player sees when the game cannot start because files of the install are missing or
// broken: a plain screen that says so and lists them, instead of a black window that waits for
// ever. The texts are in English and drawn in a bundled font; they cannot come from the message
// catalogue, which is not there yet at this point of the start-up.

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace floe {
class Scene;
}

class StartupErrorLayer : public floe::Layer {
public:
    static StartupErrorLayer* create();
    // A new scene holding a new error layer; the layer is its only child.
    static floe::Scene* createScene();

    bool init() override;

    // Adds a file to the list shown (a file already listed is not repeated).
    void addBrokenFile(const std::string& assetPath);
    const std::vector<std::string>& getBrokenFiles() const { return _brokenFiles; }
    // The whole text on screen.
    std::string getMessage() const;
    // nullptr when no bundled font could be loaded (the red screen still shows something is wrong).
    floe::Label* getMessageLabel() const { return _label; }

protected:
    StartupErrorLayer() = default;

    std::vector<std::string> _brokenFiles;
    floe::Label* _label = nullptr;
};
