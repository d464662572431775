#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "cocoa/CCPoint.h"

class CCTimerLabelTTF;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCMenuItemImage;
class CCScene;
class CCSprite;
}  // namespace engine

// The clan point battle: the five cities with the clans holding each against its capacity, the
// player's buffs, the battle's and the attack's count-downs, the held city under a waving flag, the
// own clan's score and rank with each gain floating up over its city, and the battle feed's
// ticker; the ways to the rules, the buffs, a city's slots, the ranking, the award and the sign-up.
class SeptBattleMainPage : public BasePage {
public:
    static const char* layoutFile() { return "ui_ccb/sept_battle_point_page.ccbi"; }
    static const int kCities = 5;

    static SeptBattleMainPage* create() { return BasePage::create<SeptBattleMainPage>(); }
    // The registry's factory of "sept_battle_main_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~SeptBattleMainPage() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    void refresh();
    void refreshBuffs();
    void refreshRankButton();
    void requestRanking();
    // The flag on city 1 to 5; 0 takes it down. Other numbers leave it where it is.
    void showFlag(int city);
    void popScore();
    void blinkScore();
    // The sign-up opens at most two hours before the battle.
    static bool isJoinOpen(unsigned openRemainTime);

private:
    // Hears kRefreshShown.
    void onRefreshShown();
    // Hears kPointBattleInfo.
    void onPointBattleInfo();
    // Hears kPointBattleBuffs.
    void onPointBattleBuffs();
    // Hears kPointBattleRanking.
    void onPointBattleRanking();
    // Hears kPointBattleEnded.
    void onPointBattleEnded();
    // Hears kEmptyPointTaken.
    void onEmptyPointTaken();
    // Hears kPointBattleOpened.
    void onPointBattleOpened();
    // Hears kPointBattleScores.
    void onPointBattleScores();
    friend class ListPageSupport;
    SeptBattleMainPage();

    bool onLoaded() override;
    void scrollNextMessage();
    void onMessageScrolled();
    void onScorePopped();
    void onScoreBlinked();
    void animateFlag(float dt);
    void onJoinConfirmed(engine::CCObject* sender);
    void onClickBackBtn(engine::CCObject* sender);
    void onClickHelpBtn(engine::CCObject* sender);
    void onClickInspireBtn(engine::CCObject* sender);
    void onClickPointBtn(engine::CCObject* sender);
    void onClickRankBtn(engine::CCObject* sender);
    void onClickCollectBtn(engine::CCObject* sender);
    void onClickJoinBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelAttack = nullptr;
    engine::CCLabelTTF* m_pLabelDefence = nullptr;
    CCTimerLabelTTF* m_pLabelTimer = nullptr;
    CCTimerLabelTTF* m_pLabelCDTimer = nullptr;
    engine::CCLabelTTF* m_pLabelState = nullptr;
    engine::CCLabelTTF* m_pLabelCityList[kCities] = {};
    engine::CCLabelTTF* m_pLabelBattleMessage = nullptr;
    engine::CCLabelTTF* m_pLabelScore = nullptr;
    engine::CCLabelTTF* m_pLabelRank = nullptr;
    engine::CCLabelTTF* m_pLabelPopScore = nullptr;
    engine::CCMenuItemImage* m_pRankBtn = nullptr;
    engine::CCSprite* m_pSpriteFlag = nullptr;
    engine::CCSprite* m_pSpriteFlagFrame = nullptr;
    engine::CCMenuItem* m_pJoinBtn = nullptr;
    engine::CCMenuItem* m_pReceiveBtn = nullptr;
    engine::CCPoint m_messageStart;
    bool m_bRankingRequested = false;
    bool m_bTickerRunning = false;
    int m_nFlagFrame = 1;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptBattleMainPage> notifications();
    NotificationSubscription<SeptBattleMainPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
