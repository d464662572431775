#include "ShopRebateModule.h"

#include <ctime>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "ItemInfo.h"
#include "RankActivitySenders.h"
#include "ShopSenders.h"
#include "ServerTime.h"
#include "brel.pb.h"
#include "out_base.pb.h"

namespace {

const uint32_t kNoRebate = 1000;
const int kSaleItemKind = 2;
const int kDailyGiftType = 5;

uint64_t now() { return uint64_t(ServerTime::getInstance()->getCurrentTime()); }

// The window of the price kind; false for a kind without rebates.
bool windowOf(const ShopRebateModule::RebateInfo& info, int priceKind, uint64_t& start, uint64_t& end) {
    if (priceKind == 2) {
        start = info.septStartTime;
        end = info.septEndTime;
        return true;
    }
    if (priceKind == 1) {
        start = info.startTime;
        end = info.endTime;
        return true;
    }
    return false;
}

}  // namespace

// Lives until the process ends: the scheduler may hold it as a target until then.
ShopRebateModule* ShopRebateModule::getInstance() {
    static ShopRebateModule* instance = new ShopRebateModule();
    return instance;
}

int ShopRebateModule::listOf(const ItemCfg* item) {
    return item->item_kind == kSaleItemKind ? kSaleItemList : kGameItemList;
}

void ShopRebateModule::initWithMessage(const brel::S2C_GetShopOnsale& message) {
    if (message.has_info()) {
        m_rebates[kSaleItemList].clear();
        m_rebates[kGameItemList].clear();
        for (const out_base::ShopOnsaleInfo& onsale : message.info().list()) {
            if (onsale.type() != 1 && onsale.type() != 2) continue;
            RebateInfo info;
            info.rate = onsale.rate();
            info.septRate = onsale.sept_rate();
            info.startTime = onsale.start_time();
            info.endTime = onsale.end_time();
            info.septStartTime = onsale.sept_start_time();
            info.septEndTime = onsale.sept_end_time();
            info.flag = onsale.flag();
            m_rebates[onsale.type() == 1 ? kSaleItemList : kGameItemList].emplace(onsale.id(), info);
        }
    }
    if (message.has_buy_daily_gift_count()) m_buyDailyGiftCount = message.buy_daily_gift_count();
    if (message.has_item_use_count_list()) {
        m_itemUseCounts.clear();
        m_typeUseCounts.clear();
        for (const out_base::ItemUseCount& used : message.item_use_count_list().list()) {
            const ItemUseCount counts{used.total_count(), used.cur_day_count()};
            m_itemUseCounts.emplace(used.item_info_id(), counts);
            const GameItemCfg* cfg = ConfigDataManager::getInstance()->getGameItemCfg(int(used.item_info_id()));
            if (!cfg || DataManager::getItemMaxUse(cfg) == 0) continue;
            ItemUseCount& typeCounts = m_typeUseCounts[uint32_t(cfg->type)];
            typeCounts.totalCount += counts.totalCount;
            typeCounts.curDayCount += counts.curDayCount;
        }
    }
    scheduleHourlyRefresh();
}

const ShopRebateModule::RebateInfo* ShopRebateModule::findRebate(uint32_t itemId, int list) const {
    if (list != kSaleItemList && list != kGameItemList) return nullptr;
    auto found = m_rebates[list].find(itemId);
    return found == m_rebates[list].end() ? nullptr : &found->second;
}

int ShopRebateModule::isRebateActive(uint32_t itemId, int list, int priceKind) const {
    const RebateInfo* info = findRebate(itemId, list);
    if (!info) return 0;
    uint64_t start = 0, end = 0;
    if (!windowOf(*info, priceKind, start, end)) return 1;
    if (start == 0 || end == 0) return 0;
    const uint64_t time = now();
    return start <= time && time <= end ? 1 : 0;
}

uint32_t ShopRebateModule::getRebateRate(uint32_t itemId, int list, int priceKind) const {
    if ((priceKind != 1 && priceKind != 2) || isRebateActive(itemId, list, priceKind) != 1) return kNoRebate;
    const RebateInfo* info = findRebate(itemId, list);
    return priceKind == 2 ? info->septRate : info->rate;
}

uint32_t ShopRebateModule::getRebatePrice(const ItemCfg* item, int priceKind) const {
    if (!item) return 0;
    if (priceKind != 1 && priceKind != 2) return uint32_t(item->price);
    const uint32_t listPrice = uint32_t(priceKind == 2 ? item->price_2 : item->price);
    const int list = listOf(item);
    if (isRebateActive(uint32_t(item->id), list, priceKind) != 1) return listPrice;
    const uint32_t rate = getRebateRate(uint32_t(item->id), list, priceKind);
    if (rate == kNoRebate) return listPrice;
    if (item->item_kind == kSaleItemKind) {
        const auto* sale = dynamic_cast<const SaleItemCfg*>(item);
        if (!sale || (sale->sale_type == kDailyGiftType && m_buyDailyGiftCount != 0)) return listPrice;
    }
    return uint32_t(float(rate) * float(listPrice) / 1000.0f + 0.5f);
}

int ShopRebateModule::getRebateRemainTime(const ItemCfg* item, int priceKind) const {
    if (!item || (priceKind != 1 && priceKind != 2)) return 0;
    const int list = listOf(item);
    if (isRebateActive(uint32_t(item->id), list, priceKind) != 1) return 0;
    const RebateInfo* info = findRebate(uint32_t(item->id), list);
    const uint64_t end = priceKind == 2 ? info->septEndTime : info->endTime;
    return int(int32_t(end) - int32_t(ServerTime::getInstance()->getCurrentTime()));
}

uint32_t ShopRebateModule::getItemUseCount(uint32_t itemInfoId) const {
    auto found = m_itemUseCounts.find(itemInfoId);
    return found == m_itemUseCounts.end() ? 0 : found->second.curDayCount;
}

uint32_t ShopRebateModule::getUseCount(uint32_t itemType) const {
    auto found = m_typeUseCounts.find(itemType);
    return found == m_typeUseCounts.end() ? 0 : found->second.curDayCount;
}

bool ShopRebateModule::canUseItem(const ItemInfo* item) const {
    if (!item || !item->cfg) return false;
    const int limit = DataManager::getItemMaxUse(item->cfg);
    if (limit == 0) return true;
    return getUseCount(uint32_t(item->cfg->type)) < uint32_t(limit);
}

void ShopRebateModule::scheduleHourlyRefresh() {
    const time_t clock = time_t(ServerTime::getInstance()->getCurrentTime());
    struct tm local {};
    localtime_r(&clock, &local);
    const float interval = float(3600 - 60 * local.tm_min);
    engine::CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(ShopRebateModule::update),
                                                                           this, interval, false);
}

void ShopRebateModule::update(float) {
    engine::CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(ShopRebateModule::update), this);
    ShopSenders::sendGetShopOnsale();
    RankActivitySenders::sendGetRankActivity();
}
