#include "GuardGodnessRuleDialog.h"

#include "CallbackTable.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;

namespace {

const char* kRulesPicture = "mainresource/guard_godness/guard_godness_rule_content.png";

}  // namespace

GuardGodnessRuleDialog::GuardGodnessRuleDialog()
    : m_members("GuardGodnessRuleDialog", {{"m_pSpriteDesc", &m_pSpriteDesc}}) {}

bool GuardGodnessRuleDialog::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    return target == this && m_members.bind(name, node);
}

SEL_MenuHandler GuardGodnessRuleDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    static const CallbackTable<GuardGodnessRuleDialog> callbacks(
        {{"onClickCloseBtn", &GuardGodnessRuleDialog::onClickCloseBtn}});
    return callbacks.menu(target, this, name);
}

void GuardGodnessRuleDialog::showGuardGodnessRules() {
    m_imageLoader.loadImage(kRulesPicture, m_pSpriteDesc, true, nullptr, nullptr);
    show();
}

void GuardGodnessRuleDialog::onClickCloseBtn(CCObject*) { close(); }
