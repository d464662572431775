#include "MonthCardModel.h"

#include "GameHandler.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "ServerTime.h"
#include "brel.pb.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "utilities/TextHelpers.h"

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

// The receivers of the month card's replies live with the store they update, each posting what
// changed; a new reply that sets what the store keeps adds its receiver and its row here alone.
namespace {

engine::CCDictionary* awardOf(const brel::S2C_GetAwardMonthCard& message) {
    engine::CCDictionary* award = engine::CCDictionary::create();
    if (message.has_gold()) Payloads::putInteger(award, "gold", int(message.gold()));
    if (message.has_money()) Payloads::putInteger(award, "money", int(message.money()));
    if (message.has_item_id()) {
        engine::CCDictionary* item = engine::CCDictionary::create();
        Payloads::putInteger(item, "item_id", int(message.item_id()));
        Payloads::putInteger(item, "item_size", int(message.item_size()));
        award->setObject(item, "item");
    }
    return award;
}

}  // namespace

namespace GameHandler {

void recvGetMonthCardConfig(const char* body, int length) {
    brel::S2C_GetMonthCardConfig message;
    if (!parse(body, length, message) || !succeeded(int(message.ret()))) return;
    MonthCardModel::getInstance()->initWithMessage(message);
    Payloads::post<kMonthCardListed>();
}

void recvBuyMonthCard(const char* body, int length) {
    brel::S2C_BuyMonthCard message;
    if (!parse(body, length, message)) return;
    if (succeeded(int(message.ret()))) MonthCardModel::getInstance()->setMonthCard(message.month_card());
    Payloads::post<kMonthCardBought>(engine::CCInteger::create(int(message.ret())));
}

void recvGetAwardMonthCard(const char* body, int length) {
    brel::S2C_GetAwardMonthCard message;
    if (!parse(body, length, message)) return;
    engine::CCDictionary* award = nullptr;
    if (succeeded(int(message.ret()))) {
        award = awardOf(message);
        MonthCardModel::getInstance()->setAwardTime(ServerTime::getInstance()->getCurrentTime());
    }
    Payloads::post<kMonthCardAwardTaken>(engine::CCInteger::create(int(message.ret())), award);
}

}  // namespace GameHandler

void registerMonthCardReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetMonthCardConfig, &GameHandler::recvGetMonthCardConfig},
        {brel::ID_S2C_BuyMonthCard, &GameHandler::recvBuyMonthCard},
        {brel::ID_S2C_GetAwardMonthCard, &GameHandler::recvGetAwardMonthCard},
    });
}
