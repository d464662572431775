#pragma once

#include "NotificationSubscription.h"
#include "BasePage.h"
#include "tools/CCAsynImageLoader.h"

class CCTabMenu;
class CCTabMenuItem;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCScene;
class CCSprite;
}  // namespace engine

// The blood battle's entry page: the day's and the all-time record of the mode, the start button,
// the ranking (second mode only), the rules and the two mode tabs.
class BloodBattlePage : public BasePage {
public:
    static const char* layoutFile() { return "ui_ccb/bloodbattle_main.ccbi"; }
    static const int kSecondModeLevel = 60;

    static engine::CCScene* scene();
    static BloodBattlePage* create() { return BasePage::create<BloodBattlePage>(); }

    void onEnter() override;
    void onExit() override;

    void refreshDescription();
    void refreshRecord();
    int getMode() const { return m_nMode; }

private:
    // Hears kBloodBattleRecordExChanged.
    void onBloodBattleRecordExChanged();
    // Hears kBloodBattleRecordChanged.
    void onBloodBattleRecordChanged();
    // Hears kBraveTokenUsed.
    void onBraveTokenUsed();
    friend class ListPageSupport;
    BloodBattlePage();

    bool onLoaded() override;

    void enterMode();
    void slideInAvatars(const char* name, engine::CCObject* texture);

    void onClickStartBattleBtn(engine::CCObject* sender);
    // The use-item dialog's confirmation: spends the mode's brave token.
    void useBraveToken(engine::CCObject* sender);
    void onClickRankBtn(engine::CCObject* sender);
    void onClickHelpBtn(engine::CCObject* sender);
    void onClickTabBtn(engine::CCObject* sender);

    CCAsynImageLoader m_imageLoader;
    int m_nMode = 1;
    engine::CCSprite* m_pSpriteAvatar1 = nullptr;
    engine::CCSprite* m_pSpriteAvatar2 = nullptr;
    engine::CCSprite* m_pSpriteBG = nullptr;
    engine::CCLabelTTF* m_pLabelHistoryMaxStar = nullptr;
    engine::CCLabelTTF* m_pLabelHistoryMaxLevel = nullptr;
    engine::CCLabelTTF* m_pLabelTodayRestNum = nullptr;
    engine::CCLabelTTF* m_pLabelRank = nullptr;
    CCTabMenu* m_pTabMenu = nullptr;
    CCTabMenuItem* m_pTabBtn1 = nullptr;
    CCTabMenuItem* m_pTabBtn2 = nullptr;
    engine::CCMenuItem* m_pRankBtn = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;

    // What it hears, from its making until it leaves the stage and again while it is back on it.
    static NotificationHandlers<BloodBattlePage> notifications();
    NotificationSubscription<BloodBattlePage> m_notifications{*this, notifications()};
};
