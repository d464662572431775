#include "ShopReceivers.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "ConfigDataManager.h"
#include "DataManager.h"
#include "OrdersData.h"
#include "ServerTime.h"
#include "ShopRebateModule.h"
#include "brel.pb.h"
#include "out_base.pb.h"
#include "testsupport/GameStateFixture.h"
#include "testsupport/TempTable.h"

#include <ctime>

namespace gamestate_test {
namespace {

// 2026-03-10 09:59:00 UTC.
const time_t kNow = 1773136740;
time_t g_now = kNow;
time_t fixedClock() { return g_now; }

class ShopReceiversTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerShopReceivers(dispatcher); }
    void SetUp() override {
        GameStateTest::SetUp();
        ServerTime::setDeviceClock(&fixedClock);
        at(kNow);
        ConfigDataManager* config = ConfigDataManager::getInstance();
        // Two potions of type 1 share a daily limit; the box of type 16 has none.
        loadTempTable({{{"id", "5001"}, {"name", "Potion"}, {"price", "25"}, {"type", "1"}, {"max_use", "3"}},
                       {{"id", "5002"}, {"name", "Big Potion"}, {"price", "3"}, {"type", "1"}, {"max_use", "5"}},
                       {{"id", "5003"}, {"name", "Box"}, {"price", "10"}, {"price_2", "40"}, {"type", "16"}}},
                      [config](const std::string& path) { return config->loadGameItemCfgs(path); });
        loadTempTable({{{"id", "6001"}, {"name", "Daily Gift"}, {"price", "50"}, {"type", "5"}},
                       {{"id", "6002"}, {"name", "Card Pack"}, {"price", "100"}, {"type", "1"}}},
                      [config](const std::string& path) { return config->loadSaleItemCfgs(path); });
    }
    void TearDown() override {
        brel::S2C_GetShopOnsale empty;
        empty.set_ret(0);
        empty.mutable_info();
        empty.set_buy_daily_gift_count(0);
        empty.mutable_item_use_count_list();
        rebates->initWithMessage(empty);
        scheduler()->unscheduleSelector(schedule_selector(ShopRebateModule::update), rebates);
        ServerTime::setDeviceClock(nullptr);
        GameStateTest::TearDown();
    }
    static engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }
    static void at(time_t now) {
        g_now = now;
        ServerTime::getInstance()->setServerTime(int(now));
    }
    static void addWindow(brel::S2C_GetShopOnsale& message, uint32_t id, uint32_t type, uint32_t rate, uint64_t start,
                          uint64_t end) {
        out_base::ShopOnsaleInfo* info = message.mutable_info()->add_list();
        info->set_id(id);
        info->set_type(type);
        info->set_rate(rate);
        info->set_sept_rate(500);
        info->set_start_time(start);
        info->set_end_time(end);
        info->set_sept_start_time(start);
        info->set_sept_end_time(end + 100);
        info->set_flag(0);
    }
    static void addUse(brel::S2C_GetShopOnsale& message, uint32_t item, uint32_t today) {
        out_base::ItemUseCount* used = message.mutable_item_use_count_list()->add_list();
        used->set_item_info_id(item);
        used->set_total_count(today + 10);
        used->set_cur_day_count(today);
    }
    // The requests of the refresh, without the clock's.
    std::vector<uint32_t> shopRequests() const {
        std::vector<uint32_t> ids;
        for (uint32_t id : connection.commands())
            if (id != brel::ID_C2S_GetTime) ids.push_back(id);
        return ids;
    }
    static ItemCfg* game(int id) { return ConfigDataManager::getInstance()->getGameItemCfg(id); }
    static ItemCfg* sale(int id) { return ConfigDataManager::getInstance()->getSaleItemCfg(id); }

    ShopRebateModule* rebates = ShopRebateModule::getInstance();
};

