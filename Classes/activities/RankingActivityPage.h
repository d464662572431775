#pragma once

#include "ActivityColumnPage.h"

class RankingActivityInfo;

// The hub's page of one ranking activity: its title block with the settlement countdown and the
// rank button, and one row per band with its awards and claim button. It shows what the model
// holds and rebuilds whenever the ranking activities are listed again.
class RankingActivityPage : public ActivityColumnPage {
public:
    static RankingActivityPage* create() { return BasePage::create<RankingActivityPage>(); }

    void setActivityId(uint32_t id);
    void onNotification(NotificationMsg* message) override;
    std::vector<int> observedNotifications() const override;
    void onGainAwardClicked(engine::CCObject* sender);

    void showActivityInfo(const RankingActivityInfo* info);

private:
    friend class ListPageSupport;
    RankingActivityPage();
};
