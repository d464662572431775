#pragma once

#include "RulePictureDialog.h"

// The guard goddess's rules: the plain rules dialog with her rules picture.
class GuardGodnessRuleDialog : public LayoutSubclass<GuardGodnessRuleDialog, RulePictureDialog> {
public:
    static const char* guardGodnessLayout() { return "ui_ccb/guard_godness_rule_dialog.ccbi"; }

    // Loads the guard goddess's rules picture and adds the dialog over the running scene.
    void showGuardGodnessRules();
};
