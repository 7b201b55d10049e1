/*
 * Draws a number as a row of digit sprites, rebuilt from scratch on each update. init must run
 * first, since it stores the file name pattern and the spacing that updateNum reads.
 */
#include "ui/NumNode.h"

#include "engine/scene/Sprite.h"

#include <cstdio>
#include <vector>

bool NumNode::init(const std::string& prefix, int value, int spacing_) {
    if (!floe::Node::init())
        return false;
    format = prefix + "%d.png";
    spacing = spacing_;
    updateNum(value);
    return true;
}

void NumNode::updateNum(int value) {
    removeAllChildren();

    // Digits from the ones digit upward; 0 gives the single digit 0.
    std::vector<int> digits;
    int rest = value;
    while (true) {
        digits.push_back(rest % 10);
        bool more = rest > 9;
        rest /= 10;
        if (!more)
            break;
    }

    std::vector<floe::Sprite*> sprites;
    for (int digit : digits) {
        char path[512];
        std::snprintf(path, sizeof path, format.c_str(), digit);
        sprites.push_back(floe::Sprite::create(path)); // a missing digit raises floe::AssetError
    }

    const int width = static_cast<int>(sprites.front()->getContentSize().width);
    const int count = static_cast<int>(sprites.size());
    // The ones digit goes rightmost and the rest step left from it. Three digits 40 wide with
    // spacing 0 land at 40, 0 and -40. The first sprite's width is used for the whole row.
    float x = static_cast<float>((count - 1) * (spacing + width / 2));
    for (floe::Sprite* sprite : sprites) {
        sprite->setPosition(x, 0.0f);
        addChild(sprite);
        x -= static_cast<float>(width + spacing);
    }
}