TEST_F(ShopReceiversTest, RebatesApplyWithinTheirWindowBothEndsIncluded) {
    brel::S2C_GetShopOnsale message;
    message.set_ret(0);
    addWindow(message, 5001, 2, 800, kNow - 100, kNow + 100);
    addWindow(message, 5001, 2, 100, kNow - 100, kNow + 100);  // the first entry of an id counts
    addWindow(message, 5002, 2, 333, kNow, kNow + 50);
    addWindow(message, 5003, 2, 700, 0, kNow + 50);  // no start: not running
    addWindow(message, 6001, 1, 500, kNow - 10, kNow);
    addWindow(message, 6002, 3, 500, kNow - 10, kNow);  // another type: skipped
    deliver(brel::ID_S2C_GetShopOnsale, message);

    struct Case {
        ItemCfg* item;
        int priceKind;
        int active;
        uint32_t price;
        int remaining;
    };
    const Case cases[] = {
        {game(5001), 1, 1, 20, 100},                             // 800 of 25
        {game(5001), 2, 1, 0, 200},                              // the clan window is longer; 500 of price_2 0
        {game(5002), 1, 1, 1, 50},                               // 333 of 3, at the window's start
        {game(5003), 1, 0, 10, 0},   {game(5003), 3, 0, 10, 0},  // the soul price is never rebated
        {sale(6001), 1, 1, 25, 0},                               // at the window's end
        {sale(6002), 1, 0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->id * 10 + c.priceKind);
        EXPECT_EQ(c.active, rebates->isRebateActive(uint32_t(c.item->id), ShopRebateModule::listOf(c.item),
                                                    c.priceKind == 3 ? 1 : c.priceKind));
        EXPECT_EQ(c.price, rebates->getRebatePrice(c.item, c.priceKind));
        EXPECT_EQ(c.remaining, rebates->getRebateRemainTime(c.item, c.priceKind));
    }
    EXPECT_EQ(1000u, rebates->getRebateRate(5001, 0, 1));  // the game item's window is not in list 0
    EXPECT_EQ(0, rebates->isRebateActive(5001, 2, 1));
    EXPECT_EQ(1, rebates->isRebateActive(5001, 1, 3));  // a kind without windows: running

    at(kNow + 101);
    EXPECT_EQ(25u, rebates->getRebatePrice(game(5001), 1));
    EXPECT_EQ(0u, rebates->getRebatePrice(nullptr, 1));
}

TEST_F(ShopReceiversTest, TheDailyGiftKeepsItsRebateUntilTodaysPurchase) {
    brel::S2C_GetShopOnsale message;
    message.set_ret(0);
    addWindow(message, 6001, 1, 500, kNow - 10, kNow + 10);
    message.set_buy_daily_gift_count(0);
    deliver(brel::ID_S2C_GetShopOnsale, message);
    EXPECT_EQ(25u, rebates->getRebatePrice(sale(6001), 1));

    brel::S2C_GetShopOnsale bought;  // no windows in it: the earlier ones stay
    bought.set_ret(0);
    bought.set_buy_daily_gift_count(1);
    deliver(brel::ID_S2C_GetShopOnsale, bought);
    EXPECT_EQ(50u, rebates->getRebatePrice(sale(6001), 1));
    EXPECT_EQ(1, rebates->isRebateActive(6001, 0, 1));
}

TEST_F(ShopReceiversTest, ItemsOfOneTypeShareTheirDailyLimit) {
    brel::S2C_GetShopOnsale message;
    message.set_ret(0);
    addUse(message, 5001, 2);
    addUse(message, 5002, 1);
    addUse(message, 5003, 4);  // no daily limit: not summed by type
    addUse(message, 5001, 9);  // the first entry of an id counts
    deliver(brel::ID_S2C_GetShopOnsale, message);
    EXPECT_EQ(2u, rebates->getItemUseCount(5001));
    EXPECT_EQ(4u, rebates->getItemUseCount(5003));
    EXPECT_EQ(0u, rebates->getItemUseCount(7777));
    EXPECT_EQ(12u, rebates->getUseCount(1));  // 2 + 1, and the repeated 9 again for the type
    EXPECT_EQ(0u, rebates->getUseCount(16));

    ItemInfo potion, bigPotion, box, unknown;
    potion.cfg = ConfigDataManager::getInstance()->getGameItemCfg(5001);
    bigPotion.cfg = ConfigDataManager::getInstance()->getGameItemCfg(5002);
    box.cfg = ConfigDataManager::getInstance()->getGameItemCfg(5003);
    EXPECT_FALSE(rebates->canUseItem(&potion));
    EXPECT_FALSE(rebates->canUseItem(&bigPotion));
    EXPECT_TRUE(rebates->canUseItem(&box));
    EXPECT_FALSE(rebates->canUseItem(&unknown));
    EXPECT_FALSE(rebates->canUseItem(nullptr));

    brel::S2C_GetShopOnsale fewer;
    fewer.set_ret(0);
    addUse(fewer, 5001, 1);
    addUse(fewer, 5002, 3);
    deliver(brel::ID_S2C_GetShopOnsale, fewer);
    EXPECT_FALSE(rebates->canUseItem(&potion));  // 4 of type 1 used, the potion allows 3
    EXPECT_TRUE(rebates->canUseItem(&bigPotion));
}

