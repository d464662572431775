#include "StrenSkillTipDialog.h"

#include "CardInfo.h"
#include "CoreTableRecords.h"
#include "StrengthenSkillConfig.h"
#include "label_nodes/CCLabelTTF.h"

using namespace engine;

// Its layout binds the three skill lines only.
StrenSkillTipDialog::StrenSkillTipDialog()
    : LayoutSubclass("StrenSkillTipDialog", {{"m_pLabelSkill1", &m_pLabelSkill1},
                                             {"m_pLabelSkill2", &m_pLabelSkill2},
                                             {"m_pLabelSkill3", &m_pLabelSkill3}}) {}

CCLabelTTF* StrenSkillTipDialog::getSkillLabel(int index) const {
    switch (index) {
        case 1:
            return m_pLabelSkill1;
        case 2:
            return m_pLabelSkill2;
        case 3:
            return m_pLabelSkill3;
        default:
            return nullptr;
    }
}

void StrenSkillTipDialog::setCard(const CardInfo* card) {
    const HeroCfg* hero = card ? dynamic_cast<const HeroCfg*>(card->cfg) : nullptr;
    const int ids[] = {hero ? hero->stren_skill_1 : 0, hero ? hero->stren_skill_2 : 0, hero ? hero->stren_skill_3 : 0};
    for (int i = 1; i <= 3; ++i) {
        const StrenSkillCfg* skill = StrengthenSkillConfig::getInstance()->getStrenSkillCfg(ids[i - 1]);
        getSkillLabel(i)->setString(skill ? skill->name.c_str() : "");
    }
}
