#include "ChargeRuleDialog.h"

#include <cstring>

#include "tools/CCCustomUtils.h"

using namespace engine;

ChargeRuleDialog* ChargeRuleDialog::createWithCCBI(const char* file) {
    ChargeRuleDialog* dialog = new ChargeRuleDialog;
    if (!dialog->initWithCCBI(file) || !dialog->getRootNode()) {
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

ChargeRuleDialog::~ChargeRuleDialog() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_charge_rule.plist");
}

SEL_MenuHandler ChargeRuleDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::strcmp(name, "onClickCloseBtn") == 0)
        return menu_selector(ChargeRuleDialog::onClickCloseBtn);
    return nullptr;
}

void ChargeRuleDialog::onClickCloseBtn(CCObject*) { close(); }
