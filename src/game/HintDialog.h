#pragma once
// The stored solution of a stage, page by page: each page shows a small replay of the board just
// before that page's move, the seal facing the move, the move's direction in words and the page
// number. Arrows page back and forth; the new board slides in while the old one slides out. Odd
// pages are replayed on one simulator and even pages on the other, so the outgoing board stays as
// it was while it slides away.

#include "localize/LocalizeManager.h"
#include "puzzle/GameDefine.h"
#include "ui/Dialog.h"

#include <functional>

namespace floe {
class Node;
}
class Simulator;
class TouchSprite;

class HintDialog : public Dialog {
public:
    // Takes ownership of both simulators (also when it returns null, which it does when the dialog
    // cannot be built). `pageCount` is the number of moves to show.
    static HintDialog* create(Simulator* odd, Simulator* even, int pageCount, std::function<void()> onClose);
    ~HintDialog() override;

    Area getContentAreaNode() override;
    Area getBtnAreaNode() override;

    // The direction label for d; an unknown direction keeps the text it has.
    void makeHintLabel(GameDefine::eDIRECTION d);
    // One page forward or back, unless a slide is running or there is no such page.
    void movePage(bool forward);

    int getPage() const { return _page; }
    int getPageCount() const { return _pageCount; }
    bool isBusy() const { return _busy; }
    floe::Node* getBoardHolder(int index) const { return _boardHolders[index]; }
    TouchSprite* getLeftArrow() const { return _leftArrow; }
    TouchSprite* getRightArrow() const { return _rightArrow; }
    LocalizeManager::LocalizeLabel* getDirectionLabel() const { return _directionLabel; }
    LocalizeManager::LocalizeLabel* getPageLabel() const { return _pageLabel; }

protected:
    HintDialog() = default;

private:
    Simulator* simulatorOf(int page) const;
    void onPageShown();

    Simulator* _oddSimulator = nullptr;
    Simulator* _evenSimulator = nullptr;
    int _pageCount = 0;
    std::function<void()> _closeEvent;
    bool _busy = false;
    floe::Node* _boardHolders[2] = {};
    TouchSprite* _leftArrow = nullptr;
    TouchSprite* _rightArrow = nullptr;
    LocalizeManager::LocalizeLabel* _directionLabel = nullptr;
    LocalizeManager::LocalizeLabel* _pageLabel = nullptr;
    int _page = 1;
};
