#pragma once

#include "LayoutOwner.h"
#include "tools/CCDialog.h"

// The recharge rules: a static layout with a close button.
class ChargeRuleDialog : public LayoutOwner<ChargeRuleDialog, CCDialog> {
public:
    static const char* layoutFile() { return "ui_ccb/charge_dialog_rule.ccbi"; }

    ChargeRuleDialog();
    ~ChargeRuleDialog() override;

private:
    void onClickCloseBtn(engine::CCObject* sender);
};
