// The beauties: playing with one (money, within the day's plays), levelling one up with flowers,
// winning her love with candles at her top level (one more star), and opening a locked one. The
// costs and conditions come from the demo bundle's beauty table, so the world and the client agree.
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

const uint32_t kFlowerItem = 301;
const uint32_t kCandleItem = 302;
const uint32_t kPlaysPerDay = 10;
const uint32_t kPlayMoney = 100;
const uint32_t kOpenPrice = 200;
const uint32_t kOpenByCondition = 1;
const int kAnyCondition = 1;
const int kReachCondition = 3;

// What the world needs of one row of the beauty table.
struct BeautyRow {
    int nameId = 0;
    int star = 0;
    int unlockLevel = 0;
    int conditionType = 0;
    int maxLevel = 0;
    int initExp = 0;
    int expGrowth = 0;
    int candleCost = 0;
};

const std::map<uint32_t, BeautyRow>& beautyRows(World& world) {
    static std::map<uint32_t, BeautyRow> rows;
    if (!rows.empty()) return rows;
    tinyxml2::XMLDocument document;
    const std::string file = world.directory() + "/../bundle/tables/beauty_info.xml";
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return rows;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement(); row;
         row = row->NextSiblingElement()) {
        BeautyRow entry;
        entry.nameId = row->IntAttribute("name_id");
        entry.star = row->IntAttribute("star");
        entry.unlockLevel = row->IntAttribute("unlock_level");
        entry.conditionType = row->IntAttribute("condition_type");
        entry.maxLevel = row->IntAttribute("max_level");
        entry.initExp = row->IntAttribute("init_exp");
        entry.expGrowth = row->IntAttribute("exp_growth");
        entry.candleCost = row->IntAttribute("candle_cost");
        rows[row->UnsignedAttribute("id")] = entry;
    }
    return rows;
}

const BeautyRow* findRow(World& world, uint32_t id) {
    const auto& rows = beautyRows(world);
    auto found = rows.find(id);
    return found == rows.end() ? nullptr : &found->second;
}

// The row of the same beauty one star up; 0 when the table has none.
uint32_t nextStarRow(World& world, const BeautyRow& row) {
    for (const auto& [id, other] : beautyRows(world))
        if (other.nameId == row.nameId && other.star == row.star + 1) return id;
    return 0;
}

int starBaseLevel(int star) { return star <= 0 ? 1 : star >= 10 ? 100 : 10 * star; }

out_base::Beauty* findBeauty(World& world, uint32_t id) {
    for (out_base::Beauty& beauty : *world.state<brel::S2C_GetBeautyList>().mutable_beautylist())
        if (beauty.id() == id) return &beauty;
    return nullptr;
}

// Takes the count from the player's item of that instance id and item kind; tells the client.
bool takeItem(World& world, uint32_t itemId, uint32_t itemInfoId, uint32_t count, Replies& replies) {
    auto* items = world.state<brel::S2C_GetItem>().mutable_item();
    for (int i = 0; i < items->size(); ++i) {
        out_base::Item& item = *items->Mutable(i);
        if (item.id() != itemId || item.item_info_id() != itemInfoId || item.stack_size() < count) continue;
        if (item.stack_size() > count) {
            item.set_stack_size(item.stack_size() - count);
            brel::S2C_SetItem changed;
            *changed.mutable_item() = item;
            world.reply(changed, replies);
        } else {
            items->DeleteSubrange(i, 1);
            brel::S2C_DelItem removed;
            removed.add_item_id(itemId);
            world.reply(removed, replies);
        }
        return true;
    }
    return false;
}

void playBeauty(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_PlayBeauty&>(message);
    brel::S2C_GetBeautyList& list = world.state<brel::S2C_GetBeautyList>();
    brel::S2C_PlayBeauty answer;
    const uint32_t allowed = kPlaysPerDay + uint32_t(list.beautylist_size()) + list.nice_num();
    if (!findBeauty(world, request.id()) || list.play_num() >= allowed) {
        answer.set_ret(brel::RET_BEAUTY_PLAY_NUM_LIMIT);
        world.reply(answer, replies);
        return;
    }
    list.set_play_num(list.play_num() + 1);
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    role.set_unsafe_money(role.unsafe_money() + kPlayMoney);
    world.reply("S2C_GetRole", replies);
    answer.set_ret(brel::RET_OK);
    answer.set_play_num(list.play_num());
    answer.set_nice_num(list.nice_num());
    answer.set_money(kPlayMoney);
    world.reply(answer, replies);
}

