#pragma once

#include "NotificationSubscription.h"

#include "BaseActivityPage.h"

namespace engine {
class CCInteger;
}

struct ActivityCfgData;

// The hub's page of the daily drinking windows: one sign per window (open, drunk already, or
// waiting for its hours) and a drink button that refills energy and physical strength once per
// window.
class ActivityCookWinePage : public BaseActivityPage {
public:
    static const uint32_t kFirstWindow = 1301, kSecondWindow = 1302;
    static ActivityCookWinePage* create() { return BasePage::create<ActivityCookWinePage>(); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onClickDrinkBtn(engine::CCObject* sender);

    void refreshSigns();
    // Some window's wine is taken already and the current hour lies in that window.
    static bool hasDrunkInCurrentWindow();

    engine::CCSprite* getSign(uint32_t activityId) const;
    const ActivityCfgData* getOpenActivity() const { return m_pOpenActivity; }

private:
    // Hears kActivityStatesChanged.
    void onActivityStatesChanged();
    // Hears kActivityFinished.
    void onActivityFinished(engine::CCInteger* ret);
    friend class ListPageSupport;
    ActivityCookWinePage();

    // The background is loaded under the loading page.
    bool onLoaded() override;
    int rootZOrder() const override { return 10; }
    void updateSign(const ActivityCfgData& activity);
    void onBackgroundLoaded(const char* name, engine::CCObject* texture);

    engine::CCSprite* m_pSpriteSign1 = nullptr;
    engine::CCSprite* m_pSpriteSign2 = nullptr;
    // The last window found open; kept when none is open later.
    const ActivityCfgData* m_pOpenActivity = nullptr;

    // What it hears while on the stage.
    static NotificationHandlers<ActivityCookWinePage> notifications();
    INotificationSubscription* stageSubscription() override { return &m_notifications; }
    NotificationSubscription<ActivityCookWinePage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