TEST_F(ShopReceiversTest, AFailedReplyChangesNothing) {
    brel::S2C_GetShopOnsale message;
    message.set_ret(7);
    addUse(message, 5001, 3);
    deliver(brel::ID_S2C_GetShopOnsale, message);
    EXPECT_EQ(0u, rebates->getItemUseCount(5001));
    EXPECT_EQ(std::vector<int>{7}, ui.errors);
}

TEST_F(ShopReceiversTest, TheRefreshComesAtTheNextFullHour) {
    struct Case {
        int minute;
        float interval;
    };
    for (const Case& c : {Case{59, 60.0f}, Case{0, 3600.0f}}) {
        SCOPED_TRACE(c.minute);
        at(kNow - 59 * 60 + c.minute * 60);
        brel::S2C_GetShopOnsale message;
        message.set_ret(0);
        deliver(brel::ID_S2C_GetShopOnsale, message);
        scheduler()->update(0);  // the timer starts counting on its first frame
        connection.requests.clear();
        scheduler()->update(c.interval - 1.0f);
        EXPECT_TRUE(shopRequests().empty());
        scheduler()->update(1.0f);
        EXPECT_EQ((std::vector<uint32_t>{brel::ID_C2S_GetShopOnsale, brel::ID_C2S_GetRankActivity}), shopRequests());
        scheduler()->update(c.interval);  // asked once; the reply arms the next refresh
        EXPECT_EQ(2u, shopRequests().size());
    }
}

uint64_t localMidnight(int day) {
    struct tm date {};
    date.tm_year = 126;
    date.tm_mon = 2;
    date.tm_mday = day;
    date.tm_isdst = -1;
    return uint64_t(mktime(&date));
}

void addDay(brel::S2C_GetOrders& message, uint64_t day, std::initializer_list<std::pair<uint32_t, uint32_t>> costs) {
    out_base::CostGoldOrder* order = message.add_gold_costs();
    order->set_day_time(day);
    for (auto [hour, amount] : costs) {
        auto* cost = order->add_costs();
        cost->set_hour(hour);
        cost->set_amount(amount);
    }
}

TEST_F(ShopReceiversTest, GoldSpentSinceCountsFromTheBeginningOfTheHour) {
    brel::S2C_GetOrders message;
    message.set_ret(0);
    addDay(message, localMidnight(10), {{9, 20}, {15, 30}});
    addDay(message, localMidnight(11), {{2, 10}});
    auto* recharge = message.add_recharges();
    recharge->set_amount(6.0);
    recharge->set_time(42);
    deliver(brel::ID_S2C_GetOrders, message);

    OrdersData* orders = OrdersData::getInstance();
    struct Case {
        uint64_t since;
        uint32_t spent;
    };
    const Case cases[] = {
        {localMidnight(10) + 10 * 3600 + 1800, 40},
        {localMidnight(10) + 9 * 3600, 60},
        {localMidnight(11), 10},
        {localMidnight(12), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.since);
        EXPECT_EQ(c.spent, orders->getCostGoldSince(c.since));
    }
    EXPECT_TRUE(orders->hasCostGoldSince(localMidnight(12), 0));
    EXPECT_FALSE(orders->hasCostGoldSince(localMidnight(11), 11));

    brel::S2C_GetOrders rechargesOnly;  // no gold costs: the spending stays
    rechargesOnly.set_ret(0);
    rechargesOnly.add_recharges()->set_amount(30.0);
    rechargesOnly.mutable_recharges(0)->set_time(43);
    deliver(brel::ID_S2C_GetOrders, rechargesOnly);
    EXPECT_EQ(60u, orders->getCostGoldSince(localMidnight(10)));
    ASSERT_EQ(1u, orders->getRechargeOrders().size());
    EXPECT_EQ(43u, orders->getRechargeOrders()[0].time);

    brel::S2C_GetOrders unordered;  // the walk stops at the first hour below the asked one
    unordered.set_ret(0);
    addDay(unordered, localMidnight(10), {{15, 30}, {9, 20}});
    deliver(brel::ID_S2C_GetOrders, unordered);
    EXPECT_EQ(0u, orders->getCostGoldSince(localMidnight(10) + 10 * 3600));

    brel::S2C_GetOrders failed;
    failed.set_ret(3);
    addDay(failed, localMidnight(10), {{11, 500}});
    deliver(brel::ID_S2C_GetOrders, failed);
    EXPECT_EQ(0u, orders->getCostGoldSince(localMidnight(10) + 10 * 3600));
    EXPECT_EQ(std::vector<int>{3}, ui.errors);
}

}  // namespace
}  // namespace gamestate_test
