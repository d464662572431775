#pragma once

#include "RuleTextDialog.h"

// The beauties' rules: the rules dialog of text, its text draggable above the dialog.
class BeautyRuleDialog : public LayoutSubclass<BeautyRuleDialog, RuleTextDialog> {
public:
    // Adds the dialog to the running scene's main layer with the text draggable above it.
    void showDialog();
};
