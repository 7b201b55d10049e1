#include "game/Hint.h"

#include "engine/scene/Node.h"
#include "game/HintDialog.h"
#include "puzzle/Simulator.h"

Hint::Hint(StageData::Stage& stage, std::vector<StageData::StageSquare>& squares,
           std::vector<StageData::StageBarricade>& barricades, const Events& events)
    : _events(events) {
    auto* first = new Simulator(stage, squares, barricades);
    auto* second = new Simulator(stage, squares, barricades);
    build(first, second, stage.perfectCount);
}

Hint::Hint(StageData::Stage& stage, std::vector<StageData::StageSquare>& squares,
           std::vector<StageData::StageBarricade>& barricades, std::vector<StageData::StageHint> hints,
           const Events& events)
    : _events(events) {
    auto* first = new Simulator(stage, squares, barricades, hints);
    auto* second = new Simulator(stage, squares, barricades, std::move(hints));
    build(first, second, stage.perfectCount);
}

void Hint::build(Simulator* first, Simulator* second, int pageCount) {
    _node = floe::Node::create();
    _node->retain();
    // The dialog owns both replays from here on, also when it cannot be built.
    _hintDialog = HintDialog::create(first, second, pageCount, [this] { onClose(); });
    if (!_hintDialog) {
        _node->release();
        throw 1; // its pictures and texts ship with the game
    }
    _hintDialog->setVisible(false);
    _node->addChild(_hintDialog);
}

Hint::~Hint() {
    // The dialog's buttons call back into this object: they must not outlive it on screen.
    _node->removeFromParent();
    _node->release();
}

void Hint::showHint() {
    _hintDialog->show();
}

void Hint::onClose() {
    // One close is one report: the shrinking dialog takes no further taps on its close button.
    _hintDialog->hide(nullptr);
    if (_events.finished)
        _events.finished(true);
}
