#include "ChargeRuleDialog.h"

#include "CallbackTable.h"
#include "tools/CCCustomUtils.h"

using namespace engine;

ChargeRuleDialog::~ChargeRuleDialog() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_charge_rule.plist");
}

SEL_MenuHandler ChargeRuleDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    static const CallbackTable<ChargeRuleDialog> callbacks({{"onClickCloseBtn", &ChargeRuleDialog::onClickCloseBtn}});
    return callbacks.menu(target, this, name);
}

void ChargeRuleDialog::onClickCloseBtn(CCObject*) { close(); }
