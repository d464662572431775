#pragma once

#include "NotificationSubscription.h"

#include "ActivityColumnPage.h"

namespace engine {
class CCInteger;
}

class DynamicActivityInfo;

// The hub's page of one dynamic activity: its title block and one row per branch with the
// branch's conditions, rewards and claim button. It loads the activity's details when they are
// new, then its branch counters, and rebuilds on every counter reply.
class DynamicActivityPage : public ActivityColumnPage {
public:
    static DynamicActivityPage* create() { return BasePage::create<DynamicActivityPage>(); }

    void setActivityId(uint32_t id);
    void onGainAwardClicked(engine::CCObject* sender);

    void showActivityInfo(const DynamicActivityInfo* info);

private:
    // Hears kActivityDetailed.
    void onActivityDetailed(engine::CCInteger* ret);
    // Hears kActivityStated.
    void onActivityStated();
    // Hears kActivityRewarded.
    void onActivityRewarded();
    friend class ListPageSupport;
    DynamicActivityPage();

    // What it hears while on the stage.
    static NotificationHandlers<DynamicActivityPage> notifications();
    INotificationSubscription* stageSubscription() override { return &m_notifications; }
    NotificationSubscription<DynamicActivityPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
