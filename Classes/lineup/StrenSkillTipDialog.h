#pragma once

#include "BaseTipDialog.h"

class CardInfo;

// The three strengthening skills of a card, one line each.
class StrenSkillTipDialog : public BaseTipDialog {
public:
    static const char* layoutFile() { return "stre_skill_tip_dialog.ccbi"; }
    static StrenSkillTipDialog* createWithCCBI(const char* ccbi) { return createTip<StrenSkillTipDialog>(ccbi); }
    ~StrenSkillTipDialog() override;

    // A skill id the table lacks (0 included) shows an empty line.
    void setCard(const CardInfo* card);
    engine::CCLabelTTF* getSkillLabel(int index) const;

protected:
    bool bindMembers() override;
    const char* className() const override { return "StrenSkillTipDialog"; }

private:
    friend class BaseTipDialog;
    StrenSkillTipDialog() = default;

    engine::CCLabelTTF* m_pLabelSkill1 = nullptr;
    engine::CCLabelTTF* m_pLabelSkill2 = nullptr;
    engine::CCLabelTTF* m_pLabelSkill3 = nullptr;
};
