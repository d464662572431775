#pragma once

#include "BaseTipDialog.h"

class CardInfo;

// The three strengthening skills of a card, one line each.
class StrenSkillTipDialog : public BaseTipDialog {
public:
    static const char* layoutFile() { return "stre_skill_tip_dialog.ccbi"; }
    static StrenSkillTipDialog* createWithCCBI(const char* ccbi) {
        return LayoutFactory::create<StrenSkillTipDialog>(ccbi);
    }

    // A skill id the table lacks (0 included) shows an empty line.
    void setCard(const CardInfo* card);
    engine::CCLabelTTF* getSkillLabel(int index) const;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    bool layoutComplete(const char* file) const { return m_skillMembers.allBound(file); }

private:
    friend class LayoutFactory;
    StrenSkillTipDialog();

    engine::CCLabelTTF* m_pLabelSkill1 = nullptr;
    engine::CCLabelTTF* m_pLabelSkill2 = nullptr;
    engine::CCLabelTTF* m_pLabelSkill3 = nullptr;
    MemberTable m_skillMembers;
};
