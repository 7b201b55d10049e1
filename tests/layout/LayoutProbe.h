#pragma once
// Reads a screen the way a player meets it: the touch targets that would answer a tap right now,
// and the ink every shown label puts on the screen, in world (design) coordinates. The checks on
// top of it: no two live targets share any area, no two labels' ink touches, a label's ink stays
// inside the picture it is written on, and no picture drawn later hides it.

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "ui/Dialog.h"
#include "ui/FlickLayer.h"
#include "ui/TouchNode.h"
#include "ui/TouchSprite.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace layoutprobe {

inline floe::Rect toWorld(const floe::Node* node, const floe::Rect& local) {
    return node->getNodeToWorldTransform().applyToRect(local);
}

inline bool shownOnScreen(const floe::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

// Overlap of more than a sliver (rounding at shared edges is not an overlap).
inline bool overlaps(const floe::Rect& a, const floe::Rect& b, float slack = 0.5f) {
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return w > slack && h > slack;
}

inline bool contains(const floe::Rect& outer, const floe::Rect& inner, float slack = 0.5f) {
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

inline std::string str(const floe::Rect& r) {
    std::ostringstream out;
    out << "(" << r.getMinX() << ".." << r.getMaxX() << " x " << r.getMinY() << ".." << r.getMaxY() << ")";
    return out.str();
}

// The picture of a sprite, or of the first sprite under a node (a picture button's).
inline std::string pictureOf(const floe::Node* node) {
    if (auto* sprite = dynamic_cast<const floe::Sprite*>(node))
        return sprite->getTexture() ? sprite->getTexture()->getPath() : "(empty sprite)";
    if (auto* panel = dynamic_cast<const floe::Scale9Sprite*>(node))
        return panel->getTexture() ? panel->getTexture()->getPath() : "(empty panel)";
    for (const floe::Node* child : node->getChildren())
        if (auto* sprite = dynamic_cast<const floe::Sprite*>(child))
            return sprite->getTexture() ? sprite->getTexture()->getPath() : "(empty sprite)";
    return "(node)";
}

// Every node under root in drawing order (negative z before the parent, then the parent, then the
// rest), hidden subtrees left out.
inline void inDrawingOrder(floe::Node* node, const std::function<void(floe::Node*)>& visit) {
    if (!node->isVisible())
        return;
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        inDrawingOrder(children[i], visit);
    visit(node);
    for (; i < children.size(); ++i)
        inDrawingOrder(children[i], visit);
}

struct Target {
    std::string name;
    floe::Rect area;
    TouchNode* widget;
};

// The targets a tap reaches now. A visible dialog blocks everything under it, so while one shows only
// its own buttons count. The flick area is a gesture surface the game lays under the whole page on
// purpose (flicking over the stage buttons turns the page), so it is not a target here.
inline std::vector<Target> liveTargets(floe::Node* root,
                                       const std::function<std::string(TouchNode*)>& nameOf) {
    floe::Node* frontDialog = nullptr;
    inDrawingOrder(root, [&](floe::Node* node) {
        if (dynamic_cast<Dialog*>(node))
            frontDialog = node;
    });
    std::vector<Target> targets;
    inDrawingOrder(frontDialog ? frontDialog : root, [&](floe::Node* node) {
        auto* widget = dynamic_cast<TouchNode*>(node);
        if (!widget || widget->_disabled || dynamic_cast<FlickLayer*>(widget))
            return;
        targets.push_back({nameOf(widget), toWorld(widget, widget->getHitRect()), widget});
    });
    return targets;
}

// The ink of each line of a label on its own, in world coordinates: a short second line under a
// long first one leaves room beside it that the label's whole box would not.
inline std::vector<floe::Rect> lineInk(const floe::Label* label) {
    std::vector<floe::Rect> lines;
    floe::TextRenderer* renderer = floe::TextRenderer::current();
    const floe::TextLayout& layout = label->getTextLayout();
    const floe::TextStyle style{label->getFontFile(), label->getFontSize(), label->getTextColor()};
    for (const floe::TextLine& line : layout.lines) {
        floe::TextLayout one = layout;
        one.lines = {line};
        const floe::Rect ink = renderer->inkArea(one, style); // from the box's top-left, y down
        if (ink.size.width <= 0 || ink.size.height <= 0)
            continue;
        const floe::Rect local(ink.origin.x, layout.size.height - ink.origin.y - ink.size.height,
                               ink.size.width, ink.size.height);
        lines.push_back(toWorld(label, local));
    }
    return lines;
}

inline bool inkTouches(const floe::Label* a, const floe::Label* b) {
    for (const floe::Rect& x : lineInk(a))
        for (const floe::Rect& y : lineInk(b))
            if (overlaps(x, y))
                return true;
    return false;
}

struct Ink {
    std::string text;
    floe::Rect area;
    floe::Label* label;
};

inline std::vector<Ink> shownInk(floe::Node* root) {
    std::vector<Ink> inks;
    inDrawingOrder(root, [&](floe::Node* node) {
        auto* label = dynamic_cast<floe::Label*>(node);
        if (!label || label->getString().empty())
            return;
        const floe::Rect ink = label->getInkArea();
        if (ink.size.width > 0 && ink.size.height > 0)
            inks.push_back({label->getString(), toWorld(label, ink), label});
    });
    return inks;
}

// Pairs of live targets sharing area, one line each.
inline std::vector<std::string> targetOverlaps(const std::vector<Target>& targets) {
    std::vector<std::string> found;
    for (size_t i = 0; i < targets.size(); ++i)
        for (size_t j = i + 1; j < targets.size(); ++j)
            if (overlaps(targets[i].area, targets[j].area))
                found.push_back(targets[i].name + " " + str(targets[i].area) + " and " + targets[j].name +
                                " " + str(targets[j].area));
    return found;
}

// Pairs of labels whose ink touches.
inline std::vector<std::string> inkOverlaps(const std::vector<Ink>& inks) {
    std::vector<std::string> found;
    for (size_t i = 0; i < inks.size(); ++i)
        for (size_t j = i + 1; j < inks.size(); ++j)
            if (inkTouches(inks[i].label, inks[j].label))
                found.push_back("\"" + inks[i].text + "\" " + str(inks[i].area) + " and \"" + inks[j].text +
                                "\" " + str(inks[j].area));
    return found;
}

} // namespace layoutprobe
