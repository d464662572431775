// The shop: buying items and sale items with the shop price (gold or money), with soul or with the
// rotary score, using held items (a shield raises the player's shield, a recovery item or a money bag adds to the
// role), the lottery's draws, and the VIP shop's packs and daily gifts. Prices come from the demo bundle's item tables,
// so the world and the client agree.
#include "devserver/RuleSupport.h"
#include "devserver/World.h"
#include "devserver/WorldClock.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace devserver {

namespace {

using Message = World::Message;
using Replies = World::Replies;

const uint32_t kShopPrice = 1;
const uint32_t kSoulPrice = 3;
const uint32_t kScorePrice = 4;
const int kGoldPrice = 1;
const int kMoneyPrice = 2;

// What the shop needs of one row of the item tables.
struct Goods {
    int priceType = 0;
    uint32_t price = 0;
    uint32_t soulPrice = 0;
    uint32_t scorePrice = 0;
    uint32_t maxStack = 0;
    uint32_t givenItem = 0;  // a sale item: the item it brings
};

std::map<uint32_t, Goods> readGoods(const std::string& file, bool sale) {
    std::map<uint32_t, Goods> goods;
    tinyxml2::XMLDocument document;
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return goods;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement(); row;
         row = row->NextSiblingElement()) {
        Goods entry;
        entry.priceType = row->IntAttribute("price_type");
        entry.price = row->UnsignedAttribute("price");
        entry.soulPrice = row->UnsignedAttribute("price_3");
        entry.scorePrice = row->UnsignedAttribute("price_4");
        entry.maxStack = sale ? 0 : row->UnsignedAttribute("max_stack_size");
        entry.givenItem = sale ? row->UnsignedAttribute("value_1") : 0;
        goods[row->UnsignedAttribute("id")] = entry;
    }
    return goods;
}

std::string tableFile(World& world, const char* name) { return world.directory() + "/../bundle/tables/" + name; }

const Goods* findGoods(World& world, const char* table, bool sale, uint32_t id) {
    static std::map<std::string, std::map<uint32_t, Goods>> tables;
    auto loaded = tables.find(table);
    if (loaded == tables.end()) loaded = tables.emplace(table, readGoods(tableFile(world, table), sale)).first;
    auto found = loaded->second.find(id);
    return found == loaded->second.end() ? nullptr : &found->second;
}

// Takes the price from the role: gold from the presented gold first, money from the unsafe money
// first. The result code of the payment.
uint32_t pay(out_base::Role& role, const Goods& goods, uint32_t count, uint32_t purchaseType) {
    if (purchaseType == kSoulPrice) {
        const uint32_t total = goods.soulPrice * count;
        if (role.soul() < total) return brel::RET_ERROR;
        role.set_soul(role.soul() - total);
        return brel::RET_OK;
    }
    if (purchaseType != kShopPrice) return brel::RET_ERROR;
    const uint32_t total = goods.price * count;
    if (goods.priceType == kGoldPrice) {
        if (role.presented_gold() + role.purchased_gold() < total) return brel::RET_GOLD_IS_NOT_ENOUGH;
        const uint32_t presented = std::min(role.presented_gold(), total);
        role.set_presented_gold(role.presented_gold() - presented);
        role.set_purchased_gold(role.purchased_gold() - (total - presented));
        return brel::RET_OK;
    }
    if (goods.priceType == kMoneyPrice) {
        if (role.unsafe_money() + role.safe_money() < total) return brel::RET_MONEY_IS_NOT_ENOUGH;
        const uint32_t unsafe = std::min(role.unsafe_money(), total);
        role.set_unsafe_money(role.unsafe_money() - unsafe);
        role.set_safe_money(role.safe_money() - (total - unsafe));
        return brel::RET_OK;
    }
    return brel::RET_ERROR;
}

// The same for a purchase in any price kind: the rotary score is taken from the rotary table,
// whose new score follows.
uint32_t payFor(World& world, const Goods& goods, uint32_t count, uint32_t purchaseType, Replies& replies) {
    if (purchaseType != kScorePrice)
        return pay(*world.state<brel::S2C_GetRole>().mutable_role(), goods, count, purchaseType);
    brel::S2C_GetTurnTableInfo& table = world.state<brel::S2C_GetTurnTableInfo>();
    const uint32_t total = goods.scorePrice * count;
    if (table.score() < total) return brel::RET_ERROR;
    table.set_score(table.score() - total);
    world.reply(table, replies);
    return brel::RET_OK;
}

