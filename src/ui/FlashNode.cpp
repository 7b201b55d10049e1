/*
 * Wraps one LWF animation as a child node and forwards playback, events and bitmap swaps to it.
 * init must succeed first: until then _lwfNode is null and the other methods return at once.
 * _eventMap holds the callbacks together with their handler ids, which the handlers use to find
 * their callback and the destructor uses to unregister them.
 */
#include "ui/FlashNode.h"

#include "lwf/LWFNode.h"

FlashNode::~FlashNode() {
    if (!_lwfNode)
        return;
    // The animation node may outlive this one (someone else may hold it); its handlers must not
    // call back into a destroyed node.
    for (const auto& [name, infos] : _eventMap)
        for (const EventInfo& info : infos)
            _lwfNode->lwf()->RemoveEventHandler(name, info.handlerId);
}

bool FlashNode::init(const std::string& path, int width, int height, std::string* error) {
    if (!floe::Node::init())
        return false;
    _lwfNode = floe::lwf::LWFNode::create(path, nullptr, nullptr, error);
    if (!_lwfNode)
        return false;
    _lwfNode->lwf()->FitForHeight(static_cast<float>(width), static_cast<float>(height));
    _lwfNode->syncSprites();
    addChild(_lwfNode);
    return true;
}

void FlashNode::playFlash() {
    if (_lwfNode)
        _lwfNode->lwf()->PlayMovie("_root");
}

void FlashNode::stopFlash() {
    if (_lwfNode)
        _lwfNode->lwf()->StopMovie("_root");
}

void FlashNode::addEvent(const std::string& name, std::function<void()> callback) {
    if (!_lwfNode)
        return;
    auto found = _eventMap.find(name);
    // The place push_back below will give the new entry: 0 for the first callback of a name, 1 for
    // the second. The handler keeps this index, so entries must not be removed or reordered while
    // it is registered.
    const size_t index = found == _eventMap.end() ? 0 : found->second.size();
    const int id =
        _lwfNode->lwf()->AddEventHandler(name, [this, name, index](floe::lwf::Movie*, floe::lwf::Button*) {
            // Copied out first: the callback may add further events to this map.
            std::function<void()> callback = _eventMap.at(name).at(index).callback;
            callback();
        });
    _eventMap[name].push_back(EventInfo{id, std::move(callback)});
}

void FlashNode::changeImage(const std::string& textureName, const std::string& imageName) {
    if (!_lwfNode)
        return;
    // Swapping "a" for "b" overwrites the string "a.png" with "b.png". The lookup key stays
    // "a.png", so a later swap still uses the texture's own name, not the bitmap's.
    floe::lwf::Data& data = _lwfNode->lwf()->GetData();
    for (const floe::lwf::Texture& texture : data.textures) {
        if (texture.filename != textureName)
            continue;
        auto entry = data.stringMap.find(textureName + ".png");
        if (entry != data.stringMap.end())
            data.strings[entry->second] = imageName + ".png";
        return;
    }
}
