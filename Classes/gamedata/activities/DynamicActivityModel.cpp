#include "DynamicActivityModel.h"

#include <cstdlib>

#include "ActivityDictionary.h"
#include "CardInfo.h"
#include "ConfigDataManager.h"
#include "DataManager.h"
#include "DynamicActivityChildInfo.h"
#include "DynamicActivityInfo.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "OrdersData.h"
#include "QorvLanguage.h"
#include "DynamicActivitySenders.h"
#include "ServerTime.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"

namespace {

const unsigned kEndedText = 32023;
const unsigned kConditionUnmetText = 32024;
const unsigned kReceivedText = 32045;
const unsigned kNothingLeftText = 32046;
const unsigned kGoldText = 10051;
const unsigned kMoneyText = 10052;
const int kHoldingLevelLimit = 5;

enum ActivityType : uint32_t { kRecharged = 1, kHoldings = 2, kCardsObtained = 4, kGoldSpent = 5 };

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

std::string countText(uint32_t size) { return engine::CCString::createWithFormat("*%d", int(size))->getCString(); }

bool obtainedSince(const CardInfo* card, uint64_t startTime) { return uint64_t(uint32_t(card->time)) >= startTime; }

// Cards of the equipped and then the bag list obtained at or after the start that pass the test.
template <class Test>
uint32_t countSince(engine::CCArray* cards, uint64_t startTime, Test test) {
    uint32_t count = 0;
    for (unsigned i = 0; i < cards->count(); ++i) {
        const auto* card = static_cast<const CardInfo*>(cards->objectAtIndex(i));
        if (obtainedSince(card, startTime) && test(card)) ++count;
    }
    return count;
}

engine::CCArray* allKnights() { return DataManager::getInstance()->getKnightArray(kOrderAscending, nullptr); }
engine::CCArray* allEquipment() { return DataManager::getInstance()->getEquipmentArray(kOrderAscending, nullptr, -1); }

void showTip(unsigned id) { GameServices::ui().showMessageTips(text(id)); }

}  // namespace

DynamicActivityModel* DynamicActivityModel::getInstance() {
    static DynamicActivityModel* instance = nullptr;
    if (!instance) {
        instance = new DynamicActivityModel();
        std::atexit([] { delete instance; });
    }
    return instance;
}

DynamicActivityModel::DynamicActivityModel() : m_activities(engine::CCDictionary::create()) { m_activities->retain(); }

DynamicActivityModel::~DynamicActivityModel() { m_activities->release(); }

int DynamicActivityModel::requestActivities() { return DynamicActivitySenders::sendEnterActivitiesUI(); }

int DynamicActivityModel::requestActivityDetail(uint32_t activityId) {
    return DynamicActivitySenders::sendEnterActivityUI(activityId);
}

int DynamicActivityModel::requestActivityState(uint32_t activityId) {
    return DynamicActivitySenders::sendConfigurableActivityState(activityId);
}

int DynamicActivityModel::requestReward(uint32_t activityId, uint32_t branchId) {
    DynamicActivityInfo* activity = getActivityInfo(activityId);
    DynamicActivityChildInfo* branch = activity ? activity->getChildInfo(branchId) : nullptr;
    if (!branch) return 0;
    if (ServerTime::getInstance()->getCurrentTime() > activity->end_time) {
        showTip(kEndedText);
        return 0;
    }
    if (branch->count >= branch->sum) {
        showTip(kNothingLeftText);
        return 0;
    }
    bool met = true;
    for (const DynamicActivityAwardInfo& cond : branch->conds)
        met = met && checkCondition(activity->type, cond, activity->start_time);
    if (!met) {
        showTip(kConditionUnmetText);
        return 0;
    }
    return DynamicActivitySenders::sendGetConfigurableActivityReward(activityId, branchId);
}

bool DynamicActivityModel::checkCondition(uint32_t activityType, const DynamicActivityAwardInfo& cond,
                                          uint64_t startTime) {
    switch (activityType) {
        case kRecharged:
            return DataManager::getInstance()->getRoleInfo().recharge_count != 0;
        case kHoldings:
            return checkHoldCondition(cond);
        case kCardsObtained:
            return checkObtainCondition(cond, startTime);
        case kGoldSpent:
            return OrdersData::getInstance()->hasCostGoldSince(startTime, cond.size);
        default:
            return true;
    }
}

DynamicActivityInfo* DynamicActivityModel::getActivityInfo(uint32_t activityId) const {
    return dynamic_cast<DynamicActivityInfo*>(m_activities->objectForKey(int(activityId)));
}

engine::CCArray* DynamicActivityModel::getActivityArray() const { return ActivityDictionary::toArray(m_activities); }

void DynamicActivityModel::clear() { m_activities->removeAllObjects(); }

bool DynamicActivityModel::updateActivityList(const brel::S2C_EnterActivitiesUI& message) {
    if (message.ret() != 0) return false;
    ActivityDictionary::replaceAll(m_activities, message.cas(), [](const out_base::ConfigurableActivity& entry) {
        DynamicActivityInfo* activity = DynamicActivityInfo::create();
        activity->initWithActivity(entry);
        return activity;
    });
    return true;
}

bool DynamicActivityModel::updateActivityDetail(const brel::S2C_EnterActivityUI& message) {
    if (message.ret() != 0 || !message.has_ca() || message.ca().id() == 0) return false;
    if (DynamicActivityInfo* activity = getActivityInfo(message.ca().id())) return activity->initWithMessage(message);
    DynamicActivityInfo* activity = DynamicActivityInfo::create();
    if (!activity->initWithMessage(message)) return false;
    m_activities->setObject(activity, int(activity->id));
    return true;
}

