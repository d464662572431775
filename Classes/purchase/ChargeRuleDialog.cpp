#include "ChargeRuleDialog.h"

#include "tools/CCCustomUtils.h"

using namespace engine;

ChargeRuleDialog::ChargeRuleDialog()
    : LayoutOwner("ChargeRuleDialog", {}, {{"onClickCloseBtn", &ChargeRuleDialog::onClickCloseBtn}}) {}

ChargeRuleDialog::~ChargeRuleDialog() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_charge_rule.plist");
}

void ChargeRuleDialog::onClickCloseBtn(CCObject*) { close(); }
