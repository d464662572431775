#include "MonthCardModel.h"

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
