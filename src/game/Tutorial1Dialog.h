#pragma once
// The first-play tutorial: one picture explaining the game, and a close button.

#include "ui/Dialog.h"

#include <functional>

class Tutorial1Dialog : public Dialog {
public:
    // Null when the dialog cannot be built.
    static Tutorial1Dialog* create(std::function<void()> onClose);

    Area getContentAreaNode() override;
    Area getBtnAreaNode() override;

protected:
    Tutorial1Dialog() = default;

private:
    std::function<void()> _closeEvent;
};
