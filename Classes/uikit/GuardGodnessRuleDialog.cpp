#include "GuardGodnessRuleDialog.h"

#include "CallbackTable.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;

namespace {

const char* kRulesPicture = "mainresource/guard_godness/guard_godness_rule_content.png";

}  // namespace

GuardGodnessRuleDialog::GuardGodnessRuleDialog()
    : LayoutOwner("GuardGodnessRuleDialog", {{"m_pSpriteDesc", &m_pSpriteDesc}},
                  {{"onClickCloseBtn", &GuardGodnessRuleDialog::onClickCloseBtn}}) {}

void GuardGodnessRuleDialog::showGuardGodnessRules() {
    m_imageLoader.loadImage(kRulesPicture, m_pSpriteDesc, true, nullptr, nullptr);
    show();
}

void GuardGodnessRuleDialog::onClickCloseBtn(CCObject*) { close(); }
