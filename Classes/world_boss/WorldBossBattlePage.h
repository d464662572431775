#pragma once

#include "NotificationSubscription.h"

#include "SeptBossBattlePage.h"
#include "cocoa/CCPoint.h"

class WorldBossBattleInfo;
namespace engine::extension {
class CCScale9Sprite;
}

// The world boss fight: the clan boss page over the world boss store. A free attack while no
// cool-down runs, two attacks for gold during it; the end of the battle leads back to the activity
// hub's world boss page, at once or when the page shows again after an attack's battle.
class WorldBossBattlePage : public SeptBossBattlePage {
public:
    static const char* layoutFile() { return "ui_ccb/world_boss_battle_page.ccbi"; }
    static const int kKillFree = 0;
    static const int kKillForFive = 1;
    static const int kKillForTwenty = 2;

    static WorldBossBattlePage* create() { return BasePage::create<WorldBossBattlePage>(); }
    // The registry's factory of "world_boss_battle_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~WorldBossBattlePage() override;

    void onEnter() override;
    void onExit() override;
    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    void onClickKillBossBtn(engine::CCObject* sender) override;
    void onHitBoss(engine::CCNode* sender) override;
    void refreshBattleInfo() override;
    void onClickBackBtn(engine::CCObject* sender) override;

    void updateCooldownView(const WorldBossBattleInfo& boss);
    void onCooldownFinished(engine::CCNode* sender);
    void onClickKillBtn1(engine::CCObject* sender);
    void onClickKillBtn2(engine::CCObject* sender);

    // A paid attack goes out only when the gold exceeds its price less one (5 and 20 gold).
    static bool canPayKill(int killType, int gold);

private:
    // Hears kWorldBossInfo.
    void onWorldBossInfo(WorldBossBattleInfo* boss);
    // Hears kWorldBossEnded.
    void onWorldBossEnded();
    friend class ListPageSupport;
    WorldBossBattlePage();

    // The world boss's ticker and cool-down; the battle's record is asked for at once.
    bool onLoaded() override;
    void paidKill(int killType);
    void backToActivity();
    void showBattle(const WorldBossBattleInfo& boss);

    engine::CCNode* m_pFreeNode = nullptr;
    engine::CCNode* m_pCDNode = nullptr;
    engine::extension::CCScale9Sprite* m_pSpriteTableView1BG = nullptr;
    engine::CCPoint m_listPosition;
    engine::CCPoint m_listBackgroundPosition;

    // What it hears, from its making until it leaves the stage and again while it is back on it.
    static NotificationHandlers<WorldBossBattlePage> notifications();
    NotificationSubscription<WorldBossBattlePage> m_notifications{*this, notifications()};
};
