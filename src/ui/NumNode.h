#pragma once
// A number drawn with one picture per digit ("<prefix>0.png" ... "<prefix>9.png"): stage numbers on
// the stage buttons, the counters of the puzzle HUD.

#include "engine/scene/Node.h"

#include <string>

class NumNode : public floe::Node {
public:
    NumNode() = default;
    // format = prefix + "%d.png"; draws `value`. Created by construction plus init (no factory).
    bool init(const std::string& prefix, int value, int spacing);
    // Redraws the number. Values are expected to be non-negative.
    void updateNum(int value);

private:
    using floe::Node::init;
    std::string format;
    int spacing = 0; // extra gap between digits in points; negative overlaps the pictures
};
