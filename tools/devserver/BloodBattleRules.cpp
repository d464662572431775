// The blood battle of the demo world, in both variants (the Ex messages read the primary tables):
// a buff offered on the stage is bought with unspent stars and adds its bonuses to the run; a
// monster of the current stage is fought out by the battle resolver against the monster's attack
// and defence. A win earns the monster's place in stars (1 to 3) and opens the next stage, which
// offers the three buffs every third stage from 4 on; a loss ends the run and uses an attempt. The
// experience and money a fight tells of go to the role.
#include "devserver/BattleResolver.h"
#include "devserver/RuleSupport.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace devserver {

namespace {

const uint32_t kContinues = 1;
const uint32_t kRunOver = 3;
const uint32_t kMoneyPerStar = 20;
const uint32_t kExpPerStar = 5;
const std::array<uint32_t, 3> kOfferedBuffs = {1, 2, 3};

struct Buff {
    uint32_t type = 0, price = 0, attack = 0, defend = 0;
};

struct Monster {
    std::string name;
    uint32_t level = 0, attack = 0, defend = 0, knight = 0;
};

// The rows of one variant's stage and buff tables and of the monster table.
struct BloodBattleTables {
    std::map<uint32_t, std::array<uint32_t, 3>> stages;
    std::map<uint32_t, Buff> buffs;
    std::map<uint32_t, Monster> monsters;
};

template <typename Read>
bool readRows(const std::string& path, Read read) {
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        std::printf("devserver: cannot read the table %s\n", path.c_str());
        return false;
    }
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row"); row;
         row = row->NextSiblingElement("row"))
        read(*row);
    return true;
}

uint32_t number(const tinyxml2::XMLElement& row, const char* name) { return row.UnsignedAttribute(name, 0); }

std::shared_ptr<BloodBattleTables> loadTables(const std::string& prefix) {
    auto tables = std::make_shared<BloodBattleTables>();
    const std::string directory = SourceDirectories::tables();
    const bool read =
        readRows(directory + "/" + prefix + "dead_battle_info.xml",
                 [&](const tinyxml2::XMLElement& row) {
                     tables->stages[number(row, "id")] = {number(row, "monster_1_id"), number(row, "monster_2_id"),
                                                          number(row, "monster_3_id")};
                 }) &&
        readRows(directory + "/" + prefix + "dead_battle_buff_info.xml",
                 [&](const tinyxml2::XMLElement& row) {
                     tables->buffs[number(row, "id")] = {number(row, "buff_type"), number(row, "star_count"),
                                                         number(row, "attack_buff"), number(row, "defend_buff")};
                 }) &&
        readRows(directory + "/monster_info.xml", [&](const tinyxml2::XMLElement& row) {
            const char* name = row.Attribute("name");
            tables->monsters[number(row, "id")] = {name ? name : "", number(row, "monster_level"),
                                                   number(row, "attack"), number(row, "defend"),
                                                   number(row, "knight_info_id_1")};
        });
    return read ? tables : nullptr;
}

template <typename Info>
bool offers(const Info& info, uint32_t id) {
    return id != 0 && (info.buff_id_1() == id || info.buff_id_2() == id || info.buff_id_3() == id);
}

template <typename Info>
void setOffer(Info& info, bool offered) {
    info.set_buff_id_1(offered ? kOfferedBuffs[0] : 0);
    info.set_buff_id_2(offered ? kOfferedBuffs[1] : 0);
    info.set_buff_id_3(offered ? kOfferedBuffs[2] : 0);
}

template <typename Request, typename Answer, typename Info>
void buyBuff(const BloodBattleTables& tables, World& world, const World::Message& message, World::Replies& replies) {
    const auto& request = static_cast<const Request&>(message);
    Info& info = world.state<Info>();
    Answer answer;
    answer.set_ret(brel::RET_ERROR);
    const auto buff = tables.buffs.find(request.id());
    if (buff != tables.buffs.end() && offers(info, request.id()) && info.current_star_num() >= buff->second.price) {
        info.set_current_star_num(info.current_star_num() - buff->second.price);
        info.set_att(info.att() + buff->second.attack);
        info.set_def(info.def() + buff->second.defend);
        setOffer(info, false);
        answer.set_ret(brel::RET_OK);
        answer.set_id(request.id());
    }
    // The run first, so the bought buff's tip shows the new bonuses.
    if (answer.ret() == brel::RET_OK) world.reply(info, replies);
    world.reply(answer, replies);
}

