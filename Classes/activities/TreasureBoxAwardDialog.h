#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "tools/CCDialog.h"

namespace engine {
class CCLabelTTF;
}

// The result of an opened treasure box: the gold won, the change of the player's gold and the
// boxes left, with the button that opens the next box at once (notification 1354).
class TreasureBoxAwardDialog : public CCDialog, public engine::extension::CCBMemberVariableAssigner {
public:
    static TreasureBoxAwardDialog* createWithCCBI(const char* file) {
        return LayoutFactory::create<TreasureBoxAwardDialog>(file);
    }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    // Shows the dialog over the running scene with the three numbers.
    void showResult(int goldWon, int goldChange, int boxesLeft);

    void onClickConfirmBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);

private:
    friend class LayoutFactory;
    TreasureBoxAwardDialog();

    engine::CCLabelTTF* m_pLabelGetGold = nullptr;
    engine::CCLabelTTF* m_pLabelEarnGold = nullptr;
    engine::CCLabelTTF* m_pLabelThrowCount = nullptr;
    MemberTable m_members;
};