out_base::Item* findHeld(brel::S2C_GetItem& items, uint32_t itemInfoId) {
    for (out_base::Item& item : *items.mutable_item())
        if (item.item_info_id() == itemInfoId) return &item;
    return nullptr;
}

}  // namespace

// Adds to the held stack of the item, or a new item; answers with the changed item.
uint32_t giveItem(World& world, uint32_t itemInfoId, uint32_t count, Replies& replies) {
    brel::S2C_GetItem& items = world.state<brel::S2C_GetItem>();
    if (out_base::Item* held = findHeld(items, itemInfoId)) {
        held->set_stack_size(held->stack_size() + count);
        brel::S2C_SetItem changed;
        *changed.mutable_item() = *held;
        world.reply(changed, replies);
        return held->id();
    }
    uint32_t id = 1;
    for (const out_base::Item& item : items.item()) id = std::max(id, item.id() + 1);
    out_base::Item* fresh = items.add_item();
    fresh->set_id(id);
    fresh->set_item_info_id(itemInfoId);
    fresh->set_stack_size(count);
    brel::S2C_AddItem added;
    *added.add_item() = *fresh;
    world.reply(added, replies);
    return id;
}

void growItem(World& world, uint32_t itemId, uint32_t count, Replies& replies) {
    for (out_base::Item& held : *world.state<brel::S2C_GetItem>().mutable_item()) {
        if (held.id() != itemId || count == 0) continue;
        held.set_stack_size(held.stack_size() + count);
        brel::S2C_SetItem changed;
        *changed.mutable_item() = held;
        world.reply(changed, replies);
        return;
    }
}

