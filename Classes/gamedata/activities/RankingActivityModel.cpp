#include "RankingActivityModel.h"

#include <cstdlib>
#include <string>

#include "ActivityDictionary.h"
#include "CardInfo.h"
#include "ConfigDataManager.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "KnightInfo.h"
#include "QorvLanguage.h"
#include "RankingActivityChildInfo.h"
#include "RankingActivityInfo.h"
#include "RankActivitySenders.h"
#include "ServerTime.h"
#include "brel.pb.h"
#include "cocoa/CCString.h"

namespace {

const unsigned kEndedText = 32023;
const unsigned kNotSettledText = 32024;
const unsigned kReceivedText = 32045;
const unsigned kNothingLeftText = 32046;
const unsigned kGoldText = 10051;
const unsigned kMoneyText = 10052;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

std::string countText(uint32_t size) { return engine::CCString::createWithFormat("*%d", int(size))->getCString(); }

// The received parts, separated by ", ".
class AwardTip {
public:
    void add(const std::string& part) {
        if (m_parts > 0) m_tip += ", ";
        m_tip += part;
        ++m_parts;
    }
    std::string text() const { return m_tip; }

private:
    std::string m_tip;
    int m_parts = 0;
};

const CardCfg* bagCardCfg(const out_base::Card& card) {
    DataManager* store = DataManager::getInstance();
    const CardInfo* held = card.type() != 0
                               ? static_cast<const CardInfo*>(store->findUnequippedEquipmentById(card.id()))
                               : store->findUnequippedKnightById(card.id());
    return held ? held->cfg : nullptr;
}

}  // namespace

RankingActivityModel* RankingActivityModel::getInstance() {
    static RankingActivityModel* instance = nullptr;
    if (!instance) {
        instance = new RankingActivityModel();
        std::atexit([] { delete instance; });
    }
    return instance;
}

RankingActivityModel::RankingActivityModel() : m_activities(engine::CCDictionary::create()) { m_activities->retain(); }

RankingActivityModel::~RankingActivityModel() { m_activities->release(); }

RankingActivityInfo* RankingActivityModel::getActivityInfo(uint32_t activityId) const {
    return dynamic_cast<RankingActivityInfo*>(m_activities->objectForKey(int(activityId)));
}

engine::CCArray* RankingActivityModel::getActivityArray() const { return ActivityDictionary::toArray(m_activities); }

void RankingActivityModel::clear() { m_activities->removeAllObjects(); }

bool RankingActivityModel::updateActivityList(const brel::S2C_GetRankActivity& message) {
    if (message.ret() != 0) return false;
    ActivityDictionary::replaceAll(m_activities, message.activities(), [](const out_base::RankActivity& entry) {
        RankingActivityInfo* activity = RankingActivityInfo::create();
        activity->initWithMessage(entry);
        return activity;
    });
    return true;
}

int RankingActivityModel::requestReward(uint32_t activityId, uint32_t bandId) {
    RankingActivityInfo* activity = getActivityInfo(activityId);
    RankingActivityChildInfo* band = activity ? activity->getChildInfo(bandId) : nullptr;
    if (!band) return 0;
    const uint64_t now = ServerTime::getInstance()->getCurrentTime();
    unsigned refusal = 0;
    if (now > activity->end_time)
        refusal = kEndedText;
    else if (now < activity->settle_time)
        refusal = kNotSettledText;
    else if (band->received >= band->count)
        refusal = kNothingLeftText;
    if (refusal != 0) {
        GameServices::ui().showMessageTips(text(refusal));
        return 0;
    }
    return RankActivitySenders::sendReceiveRankActivityAward(activityId, bandId);
}

void RankingActivityModel::onReceiveAward(const brel::S2C_ReceiveRankActivityAward& message) {
    if (message.ret() != 0) return;
    AwardTip tip;
    if (message.has_gold() && message.gold() != 0) tip.add(text(kGoldText) + countText(message.gold()));
    if (message.has_money() && message.money() != 0) tip.add(text(kMoneyText) + countText(message.money()));
    for (const out_base::Card& card : message.card())
        if (const CardCfg* cfg = bagCardCfg(card)) tip.add(cfg->name + "*1");
    for (const out_base::ItemInfo& item : message.iteminfos())
        if (const GameItemCfg* cfg = ConfigDataManager::getInstance()->getGameItemCfg(int(item.item_info_id())))
            tip.add(cfg->name + countText(item.item_size()));
    GameServices::ui().showMessageTips(text(kReceivedText) + tip.text());
}
