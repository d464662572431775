#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"

class VipMainInfoNode;
class VipStatus;
namespace engine {
class CCDictionary;
class CCInteger;
class CCMenuItem;
class CCScene;
}  // namespace engine

// The VIP page: the player's VIP standing in the header and three tabs below it, the ways to the
// VIP shop and to recharge, the privileges of each level and the daily gifts.
class VipMainPage : public BasePage {
public:
    static constexpr int kTabCount = 3;
    static constexpr int kContentTag = 2;

    static VipMainPage* create() { return BasePage::create<VipMainPage>(); }
    static engine::CCScene* scene();
    ~VipMainPage() override;

    void onEnter() override;
    void onExit() override;

    void showContent(engine::CCNode* node);
    void onTabItemClick(engine::CCObject* sender);

    int getCurrentTab() const { return m_nCurrentTab; }
    engine::CCNode* getContent() const;
    engine::CCMenuItem* getTabButton(int tab) const { return m_pTabBtns[tab - 1]; }
    VipMainInfoNode* getMainInfo() const { return m_pMainInfo; }

private:
    // Hears kVipDailyBoxTaken.
    void onVipDailyBoxTaken(engine::CCInteger* ret, engine::CCDictionary* rewards);
    // Hears kVipStatusChanged: the points and the daily gift of the status it carries.
    void onVipStatusChanged(VipStatus* status);
    friend class ListPageSupport;
    VipMainPage();

    bool onLoaded() override;
    engine::CCNode* readLayout(const char* layout) override;

    engine::CCNode* m_pContentNode = nullptr;
    engine::CCMenuItem* m_pTabBtns[kTabCount] = {};
    VipMainInfoNode* m_pMainInfo = nullptr;
    int m_nCurrentTab = 1;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<VipMainPage> notifications();
    NotificationSubscription<VipMainPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
