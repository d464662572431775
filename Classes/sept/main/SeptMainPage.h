#pragma once

#include "BasePage.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"

namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCScene;
class CCSprite;
}  // namespace engine

// The home screen of the player's clan: its name and level, master and vice master, contribute,
// members against the level's cap, honour, rank and notice, and the ways to the clan's other
// pages, the battle hall, the notice editor and the clan operations.
class SeptMainPage : public BasePage {
public:
    static const char* layoutFile() { return "ui_ccb/sept_main_page.ccbi"; }
    static const int kNoticeRight = 0x200;

    static SeptMainPage* create() { return BasePage::create<SeptMainPage>(); }
    // The registry's factory of "sept_main_page"; null when the page cannot be made.
    static engine::CCScene* scene();
    ~SeptMainPage() override;

    void onEnter() override;
    void onExit() override;

    // Every label from the clan record; nothing without one.
    void refresh();
    void refreshNotice();

private:
    // Hears kInSept.
    void onInSept();
    // Hears kNoSept, kSeptQuit.
    void onNoSept();
    // Hears kSeptNotifyChanged.
    void onSeptNotifyChanged();
    friend class ListPageSupport;
    SeptMainPage();

    bool onLoaded() override;
    int rootZOrder() const override;
    void onClickMemberBtn(engine::CCObject* sender);
    void onClickShopBtn(engine::CCObject* sender);
    void onClickEventBtn(engine::CCObject* sender);
    void onClickDevelopBtn(engine::CCObject* sender);
    void onClickTechBtn(engine::CCObject* sender);
    void onClickBattleBtn(engine::CCObject* sender);
    void onClickChangeNotifyBtn(engine::CCObject* sender);
    void onClickOperationBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelSeptName = nullptr;
    engine::CCLabelTTF* m_pLabelMasterName = nullptr;
    engine::CCLabelTTF* m_pLabelSecondMasterName = nullptr;
    engine::CCLabelTTF* m_pLabelContribute = nullptr;
    engine::CCLabelTTF* m_pLabelMemberNum = nullptr;
    engine::CCLabelTTF* m_pLabelNotice = nullptr;
    engine::CCLabelTTF* m_pLabelHonor = nullptr;
    engine::CCMenuItem* m_pChangeNotifyBtn = nullptr;
    engine::CCSprite* m_pSpriteBG = nullptr;
    engine::CCLabelTTF* m_pLabelRank = nullptr;
    CCAsynImageLoader m_imageLoader;

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<SeptMainPage> notifications();
    NotificationSubscription<SeptMainPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