namespace {

void purchaseItem(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_PurchaseItem&>(message);
    brel::S2C_PurchaseItem answer;
    answer.set_item_info_id(request.item_info_id());
    answer.set_size(request.size());
    const Goods* goods = findGoods(world, "item_info.xml", false, request.item_info_id());
    brel::S2C_GetItem& items = world.state<brel::S2C_GetItem>();
    const out_base::Item* held = findHeld(items, request.item_info_id());
    const uint32_t holding = held ? held->stack_size() : 0;
    if (!goods || request.size() == 0 || holding + request.size() > goods->maxStack) {
        answer.set_ret(brel::RET_ERROR);
        world.reply(answer, replies);
        return;
    }
    answer.set_ret(payFor(world, *goods, request.size(), request.purchase_type(), replies));
    if (answer.ret() != brel::RET_OK) {
        world.reply(answer, replies);
        return;
    }
    giveItem(world, request.item_info_id(), request.size(), replies);
    world.reply("S2C_GetRole", replies);
    world.reply(answer, replies);
}

void purchaseSaleItem(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_PurchaseSaleItem&>(message);
    brel::S2C_PurchaseSaleItem answer;
    answer.set_sale_item_info_id(request.sale_item_info_id());
    const Goods* goods = findGoods(world, "sale_item_info.xml", true, request.sale_item_info_id());
    answer.set_ret(goods ? payFor(world, *goods, 1, request.purchase_type(), replies) : uint32_t(brel::RET_ERROR));
    if (answer.ret() == brel::RET_OK) {
        if (goods->givenItem != 0) answer.set_item_id(giveItem(world, goods->givenItem, 1, replies));
        world.reply("S2C_GetRole", replies);
    }
    world.reply(answer, replies);
}

// What an item of the plain use gives, by its type: energy, physical strength or money, as much as
// its value. Answers whether the role changed.
const uint32_t kEnergyItem = 1, kPhysicalItem = 2, kMoneyItem = 3;

bool applyUse(World& world, uint32_t itemInfoId) {
    const TableRow* row = tableRow("item_info.xml", itemInfoId);
    if (!row) return false;
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    const uint32_t type = number(*row, "type"), value = number(*row, "value");
    if (type == kEnergyItem) refill(role, value, 0);
    if (type == kPhysicalItem) refill(role, 0, value);
    if (type == kMoneyItem) role.set_unsafe_money(role.unsafe_money() + value);
    return type == kEnergyItem || type == kPhysicalItem || type == kMoneyItem;
}

void useItem(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_UseItem&>(message);
    brel::S2C_UseItem answer;
    answer.set_item_id(request.item_id());
    answer.set_ret(brel::RET_ERROR);
    auto* items = world.state<brel::S2C_GetItem>().mutable_item();
    for (int i = 0; i < items->size(); ++i) {
        out_base::Item& item = *items->Mutable(i);
        if (item.id() != request.item_id() || item.stack_size() == 0) continue;
        answer.set_ret(brel::RET_OK);
        answer.set_item_info_id(item.item_info_id());
        if (isShield(item.item_info_id())) raiseShield(world, item.item_info_id(), replies);
        if (applyUse(world, item.item_info_id())) world.reply("S2C_GetRole", replies);
        if (item.stack_size() > 1) {
            item.set_stack_size(item.stack_size() - 1);
            brel::S2C_SetItem changed;
            *changed.mutable_item() = item;
            world.reply(changed, replies);
        } else {
            items->DeleteSubrange(i, 1);
            brel::S2C_DelItem removed;
            removed.add_item_id(request.item_id());
            world.reply(removed, replies);
        }
        break;
    }
    world.reply(answer, replies);
}

// The lottery: slot k (1 to 3) draws free once its moment has come (the bronze slot also needs a
// free draw left of the day's five), or for its price in gold when forced. A free draw starts the
// slot's cool-down. Every draw brings a healing potion.
const uint32_t kLotteryPrices[] = {8, 58, 268};
const uint32_t kLotteryCooldowns[] = {600, 86400, 172800};
const uint32_t kLotteryPrize = 5001;

uint32_t drawLottery(World& world, const brel::C2S_LoginRewardBranch& request) {
    brel::S2C_LoginReward& slots = world.state<brel::S2C_LoginReward>();
    const uint32_t k = request.id();
    if (k < 1 || k > 3) return brel::RET_ERROR;
    while (slots.times_size() < 3) slots.add_times(0);
    const uint32_t now = uint32_t(worldNow());
    if (request.is_force() == 0) {
        if (slots.times(int(k - 1)) > now || (k == 1 && slots.timer() == 0)) return brel::RET_ERROR;
        slots.set_times(int(k - 1), now + kLotteryCooldowns[k - 1]);
        if (k == 1) slots.set_timer(slots.timer() - 1);
        return brel::RET_OK;
    }
    Goods price;
    price.priceType = kGoldPrice;
    price.price = kLotteryPrices[k - 1];
    return pay(*world.state<brel::S2C_GetRole>().mutable_role(), price, 1, kShopPrice);
}

void loginRewardBranch(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_LoginRewardBranch&>(message);
    brel::S2C_LoginRewardBranch answer;
    answer.set_is_force(request.is_force());
    answer.set_ret(drawLottery(world, request));
    if (answer.ret() == brel::RET_OK) {
        // The answer names the player's stack the prize went to, as the award scene looks it up.
        answer.set_item_id(giveItem(world, kLotteryPrize, 1, replies));
        if (request.is_force() != 0) world.reply("S2C_GetRole", replies);
    }
    world.reply(answer, replies);
}

// What the VIP rules need of a row of the VIP tables: its level and its awards (type, value, size).
struct VipRow {
    uint32_t vipLevel = 0;
    uint32_t price = 0;
    uint32_t maxBuyCount = 1;
    std::vector<std::array<uint32_t, 3>> awards;
};

std::map<uint32_t, VipRow> readVipRows(World& world, const char* table) {
    std::map<uint32_t, VipRow> rows;
    tinyxml2::XMLDocument document;
    const std::string file = tableFile(world, table);
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return rows;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement(); row;
         row = row->NextSiblingElement()) {
        VipRow entry;
        entry.vipLevel = row->UnsignedAttribute("vip_level", row->UnsignedAttribute("id"));
        entry.price = row->UnsignedAttribute("new_price");
        entry.maxBuyCount = std::max(1u, row->UnsignedAttribute("max_buy_count"));
        for (int n = 1; n <= 2; ++n) {
            const std::string k = std::to_string(n);
            const uint32_t type = row->UnsignedAttribute(("type_" + k).c_str());
            if (type != 0)
                entry.awards.push_back({type, row->UnsignedAttribute(("value_" + k).c_str()),
                                        row->UnsignedAttribute(("size_" + k).c_str())});
        }
        rows[row->UnsignedAttribute("id")] = entry;
    }
    return rows;
}

