#pragma once

#include "tools/CCDialog.h"

// The recharge rules: a static layout with a close button.
class ChargeRuleDialog : public CCDialog {
public:
    static const char* layoutFile() { return "ui_ccb/charge_dialog_rule.ccbi"; }

    static ChargeRuleDialog* createWithCCBI(const char* file);
    ~ChargeRuleDialog() override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

private:
    ChargeRuleDialog() = default;
    void onClickCloseBtn(engine::CCObject* sender);
};
