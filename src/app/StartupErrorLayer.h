#pragma once
// What the player sees when the game cannot go on: files of the install missing or broken, data
// scripts that fail, a database or a data folder that cannot be written. A plain dark-red screen
// that says so in the player's language, names the cause and the file, with a short English line
// below for a desktop user; the same goes to stderr. The texts are the game's own (SystemTexts):
// they cannot come from the message catalogue, which may be the broken thing.
//
// The text is drawn in the language's font; when that font itself cannot be loaded, in the other
// font with the English text only.

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "localize/SystemTexts.h"

#include <string>
#include <vector>

namespace floe {
class LayerColor;
class Scene;
} // namespace floe

class StartupErrorLayer : public floe::Layer {
public:
    static StartupErrorLayer* create();
    // A new scene holding a new error layer; the layer is its only child.
    static floe::Scene* createScene();
    // A new error scene put on screen at once (run as the first scene, or replacing the running
    // one without a transition); its layer.
    static StartupErrorLayer* show();

    bool init() override;
    // Fills the window and breaks the texts for its width again as it changes shape.
    void onVisibleSizeChanged() override;

    // Adds a file to the list shown (a file already listed is not repeated). Unless a cause was
    // set, the cause is "files of the install missing or damaged".
    void addBrokenFile(const std::string& assetPath);
    // The cause, the file it concerns and what exactly is wrong (English, shown below).
    void setProblem(SystemTexts::eCAUSE cause, const std::string& file, const std::string& detail);

    const std::vector<std::string>& getBrokenFiles() const { return _brokenFiles; }
    SystemTexts::eCAUSE getCause() const { return _cause; }
    // The whole text on screen (both labels).
    std::string getMessage() const;
    // The text in the player's language (or English when its font is broken), with the files;
    // nullptr when no bundled font could be loaded (the red screen still shows something is wrong).
    floe::Label* getMessageLabel() const { return _label; }
    // The English line below; nullptr when the main label already is English.
    floe::Label* getEnglishLabel() const { return _englishLabel; }
    const std::string& getFontPath() const { return _font; }
    floe::LayerColor* getBackground() const { return _background; }

protected:
    StartupErrorLayer() = default;

private:
    std::string localText() const;
    std::string englishText() const;
    void refresh();

    SystemTexts::eCAUSE _cause = SystemTexts::BROKEN_FILES;
    std::string _detail;
    std::vector<std::string> _brokenFiles;
    LocalizeManager::eTYPE _language = LocalizeManager::CHINESE_HK;
    bool _englishOnly = false; // the language's font is broken
    std::string _font;
    floe::LayerColor* _background = nullptr;
    floe::Label* _label = nullptr;
    floe::Label* _englishLabel = nullptr;
};
