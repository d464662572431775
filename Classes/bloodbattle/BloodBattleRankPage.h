#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "ObserverProtocol.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
namespace engine {
class CCScene;
}

// The blood-battle ranking over the blood-battle pages: one row per ranked player, as the server
// lists them. Every opening asks for the ranking anew; the list fills when it arrives.
class BloodBattleRankPage : public CCDialog,
                            public CCTableViewExtDelegate,
                            public ObserverProtocol,
                            public engine::extension::CCBMemberVariableAssigner {
public:
    static const char* layoutFile() { return "ui_ccb/bloodbattle_top.ccbi"; }
    static const char* rowLayoutFile() { return "ui_ccb/blood_battle_rank_item.ccbi"; }

    // Null when the layout cannot be read or lacks its list.
    static BloodBattleRankPage* createWithCCBI(const char* file) {
        return LayoutFactory::create<BloodBattleRankPage>(file);
    }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }
    // The dialog as the page of a scene of its own.
    static BloodBattleRankPage* create();
    static engine::CCScene* scene();

    void onEnter() override;
    void onExit() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;

    bool initTableView();
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    void onNotification(NotificationMsg* message) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    friend class LayoutFactory;
    BloodBattleRankPage();

    void onClickCloseBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    MemberTable m_members;
    CCAsynImageLoader m_imageLoader;
};
