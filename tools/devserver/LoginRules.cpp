// Getting into the game: login, role selection and creation, keep-alive, the clock and the
// refresh of the player's state.
#include "devserver/World.h"
#include "devserver/WorldClock.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <algorithm>
#include <ctime>

namespace devserver {

namespace {

using Message = World::Message;
using Replies = World::Replies;

void login(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_Login&>(message);
    brel::S2C_Login answer;
    answer.set_is_normal(request.is_normal());
    const WorldAccount* account = world.accountOfToken(request.token());
    if (world.switches().loginResult != brel::RET_OK) {
        answer.set_ret(world.switches().loginResult);
    } else if (!account) {
        answer.set_ret(brel::RET_ERROR);  // a token the web endpoint never handed out
    } else {
        answer.set_ret(brel::RET_OK);
        world.setPlayer(account->uuid);
        for (uint32_t id : account->roleIds) answer.add_role_id(id);
    }
    world.reply(answer, replies);
}

bool playerHasRole(World& world, uint32_t roleId) {
    const WorldAccount* player = world.player();
    return player && std::find(player->roleIds.begin(), player->roleIds.end(), roleId) != player->roleIds.end();
}

void select(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_Select&>(message);
    brel::S2C_Select answer;
    answer.set_ret(playerHasRole(world, request.role_id()) ? brel::RET_OK : brel::RET_ERROR);
    answer.set_role_id(request.role_id());
    // The server sends the player's clan record once the role is in.
    world.replyWithState(answer, answer.ret() == brel::RET_OK, "S2C_Sept", replies);
}

// A role made with no card yet takes the hero its player picked as its first knight, in the
// line-up's first slot and as its avatar.
void giveThePickedHero(World& world, uint32_t knightInfoId) {
    brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    if (knightInfoId == 0 || cards.equipped_knight_size() + cards.unequipped_knight_size() > 0) return;
    out_base::Knight* hero = cards.add_equipped_knight();
    hero->set_id(1);
    hero->set_level(1);
    hero->set_knight_info_id(knightInfoId);
    brel::S2C_GetSlotList& slots = world.state<brel::S2C_GetSlotList>();
    out_base::Slot* first = slots.slot_size() > 0 ? slots.mutable_slot(0) : slots.add_slot();
    first->set_slot(1);
    first->set_knight_id(hero->id());
    world.state<brel::S2C_GetRole>().mutable_role()->set_default_avatar_id(knightInfoId);
}

// The demo player has one role: creating it names the role the world holds.
void create(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_Create&>(message);
    brel::S2C_Create answer;
    answer.set_role_name(request.role_name());
    WorldAccount* player = world.player();
    out_base::Role* role = world.state<brel::S2C_GetRole>().mutable_role();
    if (!player || !player->roleIds.empty() || request.role_name().empty()) {
        answer.set_ret(brel::RET_ERROR);
    } else {
        role->set_name(request.role_name());
        giveThePickedHero(world, request.pick_card_info_id());
        player->roleIds.push_back(role->id());
        answer.set_ret(brel::RET_OK);
        answer.set_role_id(role->id());
        answer.set_pick_card_info_id(request.pick_card_info_id());
    }
    world.reply(answer, replies);
}

void keepAlive(World& world, const Message& message, Replies& replies) {
    brel::S2C_KeepAlive answer;
    answer.set_serial(static_cast<const brel::C2S_KeepAlive&>(message).serial());
    world.reply(answer, replies);
}

void time(World& world, const Message&, Replies& replies) {
    brel::S2C_GetTime answer;
    answer.set_ret(brel::RET_OK);
    answer.set_time(uint32_t(worldNow()));
    world.reply(answer, replies);
}

// Each part asked for comes as its own message, then the flush that closes the refresh.
void flush(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_Flush&>(message);
    if (request.is_get_role()) world.reply("S2C_GetRole", replies);
    if (request.is_get_card()) world.reply("S2C_GetCard", replies);
    if (request.is_get_slot()) world.reply("S2C_GetSlotList", replies);
    if (request.is_get_item()) world.reply("S2C_GetItem", replies);
    if (request.is_get_mail()) {
        world.reply("S2C_GetSimpleMail", replies);
        world.reply("S2C_GetMailCount", replies);
    }
    if (request.is_get_arena()) world.reply("S2C_GetArena", replies);
    if (request.is_get_activity()) world.reply("S2C_GetActivity", replies);
    brel::S2C_Flush answer;
    answer.set_ret(brel::RET_OK);
    answer.set_is_get_role(request.is_get_role());
    answer.set_is_get_card(request.is_get_card());
    answer.set_is_get_slot(request.is_get_slot());
    answer.set_is_get_item(request.is_get_item());
    answer.set_is_get_mail(request.is_get_mail());
    answer.set_is_get_arena(request.is_get_arena());
    answer.set_is_get_activity(request.is_get_activity());
    world.reply(answer, replies);
}

}  // namespace

void addLoginRules(World& world) {
    world.addRule("C2S_Login", login);
    world.addRule("C2S_Select", select);
    world.addRule("C2S_Create", create);
    world.addRule("C2S_KeepAlive", keepAlive);
    world.addRule("C2S_GetTime", time);
    world.addRule("C2S_Flush", flush);
}

}  // namespace devserver
