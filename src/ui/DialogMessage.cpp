/*
 * Builds a message label and a smaller note label, stacks them under one node centred on its
 * origin, and returns that node with the size of the block. Both labels are made before anything
 * is laid out, so a failed label leaves the area with its default null node, which Dialog::init
 * rejects when it is the content area.
 */
#include "ui/DialogMessage.h"

#include <algorithm>

namespace {
constexpr int kMsgSize = 36;
constexpr int kNoteSize = 24;
constexpr float kNoteGap = 25.0f;

LocalizeManager::LocalizeLabel* makeCentredLabel(const std::string& text, int size, const std::string& font,
                                                 const floe::Color4B& color) {
    auto* label = LocalizeManager::getInstance().makeLabel(text, size, font);
    if (!label)
        return nullptr;
    label->setAnchorPoint(floe::Vec2(0.5f, 0.5f));
    label->setHorizontalAlignment(floe::TextHAlignment::CENTER);
    label->setTextColor(color);
    return label;
}
} // namespace

DialogMessage DialogMessage::make(const std::string& msg, const std::string& subMsg, const std::string& font,
                                  bool alwaysReserveNote) {
    DialogMessage result;
    auto* msgLabel = makeCentredLabel(msg, kMsgSize, font, floe::Color4B(0, 0, 0, 255));
    auto* noteLabel = makeCentredLabel(subMsg, kNoteSize, font, floe::Color4B(51, 51, 51, 255));
    if (!msgLabel || !noteLabel)
        return result;

    const floe::Size msgSize = msgLabel->getBoundingBox().size;
    const floe::Size noteSize = noteLabel->getBoundingBox().size;
    const float width = std::max(msgSize.width, noteSize.width);
    float height = msgSize.height;
    if (alwaysReserveNote || !subMsg.empty())
        height += noteSize.height + kNoteGap;

    // Positions are label centres, measured from the middle of the block. With a message 80 high
    // and a note 30 high the block is 135 high: the message sits at 27.5 and the note at -52.5,
    // which leaves the gap of 25.
    msgLabel->setPosition(0, height / 2 - msgSize.height / 2);
    noteLabel->setPosition(0, noteSize.height / 2 - height / 2);
    floe::Node* node = floe::Node::create();
    node->addChild(msgLabel);
    node->addChild(noteLabel);
    result.area = {node, floe::Size(width, height)};
    result.msgLabel = msgLabel;
    return result;
}
