#pragma once

#include "tools/CCDialog.h"

// The base of the clan's modal dialogs: shown in the running scene as every other dialog is, and
// closed by their close buttons.
class SeptBaseDialog : public CCDialog {
public:
    // Shows the dialog as every dialog is shown (CCDialog::show): over the page, its main menu and
    // every dialog opened before it.
    void showDialog();

protected:
    // Removes the dialog from its parent; the clan dialogs' close buttons and their sent requests.
    void onClickCloseBtn(engine::CCObject* sender);
};
