#include "MonthCardModel.h"

#include "ServerTime.h"
#include "utilities/TextHelpers.h"
#include "brel.pb.h"

MonthCardModel* MonthCardModel::getInstance() {
    static MonthCardModel* instance = new MonthCardModel();
    return instance;
}

void MonthCardModel::reset() { *this = MonthCardModel(); }

bool MonthCardModel::initWithMessage(const brel::S2C_GetMonthCardConfig& message) {
    if (message.ret() != 0) return false;
    reset();
    for (const auto& config : message.month_card_config()) addOffer(MonthCardCfg(config));
    if (message.has_month_card()) setMonthCard(message.month_card());
    return true;
}

// The period runs from the earliest offer start to the latest offer end.
void MonthCardModel::addOffer(const MonthCardCfg& offer) {
    if (m_periodStart == 0 || m_periodStart > offer.start_time) m_periodStart = offer.start_time;
    if (m_periodEnd == 0 || m_periodEnd < offer.end_time) m_periodEnd = offer.end_time;
    if (m_title.empty()) m_title = offer.title;
    if (m_description.empty()) m_description = offer.desc;
    m_offers.push_back(offer);
}

void MonthCardModel::setMonthCard(const out_base::MonthCardModule& card) {
    m_cardId = card.month_card_id();
    m_cardValue = card.value();
    m_cardStartTime = card.start_time();
    m_awardTime = card.get_award_time();
}

const MonthCardCfg* MonthCardModel::getMonthCardCfg(uint32_t id) const {
    for (const MonthCardCfg& offer : m_offers) {
        if (offer.id == id) return &offer;
    }
    return nullptr;
}

bool MonthCardModel::daysSinceStart(uint32_t offerId, int& days) const {
    if (m_cardId == 0 || offerId != m_cardId) return false;
    const MonthCardCfg* offer = getMonthCardCfg(offerId);
    if (!offer || offer->start_time == 0) return false;
    // Only the low 32 bits of the card's start enter the day count.
    days = daysBetween(time_t(uint32_t(m_cardStartTime)), time_t(ServerTime::getInstance()->getCurrentTime()));
    return true;
}

bool MonthCardModel::hasActiveCard() const {
    int days = 0;
    if (!daysSinceStart(m_cardId, days)) return false;
    return days >= 0 && uint32_t(days) < getMonthCardCfg(m_cardId)->award_count;
}

bool MonthCardModel::isActivityOpen() const {
    if (hasActiveCard()) return true;
    if (m_offers.empty()) return false;
    const uint64_t now = ServerTime::getInstance()->getCurrentTime();
    return m_periodStart <= now && now <= m_periodEnd;
}

bool MonthCardModel::isAwardTakenToday() const { return ServerTime::getInstance()->isSameDay(uint32_t(m_awardTime)); }

uint32_t MonthCardModel::getSecondsToEnd() const {
    const uint64_t now = ServerTime::getInstance()->getCurrentTime();
    return m_periodEnd > now ? uint32_t(m_periodEnd - now) : 0;
}

uint32_t MonthCardModel::getUsedDays(uint32_t offerId) const {
    int days = 0;
    if (!daysSinceStart(offerId, days) || days < 0) return 0;
    const uint32_t count = getMonthCardCfg(offerId)->award_count;
    if (uint32_t(days) >= count) return count;
    return uint32_t(days) + (isAwardTakenToday() ? 1 : 0);
}
