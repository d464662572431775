#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTableViewExtDelegate.h"

#include <memory>
#include <vector>

class CCProgress;
class CCTableViewExt;
class CCTimerLabelTTF;
class ScrollTextArea;
namespace engine {
class CCHtmlTTF;
class CCLabelTTF;
class CCMenuItem;
class CCScene;
class CCSprite;
}  // namespace engine

// The clan boss fight: the boss with its name, portrait and hit points, the award for taking part,
// the attack's cool-down and the battle's time left, the members' live damage ranking and the
// commentary ticker; attack, clear the cool-down for gold, the final ranking, the rules, the last
// battle's award and the way back. While a battle runs a hero icon flies into the boss every three
// seconds and a damage number floats up. The world boss page is this page over its own store.
class SeptBossBattlePage : public BasePage, public CCTableViewExtDelegate {
public:
    static const char* layoutFile() { return "ui_ccb/sept_boss_battle_page.ccbi"; }

    static SeptBossBattlePage* create() { return BasePage::create<SeptBossBattlePage>(); }
    // The registry's factory of "sept_boss_battle_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~SeptBossBattlePage() override;

    void onEnter() override;
    void onExit() override;

    CCTableViewItem* createTableViewItem(CCTableViewExt* table, unsigned int index) override;
    virtual void onClickRankBtn(engine::CCObject* sender);
    virtual void onClickResetBtn(engine::CCObject* sender);
    virtual void onClickKillBossBtn(engine::CCObject* sender);
    virtual void onHitBoss(engine::CCNode* sender);
    virtual void refreshBattleInfo();
    virtual void onConfirmReset(engine::CCObject* sender);
    virtual void onClickHelpBtn(engine::CCObject* sender);
    virtual void onClickBackBtn(engine::CCObject* sender);
    virtual void onClickReceiveAwardBtn(engine::CCObject* sender);
    virtual void updateReceiveAwardBtn();

    void scheduleAttackAnimation(bool on);
    void playAttackAnimation(float dt);
    void showBossImage(int heroId);
    void removeNode(engine::CCNode* node);

    bool isAttackAnimationOn() const { return m_bAttackAnimationOn; }
    ScrollTextArea* getTextArea() const { return m_pTextArea.get(); }

protected:
    friend class ListPageSupport;
    SeptBossBattlePage();
    // A boss page over another store: its layout binds the members both pages share and its own
    // rows; the award button is the clan boss's, which requires it.
    SeptBossBattlePage(const char* owner, const char* layout, std::vector<PageMember> rows,
                       const CallbackRows& callbacks = {});
    // The clan boss's award button, ticker and cool-down format; the reply is awaited under the
    // loading page. False without the award button.
    bool onLoaded() override;
    // What every boss page does once its members are bound: the ranking table, the commentary area
    // the maker gives, the hit-point bar and the background.
    void preparePage(ScrollTextArea* (*makeArea)(CCTableViewExt*));
    // The hit animation's end: a shake and a number of the damage floating up over the boss.
    void hitBoss(engine::CCNode* sender, unsigned damage);
    // The boss row's award, hit points, monster name and portrait.
    void showBoss(int awardMoney, int awardContribute, unsigned hp, int blood, int monsterId);

    engine::CCLabelTTF* m_pLabelBossName = nullptr;
    engine::CCSprite* m_pSpriteBoss = nullptr;
    CCTableViewExt* m_pTableViewExt = nullptr;
    engine::CCHtmlTTF* m_pLabelMessage = nullptr;
    engine::CCLabelTTF* m_pLabelAwardMoney = nullptr;
    engine::CCLabelTTF* m_pLabelAwardContribute = nullptr;
    CCTimerLabelTTF* m_pTimerLabelTTF = nullptr;
    CCProgress* m_pSpriteProgress = nullptr;
    CCTimerLabelTTF* m_pRemainTimerLabel = nullptr;
    CCTableViewExt* m_pTableViewExt1 = nullptr;
    engine::CCSprite* m_pSpriteBG = nullptr;
    engine::CCMenuItem* m_pReceiveBtn = nullptr;
    CCAsynImageLoader m_imageLoader;
    std::unique_ptr<ScrollTextArea> m_pTextArea;

private:
    // Hears kSeptBossInfo.
    void onSeptBossInfo();
    // Hears kSeptBossCooldown.
    void onSeptBossCooldown();
    // Hears kSeptBossEnded.
    void onSeptBossEnded();
    // Hears kSeptBossAwarded.
    void onSeptBossAwarded();
    bool m_bAttackAnimationOn = false;
    bool m_bFirstEnter = true;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptBossBattlePage> notifications();
    NotificationSubscription<SeptBossBattlePage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