// The monster's place (0 to 2) among the stage's three; -1 when the stage has no such monster.
int placeOnStage(const BloodBattleTables& tables, uint32_t level, uint32_t monster) {
    const auto stage = tables.stages.find(level);
    if (stage == tables.stages.end() || monster == 0) return -1;
    const auto found = std::find(stage->second.begin(), stage->second.end(), monster);
    return found == stage->second.end() ? -1 : int(found - stage->second.begin());
}

BattleSide monsterSide(const Monster& monster, uint32_t id) {
    BattleSide side;
    side.id = id;
    side.name = monster.name;
    side.level = monster.level;
    out_base::BattleKnight hero;
    hero.set_id(1);
    hero.set_knight_info_id(monster.knight);
    hero.set_attack(monster.attack);
    hero.set_defend(monster.defend);
    side.knights.push_back(hero);
    return side;
}

template <typename Info>
void advance(Info& info, uint32_t stars) {
    info.set_level(info.level() + 1);
    info.set_current_star_num(info.current_star_num() + stars);
    info.set_temp_all_star_num(info.temp_all_star_num() + stars);
    info.set_last_star_num(stars);
    info.set_today_max_star_num(std::max(info.today_max_star_num(), info.temp_all_star_num()));
    info.set_max_star_num(std::max(info.max_star_num(), info.temp_all_star_num()));
    info.set_max_level(std::max(info.max_level(), info.level()));
    setOffer(info, info.level() != 1 && (info.level() - 1) % 3 == 0);
}

template <typename Info>
void endRun(Info& info) {
    info.set_count(info.count() > 0 ? info.count() - 1 : 0);
    info.set_level(1);
    info.set_current_star_num(0);
    info.set_temp_all_star_num(0);
    info.set_att(0);
    info.set_def(0);
    setOffer(info, false);
}

template <typename Request, typename Answer, typename Info>
void fight(const BattleResolver& resolver, const BloodBattleTables& tables, World& world, const World::Message& message,
           World::Replies& replies) {
    const auto& request = static_cast<const Request&>(message);
    Info& info = world.state<Info>();
    Answer answer;
    answer.set_ret(brel::RET_ERROR);
    const int place = placeOnStage(tables, info.level(), request.id());
    const auto monster = tables.monsters.find(request.id());
    if (request.level() != info.level() || info.count() == 0 || place < 0 || monster == tables.monsters.end()) {
        world.reply(answer, replies);
        return;
    }
    const BattleSide player = resolver.playerSide(world);
    const BattleSide other = monsterSide(monster->second, request.id());
    const bool won = BattleResolver::playerWins(player, other);
    const uint32_t stars = won ? uint32_t(place) + 1 : 0;
    answer.set_ret(brel::RET_OK);
    answer.set_is_win(won);
    BattleResolver::fillRole(player, *answer.mutable_own());
    BattleResolver::fillMonster(other, *answer.mutable_opponent());
    BattleResolver::fillKnights(player, *answer.mutable_own_knight());
    BattleResolver::fillKnights(other, *answer.mutable_opponent_knight());
    answer.set_exp(stars * kExpPerStar);
    answer.set_money(stars * kMoneyPerStar);
    answer.set_star_num(info.temp_all_star_num() + stars);
    answer.set_current_level_star(stars);
    if (won)
        advance(info, stars);
    else
        endRun(info);
    answer.set_type(won ? kContinues : kRunOver);
    answer.set_level(info.level());
    world.reply(info, replies);
    world.reply(answer, replies);
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    role.set_unsafe_money(role.unsafe_money() + answer.money());
    gainExp(role, answer.exp());
    world.reply("S2C_GetRole", replies);
}

