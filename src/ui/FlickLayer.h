#pragma once
// A touch rectangle that reports flicks: every move of its touch that has gone 50 points or more from
// where it began reports a direction, vertical first. Repeats while the finger keeps moving are the
// owner's to ignore.

#include "ui/TouchLayer.h"

#include <functional>

class FlickLayer : public TouchLayer {
public:
    // The way the finger moved (y grows upward).
    enum eFLICK_DIRECTION {
        UP = 0,
        DOWN = 1,
        RIGHT = 2,
        LEFT = 3,
    };
    using FlickEvent = std::function<void(eFLICK_DIRECTION)>;

    static FlickLayer* create(const floe::Size& size, const floe::Vec2& anchor, bool swallow);

    using TouchLayer::init;
    bool init(const floe::Size& size, const floe::Vec2& anchor, bool swallow) override;

    void addFlickEvent(FlickEvent event);

protected:
    FlickLayer() = default;

    FlickEvent _flickEvent;

private:
    void detectFlick(floe::Touch* touch);
};
