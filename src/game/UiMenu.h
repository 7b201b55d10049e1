#pragma once
// The dialogs a player can open during a play: the in-game menu, the first-play tutorial and the
// board-kinds tutorial. All three start hidden; each blocks the board while it is up.

#include "data/StageData.h"

#include <functional>
#include <set>
#include <string>

namespace floe {
class Node;
}
class MenuDialog;
class Tutorial1Dialog;
class Tutorial2Dialog;

class UiMenu {
public:
    struct Events {
        std::function<void()> exit;
        std::function<void()> again;
        // The menu was closed (not sent for the tutorials: play goes on under them).
        std::function<void()> closed;
    };

    // `label` is the message key of the section's name.
    UiMenu(const std::string& label, int stageNo, const Events& events);
    virtual ~UiMenu();
    UiMenu(const UiMenu&) = delete;
    UiMenu& operator=(const UiMenu&) = delete;

    // The holder of the three dialogs; the controller puts it on the game layer.
    floe::Node* getNode() const { return _node; }

    void showMenu();
    void showTutorial1();
    // Marks the given kinds as new and shows the kinds picture.
    void showTutorial2(const std::set<StageData::eSQUARE_TYPE>& squares,
                       const std::set<StageData::eBARRICADE_TYPE>& barricades);

    // The kinds the kinds picture explains: every square kind but the apple and plain ice, and both
    // barricade kinds.
    static bool isTutorialTargetSquare(StageData::eSQUARE_TYPE type);
    static bool isTutorialTargetBarricade(StageData::eBARRICADE_TYPE type);

    MenuDialog* getMenuDialog() const { return _menuDialog; }
    Tutorial1Dialog* getTutorial1() const { return _tutorial1; }
    Tutorial2Dialog* getTutorial2() const { return _tutorial2; }

private:
    void onMenu(int type);
    void onTutorial1Closed();
    void onTutorial2Closed();

    floe::Node* _node = nullptr; // retained by this object; keeps the dialogs
    Events _events;
    MenuDialog* _menuDialog = nullptr;
    Tutorial1Dialog* _tutorial1 = nullptr;
    Tutorial2Dialog* _tutorial2 = nullptr;
};
