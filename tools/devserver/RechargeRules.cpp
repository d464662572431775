// Recharge: a platform order paid for one of the recharge table's prices credits its gold and the
// gold given on top to the paying account's role, counts the recharge, and tells that player's
// client of its new role and of the processed order.
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <tinyxml2.h>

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
        // The role first: the client redraws on the processed order from the role it holds.
        world.reply("S2C_GetRole", replies);
        brel::S2C_ProcessOrder processed;
        processed.set_ret(brel::RET_OK);
        processed.set_serial(serial);
        processed.set_platform(kPelmoPlatform);
        processed.set_status(brel::S2C_ProcessOrder::OK);
        world.reply(processed, replies);
    });
}

}  // namespace devserver
