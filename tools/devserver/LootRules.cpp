// Plunder and loot: a raid or a loot is fought out by the battle resolver between the player's
// line-up and the opponent's first hero; a won loot gives the piece. The holders of a piece are the
// world's list of holders; a book compound runs an hour, may be finished at once for 20 gold and
// turns one of each piece into the book.
#include "devserver/BattleResolver.h"
#include "devserver/SourceDirectories.h"
#include "devserver/RuleSupport.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace devserver {

namespace {

using Message = World::Message;
using Replies = World::Replies;

const uint32_t kCompoundSeconds = 3600;
const uint32_t kQuickFinishGold = 20;

// The pieces of each loot book: the items whose value is the book, in the table's order.
using Pieces = std::map<uint32_t, std::vector<uint32_t>>;

Pieces readPieces(const std::string& file) {
    Pieces pieces;
    tinyxml2::XMLDocument document;
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return pieces;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row"); row;
         row = row->NextSiblingElement("row"))
        pieces[row->UnsignedAttribute("value")].push_back(row->UnsignedAttribute("id"));
    return pieces;
}

struct Opponent {
    const out_base::PreviewRole* role = nullptr;
    uint32_t knightInfoId = 0;
};

template <class List>
Opponent findOpponent(const List& list, uint32_t roleId) {
    Opponent found;
    for (int i = 0; i < list.role_size(); ++i) {
        if (list.role(i).id() != roleId) continue;
        found.role = &list.role(i);
        if (i < list.knight_size()) found.knightInfoId = list.knight(i).knight_info_id();
        break;
    }
    return found;
}

// The opponent's side: the first hero with the role's attack range.
BattleSide opponentSide(const Opponent& opponent) {
    BattleSide side;
    side.id = opponent.role->id();
    side.name = opponent.role->name();
    side.level = opponent.role->level();
    out_base::BattleKnight hero;
    hero.set_id(1);
    hero.set_knight_info_id(opponent.knightInfoId);
    hero.set_attack((opponent.role->min_attack() + opponent.role->max_attack()) / 2);
    hero.set_defend(opponent.role->min_attack());
    side.knights.push_back(hero);
    return side;
}

// Fights the battle into the answer, moves the stakes to or from the player; true when won.
template <class Answer>
bool fight(const BattleResolver& resolver, World& world, const Opponent& opponent, Answer& answer) {
    const BattleSide player = resolver.playerSide(world);
    const BattleSide other = opponentSide(opponent);
    const out_base::PreviewRole& role = *opponent.role;
    const bool won = BattleResolver::playerWins(player, other);
    answer.set_is_winning(won);
    answer.set_win_money(role.win_money());
    answer.set_win_money_bonus(role.win_money_bonus());
    answer.set_win_exp(role.win_exp());
    answer.set_win_exp_bonus(role.win_exp_bonus());
    answer.set_lose_money(role.lose_money());
    answer.set_lose_exp(role.lose_exp());
    *answer.mutable_preview() = role;
    BattleResolver::fillRole(player, *answer.mutable_own_role());
    BattleResolver::fillRole(other, *answer.mutable_opponent_role());
    BattleResolver::fillKnights(player, *answer.mutable_own_knight());
    BattleResolver::fillKnights(other, *answer.mutable_opponent_knight());
    out_base::Role& own = *world.state<brel::S2C_GetRole>().mutable_role();
    const uint32_t money = won ? role.win_money() + role.win_money_bonus() : 0;
    own.set_unsafe_money(won ? own.unsafe_money() + money
                             : own.unsafe_money() - std::min(own.unsafe_money(), role.lose_money()));
    own.set_exp(own.exp() + (won ? role.win_exp() + role.win_exp_bonus() : role.lose_exp()));
    own.set_physical(own.physical() - std::min(own.physical(), 1u));
    return won;
}

void challenge(const BattleResolver& resolver, World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_Challenge&>(message);
    brel::S2C_Challenge answer;
    Opponent opponent = findOpponent(world.state<brel::S2C_GetChallengeRole>(), request.role_id());
    if (!opponent.role) opponent = findOpponent(world.state<brel::S2C_GetEnemyRole>(), request.role_id());
    answer.set_ret(opponent.role ? brel::RET_OK : brel::RET_ERROR);
    if (opponent.role) fight(resolver, world, opponent, answer);
    world.reply(answer, replies);
    world.reply("S2C_GetRole", replies);
}

void lootRoles(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetLootRole&>(message);
    brel::S2C_GetLootRole answer = world.state<brel::S2C_GetLootRole>();
    answer.set_ret(brel::RET_OK);
    answer.set_item_info_id(request.item_info_id());
    keepPlayerWindow(answer, request.begin_index(), request.end_index());
    world.reply(answer, replies);
}

void loot(const BattleResolver& resolver, World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_Loot&>(message);
    brel::S2C_Loot answer;
    const Opponent opponent = findOpponent(world.state<brel::S2C_GetLootRole>(), request.role_id());
    if (!opponent.role) {
        answer.set_ret(brel::RET_ERROR);
        world.reply(answer, replies);
        return;
    }
    if (world.state<brel::S2C_GetRole>().role().physical() == 0) {
        answer.set_ret(brel::RET_PHYSICAL_IS_NOT_ENOUGH);
        world.reply(answer, replies);
        return;
    }
    answer.set_ret(brel::RET_OK);
    if (fight(resolver, world, opponent, answer)) {
        giveItem(world, request.item_info_id(), 1, replies);
        answer.set_item_id(request.item_info_id());
    }
    world.reply(answer, replies);
    world.reply("S2C_GetRole", replies);
}

