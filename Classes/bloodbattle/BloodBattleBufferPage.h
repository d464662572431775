#pragma once

#include "BasePage.h"
#include "BloodBattleRunHeader.h"
#include "NotificationSubscription.h"
#include "tools/CCAsynImageLoader.h"

namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCScene;
class CCSprite;
}  // namespace engine

// A buff stage of a blood-battle run: the stars held, the run's bonuses and the three offered
// buffs, each bought with stars. A bought buff shows the run's new bonus and leads on to the
// monster page after a second.
class BloodBattleBufferPage : public BasePage {
public:
    static const char* layoutFile() { return "ui_ccb/bloodbattle_buffer.ccbi"; }
    static const int kOfferCount = 3;

    static engine::CCScene* scene();
    static BloodBattleBufferPage* create() { return BasePage::create<BloodBattleBufferPage>(); }
    ~BloodBattleBufferPage() override;

    void onEnter() override;
    void onExit() override;

    void refresh();
    void showOffer(int buffId, int offer);
    void showBuffTip();
    int getMode() const { return m_nMode; }
    engine::CCMenuItem* getBuyButton(int offer) const { return m_pExchangeBtns[offer]; }

private:
    // Hears kBloodBattleBuffChosen.
    void onBloodBattleBuffChosen();
    friend class ListPageSupport;
    BloodBattleBufferPage();

    // The run's mode picks the buffs; the offers are shown at once.
    bool onLoaded() override;
    void openMonsterPage();

    void onClickBuyBuffBtn(engine::CCObject* sender);
    void onClickHelpBtn(engine::CCObject* sender);
    void onClickRankBtn(engine::CCObject* sender);
    void onClickBackBtn(engine::CCObject* sender);

    int m_nChosenBuffId = 0;
    CCAsynImageLoader m_imageLoader;
    int m_nMode = 1;
    BloodBattleRunHeader m_header;
    engine::CCSprite* m_pSpriteBuffNum[kOfferCount] = {};
    engine::CCLabelTTF* m_pLabelCostStar[kOfferCount] = {};
    engine::CCMenuItem* m_pExchangeBtns[kOfferCount] = {};
    engine::CCSprite* m_pSpriteBuffIcon[kOfferCount] = {};

    // What it hears, from when it starts hearing until it stops or goes.
    static NotificationHandlers<BloodBattleBufferPage> notifications();
    NotificationSubscription<BloodBattleBufferPage> m_notifications{*this, notifications(),
                                                                    SubscriptionStart::kStopped};
};
