#pragma once
// The board-kinds tutorial: one picture of every square and barricade kind, with bobbing arrows
// pointing at the kinds it has been asked to mark. The marks add up until the dialog is closed.

#include "data/StageData.h"
#include "ui/Dialog.h"

#include <functional>
#include <set>
#include <vector>

namespace floe {
class Sprite;
}

class Tutorial2Dialog : public Dialog {
public:
    static constexpr int kArrowCount = 7;

    // Null when the dialog cannot be built.
    static Tutorial2Dialog* create(std::function<void()> onClose);

    // Adds kinds to mark (the marks already set stay).
    void setTarget(const std::set<StageData::eSQUARE_TYPE>& squares);
    void setTarget(const std::set<StageData::eBARRICADE_TYPE>& barricades);
    // Forgets every mark.
    void clearTargets();
    // Puts an arrow beside each marked kind, then pops the dialog in.
    void show() override;

    Area getContentAreaNode() override;
    Area getBtnAreaNode() override;

    const std::set<StageData::eSQUARE_TYPE>& getSquareTargets() const { return _squareTargets; }
    const std::set<StageData::eBARRICADE_TYPE>& getBarricadeTargets() const { return _barricadeTargets; }
    const std::vector<floe::Sprite*>& getArrows() const { return _arrows; }

protected:
    Tutorial2Dialog() = default;

private:
    std::set<StageData::eSQUARE_TYPE> _squareTargets;
    std::set<StageData::eBARRICADE_TYPE> _barricadeTargets;
    std::function<void()> _closeEvent;
    std::vector<floe::Sprite*> _arrows; // children of the content node
};
