#pragma once

#include <string>

#include "NotificationSubscription.h"
#include "BasePage.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

class CCTableViewExt;
class LootDataManager;
class UserInfo;
namespace engine {
class CCLabelTTF;
}

// The loot scene's second screen: the players who hold the chosen piece (the layer's user data,
// an integer item id), ten at a time with a refresh row at the end, each opening the attack
// preview. Its return item brings the book list back (1295).
class LootPlayerDetailLayer : public BasePage, public CCTableViewExtDelegate {
public:
    static constexpr int kReturnTag = 10;
    static constexpr int kReturnItemTag = 100;
    static constexpr int kTableTag = 1;
    static constexpr int kLevelRangeTag = 80;
    static constexpr int kUserInfoTag = 1000;

    static LootPlayerDetailLayer* create() { return BasePage::create<LootPlayerDetailLayer>(); }

    // "LV%d-LV%d" of the level range of the holders listed for a player of this level.
    static std::string getLevelRangeText(int level);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;

    void setListRequested(bool requested) { m_bListRequested = requested; }
    bool isListRequested() const { return m_bListRequested; }
    void onReturn(engine::CCObject* sender);

    CCTableViewExt* getTableView() const;

private:
    // Hears kLootRolesChanged: a row for each holder it carries, and the page's last row.
    void onLootRolesChanged(LootDataManager* loot);
    // Hears kNoPoster1, kNoPoster2.
    void onNoPoster1();
    // Hears kFightAgain.
    void onFightAgain();
    // Hears kPhysicalTooLow.
    void onPhysicalTooLow();
    friend class ListPageSupport;
    LootPlayerDetailLayer();

    bool onLoaded() override;
    int rootZOrder() const override { return -1; }

    CCAsynImageLoader m_imageLoader;
    engine::CCLabelTTF* m_pLevelRange = nullptr;
    UserInfo* m_pUserInfo = nullptr;
    bool m_bListRequested = false;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<LootPlayerDetailLayer> notifications();
    NotificationSubscription<LootPlayerDetailLayer> m_notifications{*this, notifications(),
                                                                    SubscriptionStart::kStopped};
};
