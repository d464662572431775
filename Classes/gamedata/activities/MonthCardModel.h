#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "MonthCardCfg.h"

namespace brel {
class S2C_GetMonthCardConfig;
}
namespace out_base {
class MonthCardModule;
}
class MessageDispatcher;

// The month-card offers, the period in which the activity shows and the player's own card.
class MonthCardModel {
public:
    static MonthCardModel* getInstance();
    virtual ~MonthCardModel() = default;

    void reset();
    // False, and nothing changed, for a failed reply.
    bool initWithMessage(const brel::S2C_GetMonthCardConfig& message);
    void setMonthCard(const out_base::MonthCardModule& card);
    void setAwardTime(uint64_t time) { m_awardTime = time; }
    // Null when no offer has that id.
    const MonthCardCfg* getMonthCardCfg(uint32_t id) const;

    uint32_t getCardId() const { return m_cardId; }
    uint64_t getCardValue() const { return m_cardValue; }
    uint64_t getCardStartTime() const { return m_cardStartTime; }
    uint64_t getAwardTime() const { return m_awardTime; }
    uint64_t getPeriodStart() const { return m_periodStart; }
    uint64_t getPeriodEnd() const { return m_periodEnd; }
    const std::string& getTitle() const { return m_title; }
    const std::string& getDescription() const { return m_description; }
    const std::vector<MonthCardCfg>& getOffers() const { return m_offers; }

    // The player's card runs today: its offer is known and started, and fewer days than the
    // offer's award count have passed since the card started.
    bool hasActiveCard() const;
    // A running card, or now lies within the period of the offers.
    bool isActivityOpen() const;
    // The home page's recharge button has the month card to show.
    bool hasTip() const { return isActivityOpen(); }
    bool isAwardTakenToday() const;
    uint32_t getSecondsToEnd() const;
    // The days of the player's card used so far; today counts once its award is taken.
    uint32_t getUsedDays(uint32_t offerId) const;

private:
    MonthCardModel() = default;
    void addOffer(const MonthCardCfg& offer);
    // Calendar days since the player's card started; false without a started offer of that id.
    bool daysSinceStart(uint32_t offerId, int& days) const;

    uint32_t m_cardId = 0;
    uint64_t m_cardValue = 0;
    uint64_t m_cardStartTime = 0;
    uint64_t m_awardTime = 0;
    uint64_t m_periodStart = 0;
    uint64_t m_periodEnd = 0;
    std::string m_title;
    std::string m_description;
    std::vector<MonthCardCfg> m_offers;
};

// The month card's receivers (its offers, the purchase and the daily award), defined beside the
// store in MonthCardModel.cpp, into the dispatcher.
void registerMonthCardReceivers(MessageDispatcher& dispatcher);