void startSynthesis(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_StartSynthesis&>(message);
    brel::S2C_GetSynthesis& records = world.state<brel::S2C_GetSynthesis>();
    brel::S2C_StartSynthesis answer;
    answer.set_equipment_info_id(request.equipment_info_id());
    uint32_t id = 1;
    bool running = false;
    for (const out_base::Synthesis& record : records.synthesis()) {
        id = std::max(id, record.id() + 1);
        running = running || record.equipment_info_id() == request.equipment_info_id();
    }
    answer.set_ret(running ? brel::RET_ERROR : brel::RET_OK);
    if (!running) {
        out_base::Synthesis* record = records.add_synthesis();
        record->set_id(id);
        record->set_equipment_info_id(request.equipment_info_id());
        record->set_remaining_duration(kCompoundSeconds);
    }
    world.reply(answer, replies);
}

// Takes one of the item from the player's stacks, with the reply that tells the client.
void takeOne(World& world, uint32_t itemInfoId, Replies& replies) {
    auto* items = world.state<brel::S2C_GetItem>().mutable_item();
    for (int i = 0; i < items->size(); ++i) {
        out_base::Item& item = *items->Mutable(i);
        if (item.item_info_id() != itemInfoId) continue;
        if (item.stack_size() > 1) {
            item.set_stack_size(item.stack_size() - 1);
            brel::S2C_SetItem changed;
            *changed.mutable_item() = item;
            world.reply(changed, replies);
        } else {
            brel::S2C_DelItem removed;
            removed.add_item_id(item.id());
            items->DeleteSubrange(i, 1);
            world.reply(removed, replies);
        }
        return;
    }
}

// Pays the gold of a quick finish, purchased gold first; false when the player has too little.
bool payQuickFinish(out_base::Role& role) {
    if (role.purchased_gold() + role.presented_gold() < kQuickFinishGold) return false;
    const uint32_t fromPurchased = std::min(role.purchased_gold(), kQuickFinishGold);
    role.set_purchased_gold(role.purchased_gold() - fromPurchased);
    role.set_presented_gold(role.presented_gold() - (kQuickFinishGold - fromPurchased));
    return true;
}

// The new book card in the player's bag, with the reply that tells the client; its card id.
uint32_t giveBook(World& world, uint32_t book, Replies& replies) {
    brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    uint32_t id = 1;
    for (const auto& card : cards.equipped_equipment()) id = std::max(id, card.id() + 1);
    for (const auto& card : cards.unequipped_equipment()) id = std::max(id, card.id() + 1);
    out_base::Equipment* added = cards.add_unequipped_equipment();
    added->set_id(id);
    added->set_level(1);
    added->set_equipment_info_id(book);
    brel::S2C_AddCard came;
    *came.add_unequipped_equipment() = *added;
    world.reply(came, replies);
    return id;
}

void endSynthesis(const Pieces& pieces, World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_EndSynthesis&>(message);
    auto* list = world.state<brel::S2C_GetSynthesis>().mutable_synthesis();
    brel::S2C_EndSynthesis answer;
    answer.set_id(request.id());
    answer.set_ret(brel::RET_ERROR);
    auto record = std::find_if(list->begin(), list->end(),
                               [&](const out_base::Synthesis& entry) { return entry.id() == request.id(); });
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    const bool running = record != list->end() && record->remaining_duration() > 0;
    if (record == list->end() || (running && (!request.is_rapid_finish() || !payQuickFinish(role)))) {
        world.reply(answer, replies);
        return;
    }
    const uint32_t book = record->equipment_info_id();
    list->erase(record);
    const auto bookPieces = pieces.find(book);
    if (bookPieces != pieces.end())
        for (uint32_t piece : bookPieces->second) takeOne(world, piece, replies);
    answer.set_equipment_id(giveBook(world, book, replies));
    answer.set_ret(brel::RET_OK);
    if (running) world.reply("S2C_GetRole", replies);
    world.reply(answer, replies);
}

}  // namespace

void addLootRules(World& world) {
    auto resolver = std::make_shared<BattleResolver>();
    std::string error;
    if (!resolver->load(SourceDirectories::tables(), world.directory(), error)) {
        std::printf("devserver: no plunder or loot battles: %s\n", error.c_str());
        return;
    }
    world.addRule("C2S_Challenge", [resolver](World& w, const Message& message, Replies& replies) {
        challenge(*resolver, w, message, replies);
    });
    world.addRule("C2S_Loot", [resolver](World& w, const Message& message, Replies& replies) {
        loot(*resolver, w, message, replies);
    });
    world.addRule("C2S_GetLootRole", lootRoles);
    world.addRule("C2S_StartSynthesis", startSynthesis);
    auto pieces = std::make_shared<Pieces>(readPieces(SourceDirectories::tables() + "/item_info.xml"));
    world.addRule("C2S_EndSynthesis", [pieces](World& w, const Message& message, Replies& replies) {
        endSynthesis(*pieces, w, message, replies);
    });
}

}  // namespace devserver
