// The clan: founding one and applying to one, the clan list in windows, the notice, donations,
// the level-up, the grant, expelling a member, leaving and disbanding.
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <algorithm>

namespace devserver {

namespace {

using Message = World::Message;
using Replies = World::Replies;

// The id a newly founded clan gets, and what the demo tables make of the donated items: the gold
// item (303) and the gold block (304) add their value to the clan's and the giver's contribute.
const uint32_t kFoundedSeptId = 601;
const uint32_t kGoldItem = 303;
const uint32_t kGoldValue = 10;
const uint32_t kGoldBlockItem = 304;
const uint32_t kGoldBlockValue = 50;

out_base::Sept& playerSept(World& world) { return *world.state<brel::S2C_Sept>().mutable_sm(); }

bool inSept(World& world) { return world.state<brel::S2C_Sept>().sm().id() != 0; }

// The player as the members list shows the player.
out_base::SeptMember playerAsMember(World& world, uint32_t position) {
    const out_base::Role& role = world.state<brel::S2C_GetRole>().role();
    out_base::SeptMember member;
    member.set_id(role.id());
    member.set_name(role.name());
    member.set_position(position);
    member.set_level(role.level());
    fillRequired(member);
    return member;
}

void leaveSept(World& world) {
    out_base::Sept& sept = playerSept(world);
    sept.Clear();
    fillRequired(sept);
    world.state<brel::S2C_GetSeptMemberList>().clear_sm();
    world.state<brel::S2C_GetNotify>().set_notify("");
}

void createSept(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_CreateSept&>(message);
    brel::S2C_CreateSept answer;
    answer.set_name(request.name());
    answer.set_ret(inSept(world) ? brel::RET_HAS_SEPT : brel::RET_OK);
    if (answer.ret() == brel::RET_OK) {
        leaveSept(world);
        out_base::Sept& sept = playerSept(world);
        sept.set_id(kFoundedSeptId);
        sept.set_position(1);
        sept.set_level(1);
        sept.set_size(1);
        sept.set_name(request.name());
        sept.set_master(world.state<brel::S2C_GetRole>().role().name());
        *world.state<brel::S2C_GetSeptMemberList>().add_sm() = playerAsMember(world, 1);
    }
    world.reply(answer, replies);
    if (answer.ret() == brel::RET_OK) world.reply("S2C_Sept", replies);
}

void requestAddSept(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_RequestAddSept&>(message);
    brel::S2C_RequestAddSept answer;
    answer.set_ret(brel::RET_NOT_FIND_SEPT);
    answer.set_id(request.id());
    if (inSept(world)) answer.set_ret(brel::RET_HAS_SEPT);
    for (const auto& sept : world.state<brel::S2C_GetSeptList>().sept()) {
        if (answer.ret() != brel::RET_NOT_FIND_SEPT || sept.id() != request.id()) continue;
        answer.set_ret(brel::RET_OK);
        answer.set_name(sept.name());
    }
    world.reply(answer, replies);
}

// The clans of the window [start, end) of the world's list.
void getSeptList(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetSeptList&>(message);
    const brel::S2C_GetSeptList& all = world.state<brel::S2C_GetSeptList>();
    brel::S2C_GetSeptList answer;
    answer.set_start_index(request.start_index());
    answer.set_end_index(request.end_index());
    const int end = std::min(all.sept_size(), int(std::min<uint32_t>(request.end_index(), uint32_t(all.sept_size()))));
    for (int i = int(request.start_index()); i < end; ++i) *answer.add_sept() = all.sept(i);
    world.reply(answer, replies);
}

void setNotify(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_SetNotify&>(message);
    brel::S2C_SetNotify answer;
    answer.set_ret(inSept(world) ? brel::RET_OK : brel::RET_NOT_FIND_SEPT);
    if (answer.ret() == brel::RET_OK) world.state<brel::S2C_GetNotify>().set_notify(request.notify());
    world.reply(answer, replies);
}

// One donated item leaves the bag and its value goes to the clan and the giver.
void donateGoldBlock(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_DonateGoldBlock&>(message);
    brel::S2C_GetItem& bag = world.state<brel::S2C_GetItem>();
    brel::S2C_DonateGoldBlock answer;
    answer.set_ret(brel::RET_ITEM_NOT_ENOUGH);
    answer.set_item_id(request.item_id());
    auto item = std::find_if(bag.mutable_item()->begin(), bag.mutable_item()->end(),
                             [&](const out_base::Item& held) { return held.id() == request.item_id(); });
    const bool donatable = item != bag.mutable_item()->end() &&
                           (item->item_info_id() == kGoldItem || item->item_info_id() == kGoldBlockItem);
    if (!inSept(world) || !donatable || request.item_size() == 0 || item->stack_size() < request.item_size()) {
        world.reply(answer, replies);
        return;
    }
    answer.set_ret(brel::RET_OK);
    answer.set_item_info_id(item->item_info_id());
    const uint32_t value = (item->item_info_id() == kGoldItem ? kGoldValue : kGoldBlockValue) * request.item_size();
    out_base::Sept& sept = playerSept(world);
    sept.set_contribute(sept.contribute() + value);
    sept.set_my_contribute(sept.my_contribute() + value);
    item->set_stack_size(item->stack_size() - request.item_size());
    world.reply(answer, replies);
    if (item->stack_size() == 0) {
        brel::S2C_DelItem gone;
        gone.add_item_id(item->id());
        bag.mutable_item()->erase(item);
        world.reply(gone, replies);
    } else {
        brel::S2C_SetItem changed;
        *changed.mutable_item() = *item;
        world.reply(changed, replies);
    }
    world.reply("S2C_Sept", replies);
}

void upLevel(World& world, const Message&, Replies& replies) {
    brel::S2C_UpLevel answer;
    answer.set_ret(inSept(world) ? brel::RET_OK : brel::RET_NOT_FIND_SEPT);
    if (answer.ret() == brel::RET_OK) playerSept(world).set_level(playerSept(world).level() + 1);
    world.reply(answer, replies);
    if (answer.ret() == brel::RET_OK) world.reply("S2C_Sept", replies);
}

void grantContribute(World& world, const Message&, Replies& replies) {
    brel::S2C_GrantContribute answer;
    answer.set_ret(inSept(world) ? brel::RET_OK : brel::RET_NOT_FIND_SEPT);
    world.reply(answer, replies);
}

void deleteMember(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_DeleteMember&>(message);
    auto* members = world.state<brel::S2C_GetSeptMemberList>().mutable_sm();
    auto found = std::find_if(members->begin(), members->end(),
                              [&](const out_base::SeptMember& member) { return member.id() == request.id(); });
    brel::S2C_DeleteMember answer;
    answer.set_ret(found == members->end() ? brel::RET_NO_FOUND_SEPT_MEMBER : brel::RET_OK);
    if (found != members->end()) {
        members->erase(found);
        playerSept(world).set_size(uint32_t(members->size()));
    }
    world.reply(answer, replies);
}

void quitSept(World& world, const Message&, Replies& replies) {
    brel::S2C_QuitSept answer;
    answer.set_ret(inSept(world) ? brel::RET_OK : brel::RET_NOT_FIND_SEPT);
    if (answer.ret() == brel::RET_OK) leaveSept(world);
    world.reply(answer, replies);
}

void disband(World& world, const Message&, Replies& replies) {
    brel::S2C_Disband answer;
    answer.set_ret(inSept(world) && playerSept(world).position() == 1 ? brel::RET_OK : brel::RET_NO_HAS_SEPT_POSITION);
    if (answer.ret() == brel::RET_OK) leaveSept(world);
    world.reply(answer, replies);
}

}  // namespace

void addClanRules(World& world) {
    world.addRule("C2S_CreateSept", createSept);
    world.addRule("C2S_RequestAddSept", requestAddSept);
    world.addRule("C2S_GetSeptList", getSeptList);
    world.addRule("C2S_SetNotify", setNotify);
    world.addRule("C2S_DonateGoldBlock", donateGoldBlock);
    world.addRule("C2S_UpLevel", upLevel);
    world.addRule("C2S_GrantContribute", grantContribute);
    world.addRule("C2S_DeleteMember", deleteMember);
    world.addRule("C2S_QuitSept", quitSept);
    world.addRule("C2S_Disband", disband);
}

}  // namespace devserver