template <typename Mode>
void addVariant(World& world, const std::shared_ptr<BattleResolver>& resolver, const std::string& prefix) {
    std::shared_ptr<BloodBattleTables> tables = loadTables(prefix);
    if (!tables) return;
    world.addRule(Mode::kBuff, [tables](World& w, const World::Message& message, World::Replies& replies) {
        buyBuff<typename Mode::BuffRequest, typename Mode::BuffAnswer, typename Mode::Info>(*tables, w, message,
                                                                                            replies);
    });
    world.addRule(Mode::kMonster, [tables, resolver](World& w, const World::Message& message, World::Replies& replies) {
        fight<typename Mode::MonsterRequest, typename Mode::Result, typename Mode::Info>(*resolver, *tables, w, message,
                                                                                         replies);
    });
}

struct PlainVariant {
    static constexpr const char* kBuff = "C2S_SetDeadBattleBuffId";
    static constexpr const char* kMonster = "C2S_SetDeadBattleMonster";
    using BuffRequest = brel::C2S_SetDeadBattleBuffId;
    using BuffAnswer = brel::S2C_SetDeadBattleBuffId;
    using MonsterRequest = brel::C2S_SetDeadBattleMonster;
    using Result = brel::S2C_DeadBattleResult;
    using Info = brel::S2C_DeadBattleInfo;
};

struct PrimaryVariant {
    static constexpr const char* kBuff = "C2S_SetDeadBattleBuffIdEx";
    static constexpr const char* kMonster = "C2S_SetDeadBattleMonsterEx";
    using BuffRequest = brel::C2S_SetDeadBattleBuffIdEx;
    using BuffAnswer = brel::S2C_SetDeadBattleBuffIdEx;
    using MonsterRequest = brel::C2S_SetDeadBattleMonsterEx;
    using Result = brel::S2C_DeadBattleResultEx;
    using Info = brel::S2C_DeadBattleInfoEx;
};

// A brave token gives one more attempt at its variant: the first trial's banner (3014) the
// primary variant, the token (3010) the plain one. One token leaves the stack.
template <typename Info>
void addAttempt(World& world, brel::S2C_UseDeadBattleBraveToken& answer, World::Replies& replies) {
    Info& info = world.state<Info>();
    info.set_count(info.count() + 1);
    answer.set_count(info.count());
    world.reply(info, replies);
}

void useBraveToken(World& world, const World::Message& message, World::Replies& replies) {
    const auto& request = static_cast<const brel::C2S_UseDeadBattleBraveToken&>(message);
    brel::S2C_UseDeadBattleBraveToken answer;
    answer.set_item_id(request.item_id());
    answer.set_ret(brel::RET_ERROR);
    auto* items = world.state<brel::S2C_GetItem>().mutable_item();
    for (int i = 0; i < items->size(); ++i) {
        out_base::Item& item = *items->Mutable(i);
        const uint32_t kind = item.item_info_id();
        if (item.id() != request.item_id() || item.stack_size() == 0 || (kind != 3014 && kind != 3010)) continue;
        answer.set_ret(brel::RET_OK);
        answer.set_item_info_id(kind);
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
        if (kind == 3014)
            addAttempt<brel::S2C_DeadBattleInfoEx>(world, answer, replies);
        else
            addAttempt<brel::S2C_DeadBattleInfo>(world, answer, replies);
        break;
    }
    world.reply(answer, replies);
}

}  // namespace

void addBloodBattleRules(World& world) {
    world.addRule("C2S_UseDeadBattleBraveToken", useBraveToken);
    auto resolver = std::make_shared<BattleResolver>();
    std::string error;
    if (!resolver->load(SourceDirectories::tables(), world.directory(), error)) {
        std::printf("devserver: no blood battles: %s\n", error.c_str());
        return;
    }
    addVariant<PlainVariant>(world, resolver, "");
    addVariant<PrimaryVariant>(world, resolver, "primary_");
}

}  // namespace devserver
