#pragma once
// The hint flow of a play: two replays of the stage's stored solution and the dialog that pages
// through them. Opens the dialog on request and reports back when the player has closed it.

#include "data/StageData.h"

#include <functional>
#include <vector>

namespace floe {
class Node;
}
class HintDialog;
class Simulator;

class Hint {
public:
    struct Events {
        // The dialog was closed; the flag tells that the hint moves were shown.
        std::function<void(bool)> finished;
    };

    // Reads the stage's stored solution from the database.
    Hint(StageData::Stage& stage, std::vector<StageData::StageSquare>& squares,
         std::vector<StageData::StageBarricade>& barricades, const Events& events);
    // Replays the given solution instead (tests and tools without a database).
    Hint(StageData::Stage& stage, std::vector<StageData::StageSquare>& squares,
         std::vector<StageData::StageBarricade>& barricades, std::vector<StageData::StageHint> hints,
         const Events& events);
    virtual ~Hint();
    Hint(const Hint&) = delete;
    Hint& operator=(const Hint&) = delete;

    // The holder of the dialog; the controller puts it on the game layer.
    floe::Node* getNode() const { return _node; }
    HintDialog* getDialog() const { return _hintDialog; }

    void showHint();

private:
    void build(Simulator* first, Simulator* second, int pageCount);
    void onClose();

    floe::Node* _node = nullptr; // retained by this object; keeps the dialog
    Events _events;
    HintDialog* _hintDialog = nullptr;
};
