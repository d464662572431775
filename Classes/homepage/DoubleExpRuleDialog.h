#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "ObserverProtocol.h"
#include "tools/CCDialog.h"

class CCTimerLabelTTF;

// The rules of the double-experience event (the layout's own text) and the time it still runs,
// which the dialog asks the server for each time it opens.
class DoubleExpRuleDialog : public CCDialog,
                            public ObserverProtocol,
                            public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* layoutFile() { return "ui_ccb/double_exp_rule.ccbi"; }

    static DoubleExpRuleDialog* createWithCCBI(const char* file) {
        return LayoutFactory::create<DoubleExpRuleDialog>(file);
    }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    void onEnter() override;
    void onExit() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;
    void onNotification(NotificationMsg* message) override;

    void onClickCloseBtn(engine::CCObject* sender);
    CCTimerLabelTTF* getTimer() const { return m_pLabelTimer; }

private:
    friend class LayoutFactory;
    DoubleExpRuleDialog();

    CCTimerLabelTTF* m_pLabelTimer = nullptr;
    MemberTable m_members;
};
