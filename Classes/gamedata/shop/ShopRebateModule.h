#pragma once

#include <cstdint>
#include <map>

#include "cocoa/CCObject.h"

namespace brel {
class S2C_GetShopOnsale;
}
class ItemCfg;
class ItemInfo;

// What the server says about shop offers and the day's item use: the rebate windows of the shop
// and clan prices, whether the daily gift was bought today, and today's uses per item and per item
// type. Filled from S2C_GetShopOnsale; asks again once an hour.
class ShopRebateModule : public engine::CCObject {
public:
    struct RebateInfo {
        uint32_t rate = 1000;
        uint32_t septRate = 1000;
        uint64_t startTime = 0;
        uint64_t endTime = 0;
        uint64_t septStartTime = 0;
        uint64_t septEndTime = 0;
        uint32_t flag = 0;
    };
    struct ItemUseCount {
        uint32_t totalCount = 0;
        uint32_t curDayCount = 0;
    };
    // List 0 holds the sale-item rows' windows, list 1 the game-item rows'.
    static const int kSaleItemList = 0;
    static const int kGameItemList = 1;

    static ShopRebateModule* getInstance();

    void initWithMessage(const brel::S2C_GetShopOnsale& message);

    // 1 while a window of the price kind (1 shop, 2 clan) runs now, both ends included.
    int isRebateActive(uint32_t itemId, int list, int priceKind) const;
    // The running window's rate in per mille; 1000 otherwise.
    uint32_t getRebateRate(uint32_t itemId, int list, int priceKind) const;
    // The price of one unit in the price kind, rebated while a window runs.
    uint32_t getRebatePrice(const ItemCfg* item, int priceKind) const;
    // Seconds left in the running window; 0 when none runs.
    int getRebateRemainTime(const ItemCfg* item, int priceKind) const;
    uint32_t getItemUseCount(uint32_t itemInfoId) const;
    uint32_t getUseCount(uint32_t itemType) const;
    // Whether the held item may still be used today (its type's daily limit shared by all items of it).
    bool canUseItem(const ItemInfo* item) const;

    void scheduleHourlyRefresh();
    void update(float dt) override;

    // The list an item configuration's windows are in.
    static int listOf(const ItemCfg* item);

private:
    ShopRebateModule() = default;
    const RebateInfo* findRebate(uint32_t itemId, int list) const;

    std::map<uint32_t, RebateInfo> m_rebates[2];
    uint32_t m_buyDailyGiftCount = 0;
    std::map<uint32_t, ItemUseCount> m_itemUseCounts;
    std::map<uint32_t, ItemUseCount> m_typeUseCounts;
};
