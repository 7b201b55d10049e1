#pragma once
// The two standard button rows of the dialogs: a lone close button, and no / yes side by side.

#include "localize/LocalizeManager.h"
#include "ui/Dialog.h"

#include <functional>

class DialogUtil {
public:
    // The close button (at the origin) and its size; its click runs `close` when set. Type 0 means
    // the picture of the language in use.
    static Dialog::Area getOnlyCloseBtnArea(std::function<void()> close, LocalizeManager::eTYPE type);
    // A node with the no button at (-110, 0) and the yes button at (110, 0), and the size of the row.
    static Dialog::Area getOnlyYesNoBtnArea(std::function<void()> yes, std::function<void()> no,
                                            LocalizeManager::eTYPE type);
};
