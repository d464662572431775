#pragma once

#include "NotificationSubscription.h"

#include "ActivityColumnPage.h"

class RankingActivityInfo;

// The hub's page of one ranking activity: its title block with the settlement countdown and the
// rank button, and one row per band with its awards and claim button. It shows what the model
// holds and rebuilds whenever the ranking activities are listed again.
class RankingActivityPage : public ActivityColumnPage {
public:
    static RankingActivityPage* create() { return BasePage::create<RankingActivityPage>(); }

    void setActivityId(uint32_t id);
    void onGainAwardClicked(engine::CCObject* sender);

    void showActivityInfo(const RankingActivityInfo* info);

private:
    friend class ListPageSupport;
    RankingActivityPage();

    // What it hears while on the stage.
    static NotificationHandlers<RankingActivityPage> notifications();
    INotificationSubscription* stageSubscription() override { return &m_notifications; }
    NotificationSubscription<RankingActivityPage> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