bool DynamicActivityModel::updateActivityState(const brel::S2C_ConfigurableActivityState& message) {
    if (message.ret() != 0) return false;
    DynamicActivityInfo* activity = getActivityInfo(message.id());
    return activity && activity->updateState(message);
}

void DynamicActivityModel::onGetReward(const brel::S2C_GetConfigurableActivityReward& message) {
    if (message.ret() != 0) return;
    requestActivityState(message.id());
    std::string tip = text(kReceivedText);
    for (int i = 0; i < message.rewards_size(); ++i) {
        if (i > 0) tip += ", ";
        tip += getRewardText(&message.rewards(i));
    }
    GameServices::ui().showMessageTips(tip);
}

uint32_t DynamicActivityModel::getConditionProgress(const DynamicActivityInfo* activity,
                                                    const DynamicActivityAwardInfo* cond) {
    if (!activity || !cond) return 0;
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    const uint64_t since = activity->start_time;
    const bool obtained = activity->type == kCardsObtained;
    const bool holdings = activity->type == kHoldings;
    switch (cond->type) {
        case 1:
            return uint32_t(role.gold);
        case 2:
            return uint32_t(role.money);
        case 3:
        case 4:
        case 5:
            if (obtained && cond->type == 3) return countKnightsSince(cond->value, since);
            if (obtained && cond->type == 4) return countEquipmentSince(cond->value, since);
            return holdings ? heldCount(*cond) : 0;
        case 7:
            return obtained ? countKnightsByStarSince(cond->value, since) : 0;
        case 8:
            return obtained ? countEquipmentByStarSince(cond->value, since, -1) : 0;
        case 9:
        case 10:
        case 11:
        case 12:
            return obtained ? countEquipmentByStarSince(cond->value, since, int(cond->type) - 8) : 0;
        default:
            return 0;
    }
}

uint32_t DynamicActivityModel::heldCount(const DynamicActivityAwardInfo& cond) {
    DataManager* store = DataManager::getInstance();
    switch (cond.type) {
        case 1:
            return uint32_t(store->getRoleInfo().gold);
        case 2:
            return uint32_t(store->getRoleInfo().money);
        case 3:
            return uint32_t(store->countUnequippedKnightByInfoId(int(cond.value), 0, kHoldingLevelLimit));
        case 4:
            return uint32_t(store->countUnequippedEquipmentByInfoId(int(cond.value), 0, kHoldingLevelLimit));
        case 5:
            return uint32_t(store->getItemCountByInfoId(int(cond.value)));
        default:
            return 0;
    }
}

bool DynamicActivityModel::checkHoldCondition(const DynamicActivityAwardInfo& cond) {
    return cond.type >= 1 && cond.type <= 5 && heldCount(cond) >= cond.size;
}

bool DynamicActivityModel::checkObtainCondition(const DynamicActivityAwardInfo& cond, uint64_t startTime) {
    uint32_t count = 0;
    switch (cond.type) {
        case 3:
            count = countKnightsSince(cond.value, startTime);
            break;
        case 4:
            count = countEquipmentSince(cond.value, startTime);
            break;
        case 7:
            count = countKnightsByStarSince(cond.value, startTime);
            break;
        case 8:
            count = countEquipmentByStarSince(cond.value, startTime, -1);
            break;
        case 9:
        case 10:
        case 11:
        case 12:
            count = countEquipmentByStarSince(cond.value, startTime, int(cond.type) - 8);
            break;
        default:
            return false;
    }
    return count >= cond.size;
}

uint32_t DynamicActivityModel::countKnightsSince(uint32_t knightInfoId, uint64_t startTime) {
    return countSince(allKnights(), startTime,
                      [knightInfoId](const CardInfo* card) { return uint32_t(card->info_id) == knightInfoId; });
}

uint32_t DynamicActivityModel::countEquipmentSince(uint32_t equipmentInfoId, uint64_t startTime) {
    return countSince(allEquipment(), startTime,
                      [equipmentInfoId](const CardInfo* card) { return uint32_t(card->info_id) == equipmentInfoId; });
}

uint32_t DynamicActivityModel::countKnightsByStarSince(uint32_t star, uint64_t startTime) {
    return countSince(allKnights(), startTime,
                      [star](const CardInfo* card) { return card->cfg && uint32_t(card->cfg->star) == star; });
}

uint32_t DynamicActivityModel::countEquipmentByStarSince(uint32_t star, uint64_t startTime, int equipmentType) {
    return countSince(allEquipment(), startTime, [star, equipmentType](const CardInfo* card) {
        return card->cfg && uint32_t(card->cfg->star) == star &&
               (equipmentType == -1 || card->cfg->card_type == equipmentType);
    });
}

std::string DynamicActivityModel::getRewardText(const out_base::ConfigurableActivityReward* reward) {
    if (!reward) return "";
    const std::string count = countText(reward->size());
    ConfigDataManager* config = ConfigDataManager::getInstance();
    const CardCfg* card = nullptr;
    switch (reward->type()) {
        case 1:
            return text(kGoldText) + count;
        case 2:
            return text(kMoneyText) + count;
        case 3:
            card = config->getHeroCfg(reward->value());
            break;
        case 4:
            card = config->getEquipmentCfg(reward->value());
            break;
        case 5:
            if (const GameItemCfg* item = config->getGameItemCfg(int(reward->value()))) return item->name + count;
            return "";
        default:
            return "";
    }
    return card ? card->name + count : "";
}
