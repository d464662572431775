#include "DailyLiveDataManager.h"

#include <algorithm>

#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "QorvLanguage.h"
#include "TableFile.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

namespace {

const char kActivityTable[] = "zconfig/daily_activity_info.xml";
const char kAwardTable[] = "zconfig/daily_award_info.xml";
const unsigned kGainsText = 99922;
const unsigned kGoldText = 10051;
const unsigned kMoneyText = 10052;

std::string words(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

template <class... Values>
std::string format(const char* pattern, Values... values) {
    return engine::CCString::createWithFormat(pattern, values...)->getCString();
}

// The name of the card the claim brought, among the player's own.
const CardCfg* claimedCard(const out_base::Card& card) {
    DataManager* store = DataManager::getInstance();
    const CardInfo* held = card.type() != 0 ? static_cast<const CardInfo*>(store->findEquipmentById(card.id()))
                                            : store->findKnightById(card.id());
    return held ? held->cfg : nullptr;
}

}  // namespace

DailyLiveDataManager* DailyLiveDataManager::getInstance() {
    static DailyLiveDataManager instance;
    return &instance;
}

DailyLiveDataManager::DailyLiveDataManager() { loadConfig(); }

void DailyLiveDataManager::loadConfig() {
    loadActivityTable(kActivityTable);
    loadAwardTable(kAwardTable);
}

bool DailyLiveDataManager::loadActivityTable(const std::string& path) {
    std::map<int, std::unique_ptr<DailyLiveCfg>> byId;
    const int read = readTableFile(path, kTableSilent, [&byId](tinyxml2::XMLElement* row) {
        auto cfg = std::make_unique<DailyLiveCfg>();
        cfg->type = getNodePropForInt(row, "type");
        cfg->point = getNodePropForInt(row, "point");
        cfg->count = getNodePropForInt(row, "count");
        cfg->name = getNodePropForChar(row, "name");
        byId[getNodePropForInt(row, "id")] = std::move(cfg);
    });
    if (!read) return false;
    m_rows.clear();
    m_typeIndex.clear();
    m_maxPoints = 0;
    for (auto& [id, cfg] : byId) {
        m_typeIndex[unsigned(cfg->type)] = unsigned(m_rows.size());
        m_maxPoints += unsigned(cfg->point * cfg->count);
        m_rows.push_back(std::move(cfg));
    }
    return true;
}

bool DailyLiveDataManager::loadAwardTable(const std::string& path) {
    std::map<unsigned, std::unique_ptr<DailyLiveAwardCfg>> awards;
    const int read = readTableFile(path, kTableSilent, [&awards](tinyxml2::XMLElement* row) {
        auto cfg = std::make_unique<DailyLiveAwardCfg>();
        cfg->id = unsigned(getNodePropForInt(row, "id"));
        cfg->need_point = unsigned(getNodePropForInt(row, "need_point"));
        cfg->words = getNodePropForChar(row, "words");
        awards[cfg->id] = std::move(cfg);
    });
    if (!read) return false;
    m_awards = std::move(awards);
    return true;
}

const DailyLiveCfg* DailyLiveDataManager::getDailyLiveCfgAt(unsigned index) const {
    return index < m_rows.size() ? m_rows[index].get() : nullptr;
}

const DailyLiveCfg* DailyLiveDataManager::getDailyLiveCfgByType(unsigned type) const {
    const auto found = m_typeIndex.find(type);
    return found == m_typeIndex.end() ? nullptr : m_rows[found->second].get();
}

unsigned DailyLiveDataManager::getFinishCount(unsigned type) const {
    const auto found = m_finishCounts.find(type);
    return found == m_finishCounts.end() ? 0 : found->second;
}

const DailyLiveAwardCfg* DailyLiveDataManager::getDailyLiveAwardCfg(unsigned id) const {
    const auto found = m_awards.find(id);
    return found == m_awards.end() ? nullptr : found->second.get();
}

bool DailyLiveDataManager::isAwardReceived(unsigned id) const {
    const auto found = m_receivedAwards.find(id);
    return found != m_receivedAwards.end() && found->second;
}

void DailyLiveDataManager::initWithMessage(const brel::S2C_GetDailyLive& message) {
    if (message.ret() != 0) return;
    m_finishCounts.clear();
    m_receivedAwards.clear();
    m_points = 0;
    for (const auto& done : message.daily_data()) {
        unsigned counted = done.finish_count();
        unsigned points = counted;  // an action the table lacks: a point a completion
        if (const DailyLiveCfg* cfg = getDailyLiveCfgByType(done.type())) {
            counted = std::min(counted, unsigned(cfg->count));
            points = counted * unsigned(cfg->point);
        }
        m_finishCounts[done.type()] = counted;
        m_points += points;
    }
    for (uint32_t id : message.rewarded_ids()) m_receivedAwards[id] = true;
    Payloads::post<kDailyLiveChanged>();
}

void DailyLiveDataManager::applyAwardResult(const brel::S2C_GetDailyLiveAward& message) {
    engine::CCInteger* result = engine::CCInteger::create(int(message.ret()));
    if (message.ret() != 0) {
        Payloads::post<kDailyLiveAwardClaimed>(result);
        return;
    }
    if (message.has_daily_award_id()) m_receivedAwards[message.daily_award_id()] = true;
    std::string gains = words(kGainsText);
    if (message.has_gold() && message.gold() != 0) gains += format(" %u%s", message.gold(), words(kGoldText).c_str());
    if (message.has_money() && message.money() != 0)
        gains += format(" %u%s", message.money(), words(kMoneyText).c_str());
    if (message.has_card())
        if (const CardCfg* cfg = claimedCard(message.card())) gains += format(" %s", cfg->name.c_str());
    if (message.has_item_id())
        if (DataManager::Item item = DataManager::getInstance()->findItemById(message.item_id()); item && item->cfg)
            gains += format(" %s*%u", item->cfg->name.c_str(), message.item_size());
    Payloads::post<kDailyLiveAwardClaimed>(result, engine::CCString::create(gains));
}
