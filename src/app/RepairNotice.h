#pragma once
// The one notice at the title after the game database was found damaged and rebuilt: what was
// repaired, whether the player's progress was kept, and where the damaged file was kept. In the
// player's language with an English line below; a tap closes it.

#include "engine/scene/Layer.h"

#include <string>

namespace floe {
class Label;
}

class RepairNotice : public floe::Layer {
public:
    static RepairNotice* create(bool progressKept, const std::string& asidePath);

    bool initWith(bool progressKept, const std::string& asidePath);
    // Every text of the notice.
    std::string getMessage() const { return _message; }

private:
    RepairNotice() = default;
    std::string _message;
};
