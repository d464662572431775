// Recharge: a platform order paid for one of the recharge table's prices credits its gold and the
// gold given on top to the paying account's role, counts the recharge, adds the gold bought to the
// VIP points (the VIP table's `need_recharge` of a level is the points it needs), raises the VIP
// level to the highest whose need the points meet, and tells that player's client of its new role,
// its VIP standing and the processed order.
#include "devserver/RuleSupport.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>

namespace devserver {

namespace {

const uint32_t kPelmoPlatform = 2;
const int kGoldPerYuan = 10;

struct Offer {
    uint32_t gold = 0;
    uint32_t gift = 0;
};

// The first-store offer of that price; without one, ten gold a yuan and nothing on top.
Offer offerFor(World& world, long amount) {
    Offer offer{uint32_t(amount * kGoldPerYuan), 0};
    tinyxml2::XMLDocument document;
    const std::string file = world.directory() + "/../bundle/tables/recharge_info.xml";
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return offer;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row"); row;
         row = row->NextSiblingElement("row")) {
        if (row->IntAttribute("app_id") == 1 && row->IntAttribute("amount") == amount)
            return Offer{row->UnsignedAttribute("recharge_gold"), row->UnsignedAttribute("gift_gold")};
    }
    return offer;
}

// The highest VIP level whose need the points meet.
uint32_t vipLevelOf(uint32_t points) {
    uint32_t level = 0;
    for (uint32_t next = 1; const TableRow* row = tableRow("vip_info.xml", next); ++next)
        if (number(*row, "need_recharge") <= points) level = next;
    return level;
}

void creditVipPoints(World& world, out_base::Role& role, uint32_t points) {
    brel::S2C_VipStatus& status = world.state<brel::S2C_VipStatus>();
    status.set_total_points(status.total_points() + points);
    const uint32_t level = std::max(role.vip(), vipLevelOf(status.total_points()));
    role.set_vip(level);
    status.set_vip_level(level);
}

}  // namespace

std::vector<size_t> creditRecharge(World& world, const std::string& payer, const std::string& serial, long amount,
                                   std::vector<Frame>& replies) {
    std::lock_guard<std::recursive_mutex> lock(world.mutex());
    if (!world.findAccount(payer)) {
        std::printf("devserver: order %s is paid by %s, who has no account: credited to nobody\n", serial.c_str(),
                    payer.c_str());
        return {};
    }
    return world.actAs(payer, [&] {
        const Offer offer = offerFor(world, amount);
        out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
        role.set_purchased_gold(role.purchased_gold() + offer.gold);
        role.set_presented_gold(role.presented_gold() + offer.gift);
        role.set_recharge_count(role.recharge_count() + 1);
        creditVipPoints(world, role, offer.gold);
        // The role first: the client redraws on the VIP standing and on the processed order from
        // the role it holds.
        world.reply("S2C_GetRole", replies);
        world.reply("S2C_VipStatus", replies);
        brel::S2C_ProcessOrder processed;
        processed.set_ret(brel::RET_OK);
        processed.set_serial(serial);
        processed.set_platform(kPelmoPlatform);
        processed.set_status(brel::S2C_ProcessOrder::OK);
        world.reply(processed, replies);
    });
}

}  // namespace devserver
