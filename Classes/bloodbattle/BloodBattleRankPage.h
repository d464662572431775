#pragma once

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
class BloodBattleRankPage : public CCDialog, public CCTableViewExtDelegate, public ObserverProtocol {
public:
    static const char* layoutFile() { return "ui_ccb/bloodbattle_top.ccbi"; }
    static const char* rowLayoutFile() { return "ui_ccb/blood_battle_rank_item.ccbi"; }

    // Null when the layout cannot be read or lacks its list.
    static BloodBattleRankPage* createWithCCBI(const char* file);
    // The dialog as the page of a scene of its own.
    static BloodBattleRankPage* create();
    static engine::CCScene* scene();
    ~BloodBattleRankPage() override;

    void onEnter() override;
    void onExit() override;
    void onLoaded() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

    bool initTableView();
    // On the running page at z-order 100.
    bool show() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    void onNotification(NotificationMsg* message) override;

    CCTableViewExt* getTableView() const { return m_pTableViewExt; }

private:
    BloodBattleRankPage() = default;

    void onClickCloseBtn(engine::CCObject* sender);

    CCTableViewExt* m_pTableViewExt = nullptr;
    CCAsynImageLoader m_imageLoader;
};