const VipRow* findVipRow(World& world, const char* table, uint32_t id) {
    static std::map<std::string, std::map<uint32_t, VipRow>> tables;
    auto loaded = tables.find(table);
    if (loaded == tables.end()) loaded = tables.emplace(table, readVipRows(world, table)).first;
    auto found = loaded->second.find(id);
    return found == loaded->second.end() ? nullptr : &found->second;
}

// Hands the gold, money and items of a VIP row to the player and lists them in the reply; the
// cards and drop packs of the demo rows are not handed out.
template <class Answer>
void giveVipAwards(World& world, const VipRow& row, Answer& answer, Replies& replies) {
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    for (const auto& award : row.awards) {
        if (award[0] == 1) {
            role.set_presented_gold(role.presented_gold() + award[2]);
            answer.set_gold(answer.gold() + award[2]);
        } else if (award[0] == 2) {
            role.set_unsafe_money(role.unsafe_money() + award[2]);
            answer.set_money(answer.money() + award[2]);
        } else if (award[0] == 5) {
            auto* unit = answer.add_items();
            unit->set_id(giveItem(world, award[1], award[2], replies));
            unit->set_size(award[2]);
        }
    }
    world.reply("S2C_GetRole", replies);
}

bool sameDay(uint64_t one, uint64_t other) {
    const std::time_t a = std::time_t(one), b = std::time_t(other);
    std::tm first{}, second{};
    localtime_r(&a, &first);
    localtime_r(&b, &second);
    return first.tm_year == second.tm_year && first.tm_yday == second.tm_yday;
}

void getVipDailyBox(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetVipDailyBox&>(message);
    brel::S2C_GetVipDailyBox answer;
    brel::S2C_VipStatus& status = world.state<brel::S2C_VipStatus>();
    const out_base::Role& role = world.state<brel::S2C_GetRole>().role();
    const VipRow* row = findVipRow(world, "vip_info.xml", request.box_id());
    const uint64_t now = uint64_t(worldNow());
    if (!row || request.box_id() == 0 || request.box_id() != role.vip()) {
        answer.set_ret(brel::RET_VIP_LEVEL_NOT_MATCH);
    } else if (status.daily_gift_reward_time() != 0 && sameDay(status.daily_gift_reward_time(), now)) {
        answer.set_ret(brel::RET_VIP_AWARD_ALREADY_REWARDED);
    } else {
        answer.set_ret(brel::RET_OK);
        status.set_daily_gift_reward_time(now);
        giveVipAwards(world, *row, answer, replies);
        world.reply(status, replies);
    }
    world.reply(answer, replies);
}

out_base::GiftStatisticList::GiftStatistic& boughtCount(brel::S2C_VipStatus& status, uint32_t id) {
    for (auto& bought : *status.mutable_bought_gifts()->mutable_list())
        if (bought.id() == id) return bought;
    auto* fresh = status.mutable_bought_gifts()->add_list();
    fresh->set_id(id);
    fresh->set_count(0);
    return *fresh;
}

void buyVipBox(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_BuyVipBox&>(message);
    brel::S2C_BuyVipBox answer;
    brel::S2C_VipStatus& status = world.state<brel::S2C_VipStatus>();
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    const VipRow* row = findVipRow(world, "vip_store_info.xml", request.vip_store_id());
    if (!row || role.vip() < row->vipLevel) {
        answer.set_ret(brel::RET_VIP_LEVEL_NOT_MATCH);
        world.reply(answer, replies);
        return;
    }
    auto& bought = boughtCount(status, request.vip_store_id());
    Goods price;
    price.priceType = kGoldPrice;
    price.price = row->price;
    if (bought.count() >= row->maxBuyCount)
        answer.set_ret(brel::RET_VIP_STORE_ALREADY_BOUGHT);
    else
        answer.set_ret(pay(role, price, 1, kShopPrice));
    if (answer.ret() == brel::RET_OK) {
        bought.set_count(bought.count() + 1);
        world.reply(status, replies);
        giveVipAwards(world, *row, answer, replies);
    }
    world.reply(answer, replies);
}

}  // namespace

void addShopRules(World& world) {
    world.addRule("C2S_BuyVipBox", buyVipBox);
    world.addRule("C2S_GetVipDailyBox", getVipDailyBox);
    world.addRule("C2S_LoginRewardBranch", loginRewardBranch);
    world.addRule("C2S_PurchaseItem", purchaseItem);
    world.addRule("C2S_PurchaseSaleItem", purchaseSaleItem);
    world.addRule("C2S_UseItem", useItem);
}

}  // namespace devserver
