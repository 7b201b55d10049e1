#pragma once
// The one notice at the title after the game database was found damaged and rebuilt: what was
// repaired, whether the player's progress was kept, and where the damaged file was kept. In the
// player's language with an English line below, on the frame of the game's dialogs; a tap closes
// it. It stands above the title's "tap to start" label, at any window shape.

#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace floe {
class Label;
class LayerColor;
class Scale9Sprite;
} // namespace floe

class RepairNotice : public floe::Layer {
public:
    // nullptr when it cannot be made; when a file of the install it needs is broken, the error
    // screen naming that file is up instead.
    // lostTables: the player's tables the damaged file did not give up (said when progress was kept).
    static RepairNotice* create(bool progressKept, const std::string& asidePath,
                                const std::vector<std::string>& lostTables = {});

    bool initWith(bool progressKept, const std::string& asidePath,
                  const std::vector<std::string>& lostTables);
    // Stays above the tap label and in the middle of the window as it changes shape.
    void onVisibleSizeChanged() override;

    // Every text of the notice.
    std::string getMessage() const { return _message; }
    // The frame's box on the screen (the notice itself stands at the origin).
    floe::Rect getFrameBox() const;
    floe::Node* getFrame() const;
    floe::Label* getMessageLabel() const { return _local; }
    floe::Label* getEnglishLabel() const { return _english; }

private:
    RepairNotice() = default;
    void layout();

    std::string _message;
    floe::LayerColor* _shade = nullptr;
    floe::Node* _body = nullptr; // the frame and its texts, centred on its origin
    floe::Scale9Sprite* _frame = nullptr;
    floe::Label* _local = nullptr;
    floe::Label* _english = nullptr;
};
