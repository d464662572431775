// Plunder: a search by name finds a player of the challenge list the world offers; each ask of the
// list (the window it asks for) after the first offers it in another order (its first player last),
// as a server offers other challengers when the list is refreshed; the enemies' list in windows too. A shield used
// keeps the player out of raids for its item's seconds (a second one adds to a running one); the remaining durations
// tell what is left of it.
#include "devserver/RuleSupport.h"
#include "devserver/World.h"
#include "devserver/WorldClock.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <algorithm>
#include <ctime>

namespace devserver {

namespace {

const char* const kShieldEnd = "shield end";

// The remaining durations as they stand now: the shield's seconds counted from its end.
void replyRemainingDuration(World& world, World::Replies& replies) {
    brel::S2C_GetRemainingDuration durations = world.state<brel::S2C_GetRemainingDuration>();
    const uint64_t now = uint64_t(worldNow()), end = world.moment(kShieldEnd);
    durations.set_peace_duration(end > now ? uint32_t(end - now) : 0);
    world.reply(durations, replies);
}

void getRemainingDuration(World& world, const World::Message&, World::Replies& replies) {
    replyRemainingDuration(world, replies);
}

// The window the request asks for of the players who raided the player.
void offerEnemies(World& world, const World::Message& message, World::Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetEnemyRole&>(message);
    brel::S2C_GetEnemyRole answer = world.state<brel::S2C_GetEnemyRole>();
    keepPlayerWindow(answer, request.begin_index(), request.end_index());
    world.reply(answer, replies);
}

// The player with that name and his first hero; ret 1 when the list has nobody of that name.
void search(World& world, const World::Message& message, World::Replies& replies) {
    const auto& request = static_cast<const brel::C2S_SearchChallengeRole&>(message);
    const brel::S2C_GetChallengeRole& offered = world.state<brel::S2C_GetChallengeRole>();
    brel::S2C_SearchChallengeRole answer;
    answer.set_ret(brel::RET_ERROR);
    answer.set_name(request.name());
    for (int i = 0; i < offered.role_size(); ++i) {
        if (offered.role(i).name() != request.name()) continue;
        answer.set_ret(brel::RET_OK);
        *answer.mutable_role() = offered.role(i);
        if (i < offered.knight_size()) *answer.mutable_knight() = offered.knight(i);
        break;
    }
    world.reply(answer, replies);
}

// The window the request asks for of the list as it stands, then the list turned by one for the
// next ask.
void offerChallengers(World& world, const World::Message& message, World::Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetChallengeRole&>(message);
    brel::S2C_GetChallengeRole& offered = world.state<brel::S2C_GetChallengeRole>();
    brel::S2C_GetChallengeRole answer = offered;
    keepPlayerWindow(answer, request.begin_index(), request.end_index());
    world.reply(answer, replies);
    if (offered.role_size() > 1) {
        for (int i = 0; i + 1 < offered.role_size(); ++i) offered.mutable_role()->SwapElements(i, i + 1);
        for (int i = 0; i + 1 < offered.knight_size() && i + 1 < offered.role_size(); ++i)
            offered.mutable_knight()->SwapElements(i, i + 1);
    }
}

}  // namespace

bool isShield(uint32_t itemInfoId) { return itemInfoId >= kFirstShieldItem && itemInfoId <= kLastShieldItem; }

void raiseShield(World& world, uint32_t itemInfoId, World::Replies& replies) {
    const TableRow* row = tableRow("item_info.xml", itemInfoId);
    if (!row) return;
    const uint64_t now = uint64_t(worldNow());
    uint64_t& end = world.moment(kShieldEnd);
    end = std::max(end, now) + number(*row, "value");
    replyRemainingDuration(world, replies);
}

void addPlunderRules(World& world) {
    world.addRule("C2S_GetRemainingDuration", getRemainingDuration);
    world.addRule("C2S_GetEnemyRole", offerEnemies);
    world.addRule("C2S_SearchChallengeRole", search);
    world.addRule("C2S_GetChallengeRole", offerChallengers);
}

}  // namespace devserver
