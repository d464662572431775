#pragma once

#include "NotificationSubscription.h"

#include "ActivityMenuEntries.h"
#include "BaseActivityPage.h"

class CCLabelAtlasExt;
class CCTimerLabelTTF;
namespace engine {
class CCDictionary;
class CCInteger;
class CCLabelTTFEx;
class CCMenuItem;
class CCParticleSystemQuad;
}  // namespace engine

// The chained gold treasure boxes in the activity hub: the cost of the next box, the player's
// gold, the boxes opened of eight, the box's amount and the time left; the gold button opens the
// next box with its particles and bounce, then the result dialog.
class ActivityTreasureBoxPage : public BaseActivityPage {
public:
    static const int kBoxCount = 8;
    static const int kBackgroundNumber = ActivityMenuEntries::kTreasureBox;

    static ActivityTreasureBoxPage* create() { return BasePage::create<ActivityTreasureBoxPage>(); }
    ~ActivityTreasureBoxPage() override;

    void onEnter() override;

    void openBox(engine::CCObject* sender);

    int getActivityId() const { return m_nActivityId; }
    engine::CCMenuItem* getGoldBtn() const { return m_pGoldBtn; }
    engine::CCLabelTTFEx* getRestCountLabel() const { return m_pLabelRestCount; }
    engine::CCLabelTTFEx* getNeedGoldLabel() const { return m_pLabelNeedGold; }
    engine::CCLabelTTFEx* getHaveGoldLabel() const { return m_pLabelHaveGold; }
    CCLabelAtlasExt* getAmountLabel() const { return m_pAmountLabel; }

private:
    friend class ListPageSupport;
    ActivityTreasureBoxPage();

    // The particles and the light wait for a box to open; the background is loaded.
    bool onLoaded() override;
    int rootZOrder() const override { return 10; }
    void refresh();
    void showRewardNumber(const std::string& text);
    void showLeftTime(uint64_t endTime);
    // Hears kActivityFinished: the open's result and what it gave.
    void onOpenResult(engine::CCInteger* ret, engine::CCDictionary* result);
    void playOpenEffect();
    void onEffectFinished();
    void playBoxBounce();
    void showAwardDialog();

    engine::CCLabelTTFEx* m_pLabelNeedGold = nullptr;
    engine::CCLabelTTFEx* m_pLabelHaveGold = nullptr;
    engine::CCLabelTTFEx* m_pLabelRestCount = nullptr;
    CCLabelAtlasExt* m_pAmountLabel = nullptr;
    engine::CCParticleSystemQuad* m_pParticleSystem = nullptr;
    engine::CCSprite* m_pSpriteTreasureBox = nullptr;
    int m_nActivityId = -1;
    engine::CCMenuItem* m_pGoldBtn = nullptr;
    engine::CCDictionary* m_pOpenResult = nullptr;
    engine::CCNode* m_pSpriteLight = nullptr;
    CCTimerLabelTTF* m_pLeftTime = nullptr;
    engine::CCNode* m_pTimerBg = nullptr;
    int m_nGoldBeforeOpening = 0;

    // What it hears while on the stage.
    static NotificationHandlers<ActivityTreasureBoxPage> notifications();
    INotificationSubscription* stageSubscription() override { return &m_notifications; }
    NotificationSubscription<ActivityTreasureBoxPage> m_notifications{*this, notifications(),
                                                                      SubscriptionStart::kStopped};
};
