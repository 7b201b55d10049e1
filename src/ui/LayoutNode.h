#pragma once
// A plain node that places things by the visible size: its function runs once when asked and again
// whenever the visible size changes (a resized window, fullscreen), so what it places looks as if it
// had been made at the new size. The function places from the current size; it may run many times.

#include "engine/scene/Node.h"

#include <functional>

class LayoutNode : public floe::Node {
public:
    static LayoutNode* create(std::function<void(LayoutNode*)> place = {});

    // Replaces the function and runs it now.
    void setPlacement(std::function<void(LayoutNode*)> place);
    void onVisibleSizeChanged() override;

protected:
    LayoutNode() = default;

private:
    std::function<void(LayoutNode*)> _place;
};
