// The shop: buying items and sale items with the shop price (gold or money) or with soul, using
// held items. Prices come from the demo bundle's item tables, so the world and the client agree.
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <tinyxml2.h>

#include <algorithm>
#include <map>
#include <string>

namespace devserver {

namespace {

using Message = World::Message;
using Replies = World::Replies;

const uint32_t kShopPrice = 1;
const uint32_t kSoulPrice = 3;
const int kGoldPrice = 1;
const int kMoneyPrice = 2;

// What the shop needs of one row of the item tables.
struct Goods {
    int priceType = 0;
    uint32_t price = 0;
    uint32_t soulPrice = 0;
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
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    answer.set_ret(pay(role, *goods, request.size(), request.purchase_type()));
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
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    answer.set_ret(goods ? pay(role, *goods, 1, request.purchase_type()) : uint32_t(brel::RET_ERROR));
    if (answer.ret() == brel::RET_OK) {
        if (goods->givenItem != 0) answer.set_item_id(giveItem(world, goods->givenItem, 1, replies));
        world.reply("S2C_GetRole", replies);
    }
    world.reply(answer, replies);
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

}  // namespace

void addShopRules(World& world) {
    world.addRule("C2S_PurchaseItem", purchaseItem);
    world.addRule("C2S_PurchaseSaleItem", purchaseSaleItem);
    world.addRule("C2S_UseItem", useItem);
}

}  // namespace devserver
