#pragma once
// A node that plays one flash animation (the stage clear and stage fail effects): start and stop
// it, run callbacks on the animation's named events, and swap the bitmap behind one texture.

#include "engine/scene/Node.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace floe::lwf {
class LWFNode;
}

class FlashNode : public floe::Node {
public:
    struct EventInfo {
        int handlerId;
        std::function<void()> callback;
    };

    FlashNode() = default;
    // Unregisters every event handler this node added.
    ~FlashNode() override;

    // Loads the animation and fits it to `height`, centred across `width`. false (the node stays
    // empty and the calls below do nothing) when the file or one of its bitmaps cannot be loaded;
    // the reason is on stderr and, when `error` is given, in it.
    bool init(const std::string& path, int width, int height, std::string* error = nullptr);

    void playFlash();
    void stopFlash();
    // Runs `callback` each time the animation reaches the event `name`; several callbacks for one
    // name all run, in the order added. An empty callback throws std::bad_function_call when the
    // event fires.
    void addEvent(const std::string& name, std::function<void()> callback);
    // Makes the texture `textureName` draw the bitmap `imageName`.png; nothing changes when the
    // animation has no such texture.
    void changeImage(const std::string& textureName, const std::string& imageName);

    floe::lwf::LWFNode* getLwfNode() const { return _lwfNode; }

private:
    using floe::Node::init;

    floe::lwf::LWFNode* _lwfNode = nullptr; // a child of this node once loaded
    std::map<std::string, std::vector<EventInfo>> _eventMap;
};
