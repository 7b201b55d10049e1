#pragma once
// The message block shared by the alert and confirm dialogs: a 36-point message in black flush with
// the top and a 24-point note in dark grey flush with the bottom, 25 points apart.

#include "localize/LocalizeManager.h"
#include "ui/Dialog.h"

#include <string>

struct DialogMessage {
    // The whole block; its node is null when a label cannot be made.
    Dialog::Area area;
    LocalizeManager::LocalizeLabel* msgLabel = nullptr;

    // An empty font means the font of the language in use. Without `alwaysReserveNote` an empty
    // note takes no room.
    static DialogMessage make(const std::string& msg, const std::string& subMsg, const std::string& font,
                              bool alwaysReserveNote);
};
