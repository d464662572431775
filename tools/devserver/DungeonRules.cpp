// The copies (dungeons) of both modes: a won fight opens the next one of its chapter, the last
// fight of a chapter opens the next chapter, and a reset opens every reached chapter from its
// first fight again while resets are left, the list following with the resets used. Fight ids are the chapter's base
// (mode base + chapter × 10) plus the fight's place, 1 to 5, as in the demo tables. A fight is
// always won; its answer carries the line-up and the fight's monster as the battle's two sides, and
// the experience and money it tells of go to the role.
#include "devserver/BattleResolver.h"
#include "devserver/RuleSupport.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <cstdio>
#include <memory>

namespace devserver {

namespace {

using Message = World::Message;
using Replies = World::Replies;

const uint32_t kLocked = 1, kOpen = 2, kDefeated = 3;
const uint32_t kFightsPerChapter = 5;
const uint32_t kChapterCount = 2;
const uint32_t kExpPerFight = 20, kMoneyPerFight = 10;

struct NormalCopies {
    using List = brel::S2C_GetDungeon;
    using Set = brel::S2C_SetDungeon;
    using Add = brel::S2C_AddDungeon;
    using Execute = brel::S2C_ExecuteDungeon;
    using ExecuteRequest = brel::C2S_ExecuteDungeon;
    using Reset = brel::S2C_ResetDungeon;
    static const uint32_t kBase = 1000;
};

struct EliteCopies {
    using List = brel::S2C_GetDungeonEx;
    using Set = brel::S2C_SetDungeonEx;
    using Add = brel::S2C_AddDungeonEx;
    using Execute = brel::S2C_ExecuteDungeonEx;
    using ExecuteRequest = brel::C2S_ExecuteDungeonEx;
    using Reset = brel::S2C_ResetDungeonEx;
    static const uint32_t kBase = 2000;
};

uint32_t placeOf(uint32_t id) { return id % 10; }
uint32_t chapterOf(uint32_t id, uint32_t base) { return (id - base) / 10; }

template <typename Mode>
out_base::Dungeon* findFight(typename Mode::List& list, uint32_t id) {
    for (out_base::Dungeon& fight : *list.mutable_dungeon())
        if (fight.id() == id) return &fight;
    return nullptr;
}

// The next chapter's five fights, the first open, when the world has that chapter and the player
// has not reached it yet.
template <typename Mode>
void openNextChapter(typename Mode::List& list, uint32_t chapter, typename Mode::Add& added) {
    if (chapter >= kChapterCount) return;
    const uint32_t first = Mode::kBase + (chapter + 1) * 10 + 1;
    if (findFight<Mode>(list, first)) return;
    for (uint32_t place = 0; place < kFightsPerChapter; ++place) {
        out_base::Dungeon* fight = list.add_dungeon();
        fight->set_id(first + place);
        fight->set_status(place == 0 ? kOpen : kLocked);
        fight->set_count(0);
        *added.add_dungeon() = *fight;
    }
}

template <typename Answer>
void fillSides(const BattleResolver& resolver, World& world, uint32_t fightId, Answer& answer) {
    BattleSide monster;
    if (!resolver.copyMonsters(fightId, monster)) return;
    const BattleSide player = resolver.playerSide(world);
    BattleResolver::fillRole(player, *answer.mutable_own());
    BattleResolver::fillMonster(monster, *answer.mutable_opponent());
    BattleResolver::fillKnights(player, *answer.mutable_own_knight());
    BattleResolver::fillKnights(monster, *answer.mutable_opponent_knight());
}

template <typename Mode>
void executeFight(const BattleResolver& resolver, World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const typename Mode::ExecuteRequest&>(message);
    typename Mode::List& list = world.state<typename Mode::List>();
    typename Mode::Execute answer;
    answer.set_id(request.id());
    out_base::Dungeon* fight = findFight<Mode>(list, request.id());
    if (!fight || fight->status() != kOpen) {
        answer.set_ret(brel::RET_ERROR);
        world.reply(answer, replies);
        return;
    }
    const uint32_t place = placeOf(fight->id());
    answer.set_ret(brel::RET_OK);
    answer.set_is_complete(true);
    answer.set_exp(kExpPerFight * place);
    answer.set_money(kMoneyPerFight * place);
    fillSides(resolver, world, fight->id(), answer);
    world.reply(answer, replies);
    out_base::Role* role = world.state<brel::S2C_GetRole>().mutable_role();
    role->set_unsafe_money(role->unsafe_money() + answer.money());
    gainExp(*role, answer.exp());
    world.reply("S2C_GetRole", replies);

    typename Mode::Set changed;
    fight->set_status(kDefeated);
    fight->set_count(fight->count() + 1);
    *changed.add_dungeon() = *fight;
    typename Mode::Add added;
    if (place < kFightsPerChapter) {
        if (out_base::Dungeon* next = findFight<Mode>(list, fight->id() + 1)) {
            next->set_status(kOpen);
            *changed.add_dungeon() = *next;
        }
    } else {
        openNextChapter<Mode>(list, chapterOf(fight->id(), Mode::kBase), added);
    }
    world.reply(changed, replies);
    if (added.dungeon_size() > 0) world.reply(added, replies);
}

template <typename Mode>
void resetCopies(World& world, const Message&, Replies& replies) {
    typename Mode::List& list = world.state<typename Mode::List>();
    typename Mode::Reset answer;
    if (list.reset_count() >= list.all_count()) {
        answer.set_ret(brel::RET_ERROR);
        world.reply(answer, replies);
        return;
    }
    list.set_reset_count(list.reset_count() + 1);
    typename Mode::Set changed;
    for (out_base::Dungeon& fight : *list.mutable_dungeon()) {
        fight.set_status(placeOf(fight.id()) == 1 ? kOpen : kLocked);
        *changed.add_dungeon() = fight;
    }
    world.reply(changed, replies);
    world.reply(list, replies);
    answer.set_ret(brel::RET_OK);
    world.reply(answer, replies);
}

}  // namespace

void addDungeonRules(World& world) {
    auto resolver = std::make_shared<BattleResolver>();
    std::string error;
    if (!resolver->load(SourceDirectories::tables(), world.directory(), error))
        std::printf("devserver: the copies' fights carry no sides: %s\n", error.c_str());
    world.addRule("C2S_ExecuteDungeon", [resolver](World& w, const Message& message, Replies& replies) {
        executeFight<NormalCopies>(*resolver, w, message, replies);
    });
    world.addRule("C2S_ExecuteDungeonEx", [resolver](World& w, const Message& message, Replies& replies) {
        executeFight<EliteCopies>(*resolver, w, message, replies);
    });
    world.addRule("C2S_ResetDungeon", resetCopies<NormalCopies>);
    world.addRule("C2S_ResetDungeonEx", resetCopies<EliteCopies>);
}

}  // namespace devserver
