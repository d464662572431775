#pragma once

#include "NotificationSubscription.h"

#include "BaseActivityPage.h"

#include <cstdint>
#include <string>

class CCTimerLabelTTF;
class WorldBossBattleInfo;
namespace engine {
class CCLabelTTFEx;
class CCMenuItem;
}  // namespace engine

// The world boss in the activity hub: the boss's name and level, the last battle's best three and
// killer, and the time to the next battle; while a battle runs, how long it has been on and the way
// into it. Also the last battle's ranking and award, the rules and the soul shop.
class ActivityWorldBossPage : public BaseActivityPage {
public:
    static const char* layoutFile() { return "ui_ccb/activity_world_boss.ccbi"; }

    static ActivityWorldBossPage* create() { return BasePage::create<ActivityWorldBossPage>(); }

    void onEnterTransitionDidFinish() override;

    void refresh(const WorldBossBattleInfo& boss);
    void showLastBattle(const WorldBossBattleInfo& boss);
    void onImageLoaded(const char* name, engine::CCObject* texture);

    // Whole minutes a battle of 1800 seconds has run with that many seconds left; 0 when more are
    // left than the battle lasts.
    static uint32_t runningMinutes(uint32_t remainTime);
    static std::string runningText(uint32_t remainTime);

private:
    // Hears kWorldBossInfo.
    void onWorldBossInfo(WorldBossBattleInfo* boss);
    // Hears kWorldBossLastAwardClaimed.
    void onWorldBossLastAwardClaimed();
    friend class ListPageSupport;
    ActivityWorldBossPage();
    // The background and the title are loaded.
    bool onLoaded() override;
    int rootZOrder() const override { return 10; }
    void onClickRankBtn(engine::CCObject* sender);
    void onClickEnterBtn(engine::CCObject* sender);
    void onClickReceiveAwardBtn(engine::CCObject* sender);
    void onClickHelpBtn(engine::CCObject* sender);
    void onClickShopBtn(engine::CCObject* sender);

    engine::CCLabelTTFEx* m_pLabelBossName = nullptr;
    engine::CCLabelTTFEx* m_pLabelBossLevel = nullptr;
    engine::CCLabelTTFEx* m_pLabelRankInfo = nullptr;
    engine::CCLabelTTFEx* m_pLabelLastKillInfo = nullptr;
    engine::CCMenuItem* m_pReceiveBtn = nullptr;
    CCTimerLabelTTF* m_pLeftTime = nullptr;
    CCTimerLabelTTF* m_pLeftTime1 = nullptr;
    engine::CCSprite* m_pSpriteTitle = nullptr;
    engine::CCNode* m_pCDNode = nullptr;
    int m_nImagesLoaded = 0;
    bool m_bInfoReceived = false;

    // What it hears while on the stage.
    static NotificationHandlers<ActivityWorldBossPage> notifications();
    INotificationSubscription* stageSubscription() override { return &m_notifications; }
    NotificationSubscription<ActivityWorldBossPage> m_notifications{*this, notifications(),
                                                                    SubscriptionStart::kStopped};
};
