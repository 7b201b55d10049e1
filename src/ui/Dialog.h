#pragma once
// The frame every modal pop-up shares: a dimmed screen, a stretchable panel with a content area and a
// row of buttons under it, popping in on show and shrinking away on hide. While visible the dialog
// swallows every touch meant for what lies under it; its own buttons still get theirs.
//
// A subclass supplies its two areas; the panel grows for content taller than its stretchable band,
// and a panel taller than 961 points rests scaled down to that height.

#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"

#include <functional>
#include <utility>

class Dialog : public floe::Node {
public:
    // A node and its size (width, height).
    using Area = std::pair<floe::Node*, floe::Size>;

    // Lays the dialog out around the display centre; false when an area cannot be made.
    bool init() override;
    // The dim covers the whole screen and the panel stays in its middle at any window shape.
    void onVisibleSizeChanged() override;

    // Makes the dialog visible and pops its panel in.
    virtual void show();
    // Shrinks the panel away, then hides the dialog and runs `done` (when set). The dialog stays in
    // the scene; owners that want it gone remove it in `done`. Its buttons take no taps while it
    // shrinks: a late click would act on whatever the owner shows next.
    void hide(std::function<void()> done);

    virtual Area getContentAreaNode() = 0;
    virtual Area getBtnAreaNode() = 0;

    // The scale the panel rests at once shown.
    float getRestingScale() const { return _scale; }
    // Holds the panel and the two areas; show and hide scale it.
    floe::Node* getBody() const { return _body; }

protected:
    Dialog() = default;

    floe::Node* _body = nullptr;
    std::function<void()> _hideEvent;
    float _scale = 1.0f;
    floe::LayerColor* _dim = nullptr;

private:
    void finishHide();
    void unblockButtons();

    floe::Node* _hideBlocker = nullptr; // a child while the panel shrinks
};
