#include "game/Hint.h"

#include "engine/scene/Node.h"
#include "game/HintDialog.h"
#include "puzzle/Simulator.h"

#include <memory>

Hint::Hint(StageData::Stage& stage, std::vector<StageData::StageSquare>& squares,
           std::vector<StageData::StageBarricade>& barricades, const Events& events)
    : _events(events) {
    // Each replay builds a board; one that cannot (a picture of the install is broken) takes
    // nothing with it.
    auto first = std::make_unique<Simulator>(stage, squares, barricades);
    auto second = std::make_unique<Simulator>(stage, squares, barricades);
    build(first.release(), second.release(), stage.perfectCount);
}

Hint::Hint(StageData::Stage& stage, std::vector<StageData::StageSquare>& squares,
           std::vector<StageData::StageBarricade>& barricades, std::vector<StageData::StageHint> hints,
           const Events& events)
    : _events(events) {
    auto first = std::make_unique<Simulator>(stage, squares, barricades, hints);
    auto second = std::make_unique<Simulator>(stage, squares, barricades, std::move(hints));
    build(first.release(), second.release(), stage.perfectCount);
}

void Hint::build(Simulator* first, Simulator* second, int pageCount) {
    // The dialog owns both replays from here on, also when it cannot be built: a picture of it that
    // cannot be loaded raises floe::AssetError before anything here is kept.
    _hintDialog = HintDialog::create(first, second, pageCount, [this] { onClose(); });
    _node = floe::Node::create();
    _node->retain();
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
