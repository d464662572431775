#pragma once

#include <string>

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "tools/CCDialog.h"

class ArenaAwardInfo;
namespace engine {
class CCLabelTTF;
}

// What the arena award just collected held: its money and, when there was one, the card or item
// with its count. It keeps the award record until it closes.
class ArenaAwardDialog : public CCDialog, public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* layoutFile() { return "ui_ccb/arena_award_dialog.ccbi"; }

    // Null when the layout cannot be read or lacks a member.
    static ArenaAwardDialog* createWithCCBI(const char* file) { return LayoutFactory::create<ArenaAwardDialog>(file); }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }
    ~ArenaAwardDialog() override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    // Its confirm button only closes it.
    const char* dismissSelector() const override { return "onClickConfirmBtn"; }
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;

    // Keeps the award, shows the dialog on the running scene and fills it.
    void showWithAward(ArenaAwardInfo* award);
    // The card or item line: the item's when there is one, else the card's, else "".
    static std::string awardLine(const ArenaAwardInfo& award);

    engine::CCLabelTTF* getMoneyLabel() const { return m_pLabelMoney; }
    engine::CCLabelTTF* getKnightLabel() const { return m_pLabelKnight; }

private:
    friend class LayoutFactory;
    ArenaAwardDialog();

    void onClickConfirmBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelMoney = nullptr;
    engine::CCLabelTTF* m_pLabelKnight = nullptr;
    engine::CCLabelTTF* m_pLabelExp = nullptr;
    MemberTable m_members;
    ArenaAwardInfo* m_pAward = nullptr;
};
