#pragma once

#include "NotificationSubscription.h"

#include "ActivityColumnPage.h"

namespace engine {
class CCDictionary;
class CCInteger;
}  // namespace engine

// The hub's month-card page: the month-card title block with the countdown to the end of the
// offers' period, and one row per offer with its price, its daily gold, and the buttons to buy it
// and to take today's gold. It rebuilds on the offers' list, a purchase and an award.
class MonthCardActivityPage : public ActivityColumnPage {
public:
    static MonthCardActivityPage* create() { return BasePage::create<MonthCardActivityPage>(); }

    void setActivityId(uint32_t id) { m_nActivityId = id; }
    void onBuyClicked(engine::CCObject* sender);
    void onGainAwardClicked(engine::CCObject* sender);

    void refresh();

private:
    // Hears kMonthCardListed.
    void onMonthCardListed();
    // Hears kMonthCardBought.
    void onMonthCardBought(engine::CCInteger* first);
    // Hears kMonthCardAwardTaken.
    void onMonthCardAwardTaken(engine::CCInteger* first, engine::CCDictionary* gains);
    friend class ListPageSupport;
    MonthCardActivityPage();
    // The offers are shown at once.
    bool onLoaded() override;

    // What it hears while on the stage.
    static NotificationHandlers<MonthCardActivityPage> notifications();
    INotificationSubscription* stageSubscription() override { return &m_notifications; }
    NotificationSubscription<MonthCardActivityPage> m_notifications{*this, notifications(),
                                                                    SubscriptionStart::kStopped};
};
