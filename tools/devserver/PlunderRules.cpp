// Plunder: a search by name finds a player of the challenge list the world offers; each ask of the
// list after the first offers it in another order (its first player last), as a server offers other
// challengers when the list is refreshed.
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

namespace devserver {

namespace {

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

// The list as it stands, then turned by one for the next ask.
void offerChallengers(World& world, const World::Message&, World::Replies& replies) {
    brel::S2C_GetChallengeRole& offered = world.state<brel::S2C_GetChallengeRole>();
    world.reply(offered, replies);
    if (offered.role_size() > 1) {
        for (int i = 0; i + 1 < offered.role_size(); ++i) offered.mutable_role()->SwapElements(i, i + 1);
        for (int i = 0; i + 1 < offered.knight_size() && i + 1 < offered.role_size(); ++i)
            offered.mutable_knight()->SwapElements(i, i + 1);
    }
}

}  // namespace

void addPlunderRules(World& world) {
    world.addRule("C2S_SearchChallengeRole", search);
    world.addRule("C2S_GetChallengeRole", offerChallengers);
}

}  // namespace devserver
