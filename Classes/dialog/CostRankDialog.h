#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "ObserverProtocol.h"
#include "tools/CCDialog.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;

// The spending rank: the players who spent the most gold, fetched each time the dialog comes on
// stage.
class CostRankDialog : public CCDialog,
                       public CCTableViewExtDelegate,
                       public ObserverProtocol,
                       public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* layoutFile() { return "ui_ccb/cost_rank_dialog.ccbi"; }

    static CostRankDialog* createWithCCBI(const char* file) { return LayoutFactory::create<CostRankDialog>(file); }
    ~CostRankDialog() override;

    bool setupTableView();
    void onEnter() override;
    void onExit() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    void onNotification(NotificationMsg* message) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    friend class LayoutFactory;
    CostRankDialog();
    void onClickCloseBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    MemberTable m_members;
};