void levelupBeauty(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_LevelupBeauty&>(message);
    brel::S2C_LevelupBeauty answer;
    out_base::Beauty* beauty = findBeauty(world, request.id());
    const BeautyRow* row = beauty ? findRow(world, beauty->info_id()) : nullptr;
    if (!row || int(beauty->level()) >= row->maxLevel) {
        answer.set_ret(brel::RET_BEAUTY_MAX_LEVEL);
        world.reply(answer, replies);
        return;
    }
    const int cost = row->initExp + row->expGrowth * (int(beauty->level()) - starBaseLevel(row->star));
    if (cost < 0 || !takeItem(world, request.itemid(), kFlowerItem, uint32_t(cost), replies)) {
        answer.set_ret(brel::RET_BEAUTY_FLOWER_NOT_ENOUCH);
        world.reply(answer, replies);
        return;
    }
    beauty->set_level(beauty->level() + 1);
    answer.set_ret(brel::RET_OK);
    *answer.mutable_beauty() = *beauty;
    world.reply(answer, replies);
}

void loveBeauty(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_LoveBeauty&>(message);
    brel::S2C_LoveBeauty answer;
    out_base::Beauty* beauty = findBeauty(world, request.id());
    const BeautyRow* row = beauty ? findRow(world, beauty->info_id()) : nullptr;
    const uint32_t next = row ? nextStarRow(world, *row) : 0;
    if (!row || next == 0) {
        answer.set_ret(brel::RET_BEAUTY_MAX_STAR);
    } else if (int(beauty->level()) < row->maxLevel) {
        answer.set_ret(brel::RET_BEAUTY_NOT_ENOUCH_LEVEL_TO_LOVE);
    } else if (!takeItem(world, request.item_id(), kCandleItem, uint32_t(row->candleCost), replies)) {
        answer.set_ret(brel::RET_BEAUTY_CANDLE_NOT_ENOUCH);
    } else {
        beauty->set_info_id(next);
        beauty->set_star(beauty->star() + 1);
        beauty->set_love_num(beauty->love_num() + 1);
        answer.set_ret(brel::RET_OK);
        *answer.mutable_beauty() = *beauty;
    }
    world.reply(answer, replies);
}

// Opening by the conditions is refused for a beauty whose condition the demo player cannot meet
// (the client then offers the other way, which costs gold).
uint32_t openResult(World& world, const BeautyRow& row, uint32_t type) {
    const out_base::Role& role = world.state<brel::S2C_GetRole>().role();
    if (int(role.level()) < row.unlockLevel) return brel::RET_BEAUTY_USER_LEVEL_NOT_ARRIVE;
    for (const out_base::Beauty& beauty : world.state<brel::S2C_GetBeautyList>().beautylist()) {
        const BeautyRow* held = findRow(world, beauty.info_id());
        if (held && held->nameId == row.nameId) return brel::RET_ERROR;
    }
    if (type == kOpenByCondition)
        return row.conditionType == kAnyCondition || row.conditionType == kReachCondition
                   ? uint32_t(brel::RET_BEAUTY_CONDITION_NOT_ARRIVE)
                   : uint32_t(brel::RET_OK);
    return role.presented_gold() + role.purchased_gold() < kOpenPrice ? uint32_t(brel::RET_BEAUTY_GOLD_NOT_ENOUCH)
                                                                      : uint32_t(brel::RET_OK);
}

void payOpenPrice(World& world, Replies& replies) {
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    const uint32_t presented = std::min(role.presented_gold(), kOpenPrice);
    role.set_presented_gold(role.presented_gold() - presented);
    role.set_purchased_gold(role.purchased_gold() - (kOpenPrice - presented));
    world.reply("S2C_GetRole", replies);
}

void openBeauty(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_OpenBeauty&>(message);
    brel::S2C_OpenBeauty answer;
    answer.set_info_id(request.info_id());
    const BeautyRow* row = findRow(world, request.info_id());
    answer.set_ret(row ? openResult(world, *row, request.type()) : uint32_t(brel::RET_ERROR));
    if (answer.ret() == brel::RET_OK) {
        if (request.type() != kOpenByCondition) payOpenPrice(world, replies);
        brel::S2C_GetBeautyList& list = world.state<brel::S2C_GetBeautyList>();
        uint32_t id = 1;
        for (const out_base::Beauty& beauty : list.beautylist()) id = std::max(id, beauty.id() + 1);
        out_base::Beauty* beauty = list.add_beautylist();
        beauty->set_id(id);
        beauty->set_info_id(request.info_id());
        beauty->set_level(1);
        beauty->set_star(uint32_t(row->star));
        beauty->set_love_num(0);
        *answer.mutable_beauty() = *beauty;
    }
    world.reply(answer, replies);
}

}  // namespace

void addBeautyRules(World& world) {
    world.addRule("C2S_PlayBeauty", playBeauty);
    world.addRule("C2S_LevelupBeauty", levelupBeauty);
    world.addRule("C2S_LoveBeauty", loveBeauty);
    world.addRule("C2S_OpenBeauty", openBeauty);
}

}  // namespace devserver
