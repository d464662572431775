#pragma once

#include "LayoutFactory.h"
#include "tools/CCDialog.h"

// The recharge rules: a static layout with a close button.
class ChargeRuleDialog : public CCDialog {
public:
    static const char* layoutFile() { return "ui_ccb/charge_dialog_rule.ccbi"; }

    static ChargeRuleDialog* createWithCCBI(const char* file) { return LayoutFactory::create<ChargeRuleDialog>(file); }
    ~ChargeRuleDialog() override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

private:
    friend class LayoutFactory;
    ChargeRuleDialog() = default;
    void onClickCloseBtn(engine::CCObject* sender);
};
