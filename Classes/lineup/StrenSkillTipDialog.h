#pragma once

#include "BaseTipDialog.h"

class CardInfo;

// The three strengthening skills of a card, one line each.
class StrenSkillTipDialog : public LayoutSubclass<StrenSkillTipDialog, BaseTipDialog> {
public:
    StrenSkillTipDialog();
    static const char* layoutFile() { return "stre_skill_tip_dialog.ccbi"; }

    // A skill id the table lacks (0 included) shows an empty line.
    void setCard(const CardInfo* card);
    engine::CCLabelTTF* getSkillLabel(int index) const;

private:
    engine::CCLabelTTF* m_pLabelSkill1 = nullptr;
    engine::CCLabelTTF* m_pLabelSkill2 = nullptr;
    engine::CCLabelTTF* m_pLabelSkill3 = nullptr;
};
