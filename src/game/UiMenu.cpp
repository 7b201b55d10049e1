#include "game/UiMenu.h"

#include "data/UserDefaultManager.h"
#include "engine/scene/Node.h"
#include "game/MenuDialog.h"
#include "game/Tutorial1Dialog.h"
#include "game/Tutorial2Dialog.h"

#include <string>

UiMenu::UiMenu(const std::string& label, int stageNo, const Events& events) : _events(events) {
    // A picture of the dialogs that cannot be loaded raises floe::AssetError before anything here
    // is kept.
    _menuDialog = MenuDialog::create(label, stageNo, [this](MenuDialog::eMENU_TYPE type) { onMenu(type); });
    _tutorial1 = Tutorial1Dialog::create([this] { onTutorial1Closed(); });
    _tutorial2 = Tutorial2Dialog::create([this] { onTutorial2Closed(); });
    _node = floe::Node::create();
    _node->retain();
    for (floe::Node* dialog : std::initializer_list<floe::Node*>{_menuDialog, _tutorial1, _tutorial2}) {
        dialog->setVisible(false);
        _node->addChild(dialog);
    }
}

UiMenu::~UiMenu() {
    // The dialogs' buttons call back into this object: they must not outlive it on screen.
    _node->removeFromParent();
    _node->release();
}

void UiMenu::showMenu() {
    _menuDialog->show();
}

void UiMenu::showTutorial1() {
    _tutorial1->show();
}

void UiMenu::showTutorial2(const std::set<StageData::eSQUARE_TYPE>& squares,
                           const std::set<StageData::eBARRICADE_TYPE>& barricades) {
    _tutorial2->setTarget(squares);
    _tutorial2->setTarget(barricades);
    _tutorial2->show();
}

bool UiMenu::isTutorialTargetSquare(StageData::eSQUARE_TYPE type) {
    return type != StageData::GOAL && type != StageData::NORMAL;
}

bool UiMenu::isTutorialTargetBarricade(StageData::eBARRICADE_TYPE type) {
    return type != StageData::EMPTY;
}

void UiMenu::onMenu(int type) {
    switch (type) {
    case MenuDialog::EXIT:
        if (_events.exit)
            _events.exit();
        break;
    case MenuDialog::AGAIN:
        // The menu stays open: the scene is being replaced.
        if (_events.again)
            _events.again();
        break;
    case MenuDialog::TUTORIAL:
        // Above the open menu, with whatever marks are pending (normally none).
        _tutorial2->show();
        break;
    case MenuDialog::CLOSE:
        // Play resumes at once; the shrinking menu keeps the board still until it is gone.
        _menuDialog->hide(nullptr);
        if (_events.closed)
            _events.closed();
        break;
    default:
        break;
    }
}

void UiMenu::onTutorial1Closed() {
    UserDefaultManager::getInstance().setBool(UserDefaultManager::TUTORIAL_DONE, true);
    _tutorial1->hide([this] {
        // The first play goes on with the kinds picture, the rock marked.
        UserDefaultManager::getInstance().setBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN,
                                                  std::to_string(StageData::ROCK), true);
        _tutorial2->setTarget(std::set<StageData::eSQUARE_TYPE>{StageData::ROCK});
        _tutorial2->show();
    });
}

void UiMenu::onTutorial2Closed() {
    _tutorial2->clearTargets();
    _tutorial2->hide(nullptr);
}
