// The arena of the demo world: a challenge of an opponent ranked above the player is fought out by
// the battle resolver (the opponent's side is his first hero at his attack and defence); a won
// challenge swaps the two ranks, and the world then offers the players nearest above the player's
// new rank. Each challenge uses one of the day's challenges and starts the cool-down, which gold
// resets; the waiting award pays its money and an item once.
#include "devserver/BattleResolver.h"
#include "devserver/RuleSupport.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace devserver {

namespace {

const uint32_t kCooldownSeconds = 600;
const uint32_t kShareByLevel = 5;
const uint32_t kAwardMoney = 1500;
const uint32_t kAwardItem = 25;

out_base::ArenaRole* findOpponent(brel::S2C_GetArenaRole& offered, uint32_t id, int& index) {
    for (index = 0; index < offered.role_size(); ++index)
        if (offered.role(index).id() == id) return offered.mutable_role(index);
    return nullptr;
}

BattleSide opponentSide(const brel::S2C_GetArenaRole& offered, int index) {
    const out_base::ArenaRole& role = offered.role(index);
    BattleSide side;
    side.id = role.id();
    side.name = role.name();
    side.level = role.level();
    side.base = role.level() * kShareByLevel;
    out_base::BattleKnight hero;
    hero.set_id(index < offered.knight_size() ? offered.knight(index).id() : 1);
    hero.set_knight_info_id(role.first_hero_info_id());
    hero.set_attack(role.min_attack());
    hero.set_defend(role.min_defense());
    side.knights.push_back(hero);
    return side;
}

// The players the world offers at most: the nearest ranked above the player.
const int kOfferedOpponents = 3;

// One player of the arena with the avatar knight the offered list shows for him.
struct Contender {
    out_base::ArenaRole role;
    out_base::PreviewKnight knight;
};

// The arena's players besides the player himself: those offered now and those of the ranking,
// each once, the offered row (with its reward) before a ranking row of the same player.
std::vector<Contender> contenders(const brel::S2C_GetArenaRole& offered, const brel::S2C_GetRanking& ranking,
                                  uint32_t self) {
    std::vector<Contender> all;
    auto known = [&](uint32_t id) {
        return id == self || std::any_of(all.begin(), all.end(), [&](const Contender& c) { return c.role.id() == id; });
    };
    for (int i = 0; i < offered.role_size(); ++i) {
        if (known(offered.role(i).id())) continue;
        Contender contender{offered.role(i), {}};
        if (i < offered.knight_size()) contender.knight = offered.knight(i);
        all.push_back(contender);
    }
    for (const out_base::ArenaRole& ranked : ranking.role()) {
        if (known(ranked.id())) continue;
        Contender contender{ranked, {}};
        contender.knight.set_id(ranked.id());
        contender.knight.set_knight_info_id(ranked.first_hero_info_id());
        all.push_back(contender);
    }
    return all;
}

// After the player's rank changed: the offered list becomes the nearest players ranked above him,
// nearest first, then his own row.
void offerOpponents(brel::S2C_GetArenaRole& offered, const brel::S2C_GetRanking& ranking, uint32_t self,
                    uint32_t rank) {
    std::vector<Contender> above = contenders(offered, ranking, self);
    above.erase(std::remove_if(above.begin(), above.end(), [&](const Contender& c) { return c.role.rank() >= rank; }),
                above.end());
    std::sort(above.begin(), above.end(),
              [](const Contender& a, const Contender& b) { return a.role.rank() > b.role.rank(); });
    if (int(above.size()) > kOfferedOpponents) above.resize(kOfferedOpponents);
    Contender own;
    for (int i = 0; i < offered.role_size(); ++i)
        if (offered.role(i).id() == self && i < offered.knight_size()) own = {offered.role(i), offered.knight(i)};
    offered.clear_role();
    offered.clear_knight();
    for (const Contender& contender : above) {
        *offered.add_role() = contender.role;
        *offered.add_knight() = contender.knight;
    }
    if (own.role.id() != self) return;
    *offered.add_role() = own.role;
    *offered.add_knight() = own.knight;
}

// A won challenge: the two swap their ranks, in the offered list and in the ranking.
void swapRanks(World& world, uint32_t opponentId, uint32_t self) {
    out_base::Arena* arena = world.state<brel::S2C_GetArena>().mutable_arena();
    brel::S2C_GetArenaRole& offered = world.state<brel::S2C_GetArenaRole>();
    brel::S2C_GetRanking& ranking = world.state<brel::S2C_GetRanking>();
    const uint32_t before = arena->rank();
    uint32_t after = before;
    for (const out_base::ArenaRole& entry : offered.role())
        if (entry.id() == opponentId) after = entry.rank();
    for (auto* rows : {offered.mutable_role(), ranking.mutable_role()})
        for (out_base::ArenaRole& entry : *rows) {
            if (entry.id() == opponentId) entry.set_rank(before);
            if (entry.id() == self) entry.set_rank(after);
        }
    arena->set_rank(after);
    offerOpponents(offered, ranking, self, after);
}

void challenge(const BattleResolver& resolver, World& world, const World::Message& message, World::Replies& replies) {
    const auto& request = static_cast<const brel::C2S_Arena&>(message);
    brel::S2C_GetArenaRole& offered = world.state<brel::S2C_GetArenaRole>();
    out_base::Arena* arena = world.state<brel::S2C_GetArena>().mutable_arena();
    out_base::Role* role = world.state<brel::S2C_GetRole>().mutable_role();
    brel::S2C_Arena answer;
    answer.set_ret(brel::RET_ERROR);
    int index = 0;
    out_base::ArenaRole* opponent = findOpponent(offered, request.role_id(), index);
    if (!opponent || opponent->id() == role->id() || arena->remaining_count() == 0 || arena->remaining_cooldown() > 0) {
        world.reply(answer, replies);
        return;
    }
    const BattleSide player = resolver.playerSide(world);
    const BattleSide other = opponentSide(offered, index);
    const bool won = BattleResolver::playerWins(player, other);
    answer.set_ret(brel::RET_OK);
    answer.set_is_own_winning(won);
    answer.set_is_own_offensive(true);
    answer.set_win_money(opponent->win_money());
    answer.set_win_exp(opponent->win_exp());
    answer.set_lose_money(opponent->lose_money());
    answer.set_lose_exp(opponent->lose_exp());
    BattleResolver::fillRole(player, *answer.mutable_own_role());
    BattleResolver::fillRole(other, *answer.mutable_opponent_role());
    BattleResolver::fillKnights(player, *answer.mutable_own_knight());
    BattleResolver::fillKnights(other, *answer.mutable_opponent_knight());
    world.reply(answer, replies);

    role->set_unsafe_money(role->unsafe_money() + (won ? opponent->win_money() : opponent->lose_money()));
    gainExp(*role, won ? opponent->win_exp() : opponent->lose_exp());
    const bool climbed = won && opponent->rank() < arena->rank();
    if (climbed) swapRanks(world, request.role_id(), role->id());
    arena->set_remaining_count(arena->remaining_count() - 1);
    arena->set_remaining_cooldown(kCooldownSeconds);
    world.reply("S2C_GetArena", replies);
    world.reply("S2C_GetRole", replies);
    if (climbed) world.reply("S2C_GetArenaRole", replies);
}

// The price comes off the presented gold first.
bool pay(out_base::Role& role, uint32_t gold) {
    if (role.presented_gold() + role.purchased_gold() < gold) return false;
    const uint32_t presented = std::min(gold, role.presented_gold());
    role.set_presented_gold(role.presented_gold() - presented);
    role.set_purchased_gold(role.purchased_gold() - (gold - presented));
    return true;
}

void resetCooldown(World& world, const World::Message&, World::Replies& replies) {
    out_base::Role* role = world.state<brel::S2C_GetRole>().mutable_role();
    brel::S2C_ResetArenaCooldown answer;
    answer.set_ret(brel::RET_ERROR);
    if (pay(*role, world.state<brel::S2C_GetResetArenaCooldownPrice>().gold())) {
        world.state<brel::S2C_GetArena>().mutable_arena()->set_remaining_cooldown(0);
        answer.set_ret(brel::RET_OK);
    }
    world.reply(answer, replies);
    if (answer.ret() == brel::RET_OK) world.reply("S2C_GetRole", replies);
}

void receiveAward(World& world, const World::Message&, World::Replies& replies) {
    brel::S2C_GetArenaAward& waiting = world.state<brel::S2C_GetArenaAward>();
    brel::S2C_ReceiveArenaAward answer;
    answer.set_ret(brel::RET_ERROR);
    if (waiting.arena_award_info_id() != 0) {
        waiting.set_arena_award_info_id(0);
        out_base::Role* role = world.state<brel::S2C_GetRole>().mutable_role();
        role->set_unsafe_money(role->unsafe_money() + kAwardMoney);
        answer.set_ret(brel::RET_OK);
        answer.set_money(kAwardMoney);
        answer.set_item_id(kAwardItem);
        answer.set_item_size(1);
        brel::S2C_SetItem item;
        for (out_base::Item& held : *world.state<brel::S2C_GetItem>().mutable_item()) {
            if (held.id() != kAwardItem) continue;
            held.set_stack_size(held.stack_size() + 1);
            *item.mutable_item() = held;
        }
        world.reply(item, replies);
    }
    world.reply(answer, replies);
    if (answer.ret() == brel::RET_OK) world.reply("S2C_GetRole", replies);
}

}  // namespace

void addArenaRules(World& world) {
    auto resolver = std::make_shared<BattleResolver>();
    std::string error;
    if (!resolver->load(SourceDirectories::tables(), world.directory(), error)) {
        std::printf("devserver: no arena battles: %s\n", error.c_str());
    } else {
        world.addRule("C2S_Arena", [resolver](World& w, const World::Message& message, World::Replies& replies) {
            challenge(*resolver, w, message, replies);
        });
    }
    world.addRule("C2S_ResetArenaCooldown", resetCooldown);
    world.addRule("C2S_ReceiveArenaAward", receiveAward);
}

}  // namespace devserver
