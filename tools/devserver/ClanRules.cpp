// The clan: founding one and applying to one, the clan list in windows, the notice, donations,
// the level-up, the grant, expelling a member, leaving and disbanding, the technologies, and the
// point battle: the cities' slots, taking and attacking them, the buffs, the ranking, the sign-up
// and the award.
#include "devserver/BattleResolver.h"
#include "devserver/RuleSupport.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldClock.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace devserver {

namespace {

using Message = World::Message;
using Replies = World::Replies;

// The id a newly founded clan gets, and what the demo tables make of the donated items: the gold
// item (303) and the gold block (304) add their value to the clan's and the giver's contribute.
const uint32_t kFoundedSeptId = 601;
const uint32_t kFirstClanTask = 1;
const uint32_t kOpenClanTask = 2;
const uint32_t kGoldItem = 303;
const uint32_t kGoldValue = 10;
const uint32_t kGoldBlockItem = 304;
const uint32_t kGoldBlockValue = 50;
// A player may donate five gold blocks a day (the demo table's `max_use`); the shop's sale state
// counts them, as the client reads today's uses from there.
const uint32_t kGoldBlockUsesADay = 5;
// A technology's row id is its kind times 100 plus its level; a level costs the honour its row of the
// technology table names and the income technology yields 300 money per level.
const uint32_t kRowsPerTechnology = 100;
const uint32_t kIncomeTechnology = 4;
const uint32_t kMoneyPerLevel = 300;

// The point battle: an empty slot taken earns the city's points, a clan driven out its defeat
// points; an attack cools down for a minute. The clan's points are the world's ranking's.
const uint32_t kAttackCooldown = 60;
const uint32_t kBuffAttack = 1;
const uint32_t kBuffDefence = 2;
const uint32_t kBossCallsADay = 3;
const uint32_t kBossMinutes = 30;

out_base::Sept& playerSept(World& world) { return *world.state<brel::S2C_Sept>().mutable_sm(); }

bool inSept(World& world) { return world.state<brel::S2C_Sept>().sm().id() != 0; }

// What the clan table says of founding and of the posts: the gold a new clan costs (its third head
// value) and the rights of each office rank.
struct ClanTable {
    uint32_t foundingPrice = 0;
    std::map<uint32_t, uint32_t> rights;
};

const ClanTable& clanTable() {
    static const ClanTable table = [] {
        ClanTable read;
        tinyxml2::XMLDocument document;
        const std::string file = SourceDirectories::tables() + "/sept.xml";
        if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return read;
        const tinyxml2::XMLElement* root = document.RootElement();
        const tinyxml2::XMLElement* head = root->FirstChildElement("head");
        for (int i = 1; head && i < 3; ++i) head = head->NextSiblingElement("head");
        if (head) read.foundingPrice = head->UnsignedAttribute("value");
        if (const tinyxml2::XMLElement* rights = root->FirstChildElement("rights"))
            for (const tinyxml2::XMLElement* row = rights->FirstChildElement("row"); row;
                 row = row->NextSiblingElement("row"))
                read.rights[row->UnsignedAttribute("id")] = row->UnsignedAttribute("value");
        return read;
    }();
    return table;
}

// The office rank of a post: 4 the master, 3 the vice master, 2 the generals, 1 the captains, 0 an
// ordinary member.
uint32_t officeRank(uint32_t position) {
    if (position == 0) return 0;
    if (position <= 2) return 5 - position;
    return position <= 4 ? 2 : 1;
}

// The rights of a post; a post change, a hand-over and an expulsion each need one of them.
const uint32_t kAppointRight = 0x8;
const uint32_t kHandOverRight = 0x10;
const uint32_t kExpelRight = 0x80;

bool playerMay(World& world, uint32_t right) {
    const auto& rights = clanTable().rights;
    const auto found = rights.find(officeRank(playerSept(world).position()));
    return inSept(world) && found != rights.end() && (found->second & right) != 0;
}

// The clan record names the holders of the two highest posts as the member list has them; the
// client hears the record again when a change of post or of the members renamed them or changed
// the clan's size.
void replyClanRecordAfterChange(World& world, Replies& replies) {
    out_base::Sept& sept = playerSept(world);
    const auto& members = world.state<brel::S2C_GetSeptMemberList>().sm();
    std::string master, vice;
    for (const out_base::SeptMember& member : members) {
        if (member.position() == 1) master = member.name();
        if (member.position() == 2) vice = member.name();
    }
    if (master == sept.master() && vice == sept.vice() && sept.size() == uint32_t(members.size())) return;
    sept.set_master(master);
    sept.set_vice(vice);
    sept.set_size(uint32_t(members.size()));
    world.reply("S2C_Sept", replies);
}

// The player as the members list shows the player, with the avatar's knight for a head.
out_base::SeptMember playerAsMember(World& world, uint32_t position) {
    const out_base::Role& role = world.state<brel::S2C_GetRole>().role();
    out_base::SeptMember member;
    member.set_id(role.id());
    member.set_name(role.name());
    member.set_position(position);
    member.set_level(role.level());
    member.mutable_pk()->set_id(role.id());
    member.mutable_pk()->set_knight_info_id(role.default_avatar_id());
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

// A clan founded now has no history, nobody in its line-ups and its task chain at its first task.
void startFreshClan(World& world) {
    world.state<brel::S2C_GetSeptEventList>().clear_list();
    brel::S2C_GetSeptSlotList& slots = world.state<brel::S2C_GetSeptSlotList>();
    for (out_base::SeptLineup* lineup : {slots.mutable_attack_lineup(), slots.mutable_defend_lineup()})
        for (out_base::SeptSlot& slot : *lineup->mutable_sept_slot()) {
            const uint32_t number = slot.slot().slot();
            slot.Clear();
            slot.set_role_id(0);
            slot.mutable_slot()->set_slot(number);
        }
    world.state<brel::S2C_GetSeptSlotCardList>().Clear();
    world.state<brel::S2C_GetSeptSlotCardList>().set_ret(brel::RET_OK);
    brel::S2C_GetSeptTask& tasks = world.state<brel::S2C_GetSeptTask>();
    tasks.clear_sept_task();
    out_base::SeptTask* first = tasks.add_sept_task();
    first->set_id(kFirstClanTask);
    first->set_status(kOpenClanTask);
    first->set_progress(0);
}

void createSept(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_CreateSept&>(message);
    brel::S2C_CreateSept answer;
    answer.set_name(request.name());
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    answer.set_ret(inSept(world)                                 ? brel::RET_HAS_SEPT
                   : !spendGold(role, clanTable().foundingPrice) ? brel::RET_GOLD_IS_NOT_ENOUGH
                                                                 : brel::RET_OK);
    if (answer.ret() == brel::RET_OK) {
        leaveSept(world);
        startFreshClan(world);
        out_base::Sept& sept = playerSept(world);
        sept.set_id(kFoundedSeptId);
        sept.set_position(1);
        sept.set_level(1);
        sept.set_size(1);
        sept.set_name(request.name());
        sept.set_master(world.state<brel::S2C_GetRole>().role().name());
        *world.state<brel::S2C_GetSeptMemberList>().add_sm() = playerAsMember(world, 1);
    }
    world.replyWithState(answer, answer.ret() == brel::RET_OK, "S2C_Sept", replies);
    if (answer.ret() == brel::RET_OK) world.reply("S2C_GetRole", replies);
}

// The members a listed clan has before the player joins: its master, then ordinary members up to
// its size, named from a fixed roll; each with an id of its own, none the player's.
void listClanMembers(const out_base::SeptInfo& joined, google::protobuf::RepeatedPtrField<out_base::SeptMember>& list) {
    static const char* const kNames[] = {"Alwin", "Berit", "Cedric", "Della", "Emrys", "Freya", "Gunnar", "Hilda"};
    const uint32_t kFirstMemberId = 30000;
    for (uint32_t n = 0; n < joined.size(); ++n) {
        out_base::SeptMember& member = *list.Add();
        fillRequired(member);
        member.set_id(kFirstMemberId + joined.id() * 10 + n);
        member.set_name(n == 0 ? joined.master() : kNames[(n - 1) % (sizeof kNames / sizeof *kNames)]);
        member.set_position(n == 0 ? 1 : 0);
        member.set_level(joined.level() * 5 + n);
        member.mutable_pk()->set_id(member.id());
        member.mutable_pk()->set_knight_info_id(joined.pk().knight_info_id());
    }
}

// The demo clans' masters admit every applicant at once: the player joins the clan as an ordinary
// member, with the clan's own history unknown to this world, and is sent the new clan record; its
// members list holds as many as the record counts.
void joinSept(World& world, const out_base::SeptInfo& joined, Replies& replies) {
    leaveSept(world);
    startFreshClan(world);
    out_base::Sept& sept = playerSept(world);
    sept.set_id(joined.id());
    sept.set_position(0);
    sept.set_level(joined.level());
    sept.set_size(joined.size() + 1);
    sept.set_name(joined.name());
    sept.set_master(joined.master());
    auto& members = *world.state<brel::S2C_GetSeptMemberList>().mutable_sm();
    listClanMembers(joined, members);
    *members.Add() = playerAsMember(world, 0);
    world.reply("S2C_Sept", replies);
}

void requestAddSept(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_RequestAddSept&>(message);
    brel::S2C_RequestAddSept answer;
    answer.set_ret(brel::RET_NOT_FIND_SEPT);
    answer.set_id(request.id());
    if (inSept(world)) answer.set_ret(brel::RET_HAS_SEPT);
    const out_base::SeptInfo* joined = nullptr;
    for (const auto& sept : world.state<brel::S2C_GetSeptList>().sept()) {
        if (answer.ret() != brel::RET_NOT_FIND_SEPT || sept.id() != request.id()) continue;
        answer.set_ret(brel::RET_OK);
        answer.set_name(sept.name());
        joined = &sept;
    }
    world.reply(answer, replies);
    if (joined) joinSept(world, *joined, replies);
}

// The clans of the window [start, end) of the world's list, as many as one frame carries.
void getSeptList(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetSeptList&>(message);
    const brel::S2C_GetSeptList& all = world.state<brel::S2C_GetSeptList>();
    brel::S2C_GetSeptList answer;
    answer.set_start_index(request.start_index());
    answer.set_end_index(request.end_index());
    const int end = std::min(all.sept_size(), int(std::min<uint32_t>(request.end_index(), uint32_t(all.sept_size()))));
    for (int i = int(request.start_index()); i < end; ++i) *answer.add_sept() = all.sept(i);
    const int asked = answer.sept_size();
    if (keepWithinFrame(answer, {"sept"}) < asked)
        answer.set_end_index(request.start_index() + uint32_t(answer.sept_size()));
    world.reply(answer, replies);
}

void setNotify(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_SetNotify&>(message);
    brel::S2C_SetNotify answer;
    answer.set_ret(inSept(world) ? brel::RET_OK : brel::RET_NOT_FIND_SEPT);
    if (answer.ret() == brel::RET_OK) world.state<brel::S2C_GetNotify>().set_notify(request.notify());
    world.reply(answer, replies);
}

// Today's count of donated gold blocks in the shop's sale state, made at the first donation.
out_base::ItemUseCount& goldBlockUses(World& world) {
    out_base::ItemUseCountList* counts = world.state<brel::S2C_GetShopOnsale>().mutable_item_use_count_list();
    for (out_base::ItemUseCount& used : *counts->mutable_list())
        if (used.item_info_id() == kGoldBlockItem) return used;
    out_base::ItemUseCount* used = counts->add_list();
    used->set_item_info_id(kGoldBlockItem);
    used->set_total_count(0);
    used->set_cur_day_count(0);
    return *used;
}

// One donated item leaves the bag and its value goes to the clan and the giver; a gold block counts
// against today's uses, and the client hears the new count before the answer.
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
    if (item->item_info_id() == kGoldBlockItem) {
        out_base::ItemUseCount& used = goldBlockUses(world);
        if (used.cur_day_count() + request.item_size() > kGoldBlockUsesADay) {
            answer.set_ret(brel::RET_NUMBER_PASS_LIMIT);
            world.reply(answer, replies);
            return;
        }
        used.set_cur_day_count(used.cur_day_count() + request.item_size());
        used.set_total_count(used.total_count() + request.item_size());
        world.reply("S2C_GetShopOnsale", replies);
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

// The clan record with its new level comes ahead of the answer, so the client's notice of the
// level-up names the new level.
void upLevel(World& world, const Message&, Replies& replies) {
    brel::S2C_UpLevel answer;
    answer.set_ret(inSept(world) ? brel::RET_OK : brel::RET_NOT_FIND_SEPT);
    if (answer.ret() == brel::RET_OK) {
        playerSept(world).set_level(playerSept(world).level() + 1);
        world.reply("S2C_Sept", replies);
    }
    world.reply(answer, replies);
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
    // Only a member of a lower office than the player's own may be expelled.
    answer.set_ret(found == members->end() ? brel::RET_NO_FOUND_SEPT_MEMBER
                   : !playerMay(world, kExpelRight) ||
                           officeRank(found->position()) >= officeRank(playerSept(world).position())
                       ? brel::RET_RIGHT_NO_ENOUGH
                       : brel::RET_OK);
    if (answer.ret() == brel::RET_OK) {
        members->erase(found);
        replyClanRecordAfterChange(world, replies);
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

// The posts: a member is given a free post, sent back to the ranks, or made master, the player
// then taking the member's old post. The post's rights say who may do which; a post is held by one.
out_base::SeptMember* findMember(World& world, uint32_t id) {
    for (out_base::SeptMember& member : *world.state<brel::S2C_GetSeptMemberList>().mutable_sm())
        if (member.id() == id) return &member;
    return nullptr;
}

bool postIsHeld(World& world, uint32_t position) {
    for (const out_base::SeptMember& member : world.state<brel::S2C_GetSeptMemberList>().sm())
        if (member.position() == position) return true;
    return false;
}

uint32_t postChangeResult(World& world, const out_base::SeptMember* member, uint32_t right) {
    if (!inSept(world)) return brel::RET_NOT_FIND_SEPT;
    if (!playerMay(world, right)) return brel::RET_RIGHT_NO_ENOUGH;
    return member ? uint32_t(brel::RET_OK) : uint32_t(brel::RET_NO_FOUND_SEPT_MEMBER);
}

void setPosition(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_SetPosition&>(message);
    out_base::SeptMember* member = findMember(world, request.id());
    brel::S2C_SetPosition answer;
    answer.set_ret(postChangeResult(world, member, kAppointRight));
    if (answer.ret() == brel::RET_OK && (request.pos() < 2 || request.pos() > 8 || postIsHeld(world, request.pos())))
        answer.set_ret(brel::RET_NO_HAS_SEPT_POSITION);
    if (answer.ret() == brel::RET_OK) {
        member->set_position(request.pos());
        replyClanRecordAfterChange(world, replies);
    }
    world.reply(answer, replies);
}

void resetPosition(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_ResetPosition&>(message);
    out_base::SeptMember* member = findMember(world, request.id());
    brel::S2C_ResetPosition answer;
    answer.set_ret(postChangeResult(world, member, kAppointRight));
    if (answer.ret() == brel::RET_OK && member->position() == 1) answer.set_ret(brel::RET_NO_HAS_SEPT_POSITION);
    if (answer.ret() == brel::RET_OK) {
        member->set_position(0);
        replyClanRecordAfterChange(world, replies);
    }
    world.reply(answer, replies);
}

void changeMaster(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_ChangeMaster&>(message);
    out_base::SeptMember* member = findMember(world, request.id());
    brel::S2C_ChangeMaster answer;
    answer.set_ret(postChangeResult(world, member, kHandOverRight));
    out_base::SeptMember* self = findMember(world, world.state<brel::S2C_GetRole>().role().id());
    if (answer.ret() == brel::RET_OK && (!self || member == self)) answer.set_ret(brel::RET_NO_HAS_SEPT_POSITION);
    if (answer.ret() == brel::RET_OK) {
        self->set_position(member->position());
        member->set_position(1);
        playerSept(world).set_position(self->position());
        replyClanRecordAfterChange(world, replies);
    }
    world.reply(answer, replies);
}

out_base::SeptTechnology* findTechnology(World& world, uint32_t techId) {
    for (auto& technology : *world.state<brel::S2C_GetSeptTechnologyList>().mutable_techlist())
        if (technology.tech_id() == techId) return &technology;
    return nullptr;
}

// The next level for the honour its row of the technology table names, which the clan pays; the
// clan record with the honour left goes out before the answer, on which the page redraws.
void upgradeTechnology(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_UpgradeSeptTechnology&>(message);
    out_base::SeptTechnology* technology = findTechnology(world, request.tech_id());
    out_base::Sept& sept = playerSept(world);
    const TableRow* next = technology ? tableRow("sept_tech.xml", technology->info_id() + 1) : nullptr;
    const uint32_t cost = next ? number(*next, "tech_upgrade_honor") : 0;
    brel::S2C_UpgradeSeptTechnology answer;
    answer.set_ret(!technology || !next || number(*next, "tech_id") != technology->tech_id() ? brel::RET_NOT_FIND_SEPT
                   : sept.honour() < cost                                                    ? brel::RET_RIGHT_NO_ENOUGH
                                                                                             : brel::RET_OK);
    if (answer.ret() == brel::RET_OK) {
        sept.set_honour(sept.honour() - cost);
        technology->set_info_id(technology->info_id() + 1);
        *answer.mutable_tech() = *technology;
        world.reply("S2C_Sept", replies);
    }
    world.reply(answer, replies);
}

void receiveTechnologyMoney(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_ReceiveSeptTechnologyMoney&>(message);
    const out_base::SeptTechnology* technology = findTechnology(world, request.tech_id());
    brel::S2C_ReceiveSeptTechnologyMoney answer;
    answer.set_ret(technology && request.tech_id() == kIncomeTechnology ? brel::RET_OK : brel::RET_NOT_FIND_SEPT);
    if (answer.ret() == brel::RET_OK) {
        answer.set_money(technology->info_id() % kRowsPerTechnology * kMoneyPerLevel);
        out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
        role.set_unsafe_money(role.unsafe_money() + answer.money());
        world.reply("S2C_GetRole", replies);
    }
    world.reply(answer, replies);
}

// The clan boss of the boss technology's level wakes for half an hour: the day's first call is
// free, a later one costs the boss's gold, three a day.
void openSeptBossBattle(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_OpenSeptBossBattle&>(message);
    brel::S2C_GetSeptTechnologyList& technologies = world.state<brel::S2C_GetSeptTechnologyList>();
    brel::S2C_GetSeptBossBattleInfo& boss = world.state<brel::S2C_GetSeptBossBattleInfo>();
    const out_base::SeptTechnology* technology = findTechnology(world, request.tech_id());
    const uint32_t level = technology ? technology->info_id() % kRowsPerTechnology : 0;
    const TableRow* row = tableRow("sept_tech_boss.xml", level);
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    const uint32_t price = technologies.call_num() > 0 && row ? number(*row, "call_need_gold") : 0;
    brel::S2C_OpenSeptBossBattle answer;
    answer.set_tech_id(request.tech_id());
    answer.set_ret(!inSept(world) || !row || boss.battle_flag() == 1 ? brel::RET_ACTIVITY_CONDITION_ERROR
                   : technologies.call_num() >= kBossCallsADay       ? brel::RET_NUMBER_PASS_LIMIT
                   : !spendGold(role, price)                         ? brel::RET_GOLD_IS_NOT_ENOUGH
                                                                     : brel::RET_OK);
    if (answer.ret() != brel::RET_OK) return world.reply(answer, replies);
    technologies.set_call_num(technologies.call_num() + 1);
    boss.set_info_id(level);
    boss.set_battle_flag(1);
    boss.set_boss_hp(number(*row, "blood"));
    boss.set_battle_cd(0);
    boss.set_remain_time(kBossMinutes * 60);
    boss.clear_sort_info();
    boss.clear_msg();
    answer.set_call_num(technologies.call_num());
    answer.set_name(role.name());
    world.reply(answer, replies);
    if (price > 0) world.reply("S2C_GetRole", replies);
}

brel::S2C_GetSeptPointBattleInfo& pointBattle(World& world) { return world.state<brel::S2C_GetSeptPointBattleInfo>(); }

bool battleRuns(World& world) { return inSept(world) && pointBattle(world).battle_flag() == 1; }

// An attack cools down for a minute of the world's time: the world keeps the time of each player's
// last attack, and a battle's cool-down shrinks to what is left of the minute whenever the battle is
// asked for or attacked again.
using LastAttacks = std::map<const brel::S2C_GetSeptPointBattleInfo*, std::time_t>;

void coolDown(World& world, const LastAttacks& attacks) {
    brel::S2C_GetSeptPointBattleInfo& battle = pointBattle(world);
    const auto attacked = attacks.find(&battle);
    if (attacked == attacks.end()) return;
    const std::time_t passed = std::max<std::time_t>(worldNow() - attacked->second, 0);
    const uint32_t left = passed >= kAttackCooldown ? 0 : uint32_t(kAttackCooldown - passed);
    battle.set_battle_cd(std::min(battle.battle_cd(), left));
}

void startCoolDown(World& world, LastAttacks& attacks) {
    pointBattle(world).set_battle_cd(kAttackCooldown);
    attacks[&pointBattle(world)] = worldNow();
}

void getSeptPointBattleInfo(const LastAttacks& attacks, World& world, Replies& replies) {
    coolDown(world, attacks);
    world.reply("S2C_GetSeptPointBattleInfo", replies);
}

out_base::SeptPointInfo& city(World& world, uint32_t index) {
    for (auto& point : *pointBattle(world).mutable_sept_point_list())
        if (point.index() == index) return point;
    out_base::SeptPointInfo* point = pointBattle(world).add_sept_point_list();
    point->set_index(index);
    point->set_sept_num(0);
    return *point;
}

// The world's ranking row of a clan; the player's clan gets one when it has none.
out_base::SeptPointBattleSortInfo& rankRow(World& world, uint32_t septId) {
    auto* rows = world.state<brel::S2C_GetSeptPointBattleStatic>().mutable_sort_info();
    for (auto& row : *rows)
        if (row.sept_id() == septId) return row;
    out_base::SeptPointBattleSortInfo* row = rows->Add();
    const out_base::Sept& sept = playerSept(world);
    row->set_sept_id(septId);
    row->set_name(sept.name());
    row->set_level(sept.level());
    row->set_rank(uint32_t(rows->size()));
    row->set_score(0);
    return *row;
}

// The own clan first at its city, then the world's other clans, as many as the city holds.
void getSeptPointInfo(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetSeptPointInfo&>(message);
    brel::S2C_GetSeptPointInfo answer;
    answer.set_ret(battleRuns(world) ? brel::RET_OK : brel::RET_SEPT_BATTLE_STATE);
    if (answer.ret() != brel::RET_OK) return world.reply(answer, replies);
    const out_base::Sept& own = playerSept(world);
    uint32_t left = city(world, request.index()).sept_num();
    auto add = [&](uint32_t id, const std::string& name, const std::string& master, uint32_t level,
                   const out_base::PreviewKnight& pk) {
        out_base::SeptPointPreview* preview = answer.add_preview_list();
        fillRequired(*preview);
        preview->set_sept_id(id);
        preview->set_name(name);
        preview->set_master(master);
        preview->set_level(level);
        *preview->mutable_pk() = pk;
        preview->set_min_attack(100 * level);
        preview->set_max_attack(150 * level);
        --left;
    };
    if (left > 0 && pointBattle(world).point_index() == request.index()) {
        out_base::PreviewKnight pk;
        fillRequired(pk);
        add(own.id(), own.name(), own.master(), own.level(), pk);
    }
    for (const auto& sept : world.state<brel::S2C_GetSeptList>().sept())
        if (left > 0 && sept.id() != own.id()) add(sept.id(), sept.name(), sept.master(), sept.level(), sept.pk());
    world.reply(answer, replies);
}

// The player leaves the held city for the attacked one, whose points go to the clan.
void movePlayer(World& world, uint32_t index, uint32_t score) {
    brel::S2C_GetSeptPointBattleInfo& battle = pointBattle(world);
    if (battle.point_index() != 0 && battle.point_index() != index) {
        out_base::SeptPointInfo& held = city(world, battle.point_index());
        held.set_sept_num(held.sept_num() > 0 ? held.sept_num() - 1 : 0);
    }
    battle.set_point_index(index);
    battle.set_score(battle.score() + score);
    out_base::SeptPointBattleSortInfo& row = rankRow(world, playerSept(world).id());
    row.set_score(row.score() + score);
}

// What every player of the battle hears of a slot taken: the cities as they stand, the clan's
// points and the feed's sentence (1 a slot taken, 2 a clan driven out).
void pushBattleUpdate(World& world, uint32_t score, uint32_t sentence, const std::vector<std::string>& words,
                      Replies& replies) {
    const out_base::Sept& own = playerSept(world);
    brel::S2C_UpdateSeptPointBattleInfo update;
    update.set_battle_flag(pointBattle(world).battle_flag());
    out_base::SeptPointBattleSimpleInfo* gained = update.mutable_simple_info();
    gained->set_sept_id(own.id());
    gained->set_name(own.name());
    gained->set_level(own.level());
    gained->set_score(score);
    *update.mutable_sept_point_list() = pointBattle(world).sept_point_list();
    out_base::SeptPointBattleMsg* feed = update.add_msg();
    feed->set_type(sentence);
    for (const std::string& word : words) feed->add_info(word);
    world.reply(update, replies);
}

// An empty slot is taken at once; a clan's slot is fought for, the player's line-up against the
// line-up mirrored for the clan defending it.
void killSeptPoint(const BattleResolver& resolver, LastAttacks& attacks, World& world, const Message& message,
                   Replies& replies) {
    const auto& request = static_cast<const brel::C2S_KillSeptPoint&>(message);
    brel::S2C_KillSeptPoint answer;
    answer.set_empty(request.sept_id() == 0 ? 1 : 0);
    const TableRow* row = tableRow("sept_war_base.xml", request.index());
    out_base::SeptPointInfo* target = row ? &city(world, request.index()) : nullptr;
    const bool moving = pointBattle(world).point_index() != request.index();
    coolDown(world, attacks);
    answer.set_ret(!battleRuns(world) || !row                    ? brel::RET_SEPT_BATTLE_STATE
                   : pointBattle(world).battle_cd() != 0         ? brel::RET_BATTLE_CD
                   : request.sept_id() == playerSept(world).id() ? brel::RET_CLIENT_REQUEST_ERROR
                   : answer.empty() && moving && target->sept_num() >= number(*row, "base_number")
                       ? brel::RET_SEPT_SIZE_IS_MAX
                       : brel::RET_OK);
    if (answer.ret() != brel::RET_OK) return world.reply(answer, replies);
    startCoolDown(world, attacks);
    answer.set_battle_cd(kAttackCooldown);
    answer.set_point_index(request.index());
    if (answer.empty()) {
        if (moving) target->set_sept_num(target->sept_num() + 1);
        answer.set_score(number(*row, "accumulative_integral"));
        movePlayer(world, request.index(), answer.score());
        world.reply(answer, replies);
        return pushBattleUpdate(world, answer.score(), 1, {playerSept(world).name(), row->at("base_name")}, replies);
    }
    BattleSide player = resolver.playerSide(world);
    BattleSide defender = player;
    defender.id = request.sept_id();
    defender.name = "Clan " + std::to_string(request.sept_id());
    for (const auto& sept : world.state<brel::S2C_GetSeptList>().sept())
        if (sept.id() == request.sept_id()) defender.name = sept.master();
    answer.set_is_win(BattleResolver::playerWins(player, defender));
    BattleResolver::fillRole(player, *answer.mutable_own());
    BattleResolver::fillRole(defender, *answer.mutable_opponent());
    BattleResolver::fillKnights(player, *answer.mutable_own_knight());
    BattleResolver::fillKnights(defender, *answer.mutable_opponent_knight());
    if (!answer.is_win()) {
        pointBattle(world).set_point_index(0);
        return world.reply(answer, replies);
    }
    answer.set_score(number(*row, "defeat_integral"));
    movePlayer(world, request.index(), answer.score());
    world.reply(answer, replies);
    pushBattleUpdate(world, answer.score(), 2, {playerSept(world).name(), defender.name, row->at("base_name")},
                     replies);
}

// A buff of the table for its gold, presented gold first; its value adds to the player's.
void setSeptPointBattleBuff(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_SetSeptPointBattleBuff&>(message);
    const TableRow* row = tableRow("sept_war_buff.xml", request.buff_id());
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    const uint32_t price = row ? number(*row, "cost_gold") : 0;
    brel::S2C_SetSeptPointBattleBuff answer;
    answer.set_ret(!battleRuns(world) || !row ? brel::RET_SEPT_BATTLE_STATE
                   : !spendGold(role, price)  ? brel::RET_GOLD_IS_NOT_ENOUGH
                                              : brel::RET_OK);
    if (answer.ret() != brel::RET_OK) return world.reply(answer, replies);
    brel::S2C_GetSeptPointBattleInfo& battle = pointBattle(world);
    if (number(*row, "type") != kBuffDefence) battle.set_att_buff(battle.att_buff() + number(*row, "value"));
    if (number(*row, "type") != kBuffAttack) battle.set_def_buff(battle.def_buff() + number(*row, "value"));
    answer.set_att_buff(battle.att_buff());
    answer.set_def_buff(battle.def_buff());
    world.reply(answer, replies);
    world.reply("S2C_GetRole", replies);
}

// The world's ranking as it stands; the client sorts the current one itself.
void getSeptPointBattleStatic(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetSeptPointBattleStatic&>(message);
    brel::S2C_GetSeptPointBattleStatic answer = world.state<brel::S2C_GetSeptPointBattleStatic>();
    answer.set_ret(inSept(world) ? brel::RET_OK : brel::RET_NOT_FIND_SEPT);
    answer.set_all_flag(request.all_flag());
    world.reply(answer, replies);
}

void joinSeptPointBattle(World& world, const Message&, Replies& replies) {
    brel::S2C_GetSeptPointBattleInfo& battle = pointBattle(world);
    const uint32_t position = playerSept(world).position();
    brel::S2C_JoinSeptPointBattle answer;
    answer.set_ret(!inSept(world) || battle.battle_flag() != 0 ? brel::RET_SEPT_BATTLE_STATE
                   : position != 1 && position != 2            ? brel::RET_RIGHT_NO_ENOUGH
                                                               : brel::RET_OK);
    if (answer.ret() == brel::RET_OK) battle.set_is_join(1);
    world.reply(answer, replies);
}

// The last battle's award: its money to the role, once.
void recvSeptPointAward(World& world, const Message&, Replies& replies) {
    brel::S2C_GetSeptPointBattleInfo& battle = pointBattle(world);
    brel::S2C_RecvSeptPointAward answer = world.state<brel::S2C_RecvSeptPointAward>();
    answer.set_ret(!inSept(world) || battle.battle_flag() != 0 ? brel::RET_SEPT_BATTLE_STATE
                   : battle.is_award() == 0                    ? brel::RET_AWARD_ALREADY_REWARDED
                                                               : brel::RET_OK);
    if (answer.ret() == brel::RET_OK) {
        battle.set_is_award(0);
        out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
        role.set_unsafe_money(role.unsafe_money() + answer.rank_money());
        role.set_soul(role.soul() + answer.rank_soul());
        growItem(world, answer.rank_item_id(), answer.rank_item_size(), replies);
    }
    world.reply(answer, replies);
    if (answer.ret() == brel::RET_OK) world.reply("S2C_GetRole", replies);
}

// The clan line-ups, the event log and the clan shop. A member puts a slot of his own line-up into a
// free clan slot (the slot's cards are copied into the line-up's cards) and takes it out again; the
// event log is served in the window asked for; the clan shop's goods cost the buyer's contribution.
const uint32_t kAttackLineup = 1;
const uint32_t kContributionPrice = 2;
const uint32_t kPaidInContribution = 1;

out_base::SeptLineup& lineupOf(World& world, uint32_t type) {
    brel::S2C_GetSeptSlotList& slots = world.state<brel::S2C_GetSeptSlotList>();
    return type == kAttackLineup ? *slots.mutable_attack_lineup() : *slots.mutable_defend_lineup();
}

out_base::SeptSlot* findSeptSlot(World& world, uint32_t number, uint32_t type) {
    for (out_base::SeptSlot& slot : *lineupOf(world, type).mutable_sept_slot())
        if (slot.slot().slot() == number) return &slot;
    return nullptr;
}

const out_base::Slot* findOwnSlot(World& world, uint32_t number) {
    for (const out_base::Slot& slot : world.state<brel::S2C_GetSlotList>().slot())
        if (slot.slot() == number) return &slot;
    return nullptr;
}

// Copies of the cards of the player's slot into the line-up's cards.
void copySlotCards(World& world, const out_base::Slot& own, uint32_t type) {
    const brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    brel::S2C_GetSeptSlotCardList& copies = world.state<brel::S2C_GetSeptSlotCardList>();
    for (const out_base::Knight& knight : cards.equipped_knight()) {
        if (!own.has_knight_id() || knight.id() != own.knight_id()) continue;
        *(type == kAttackLineup ? copies.add_attack_equipped_knight() : copies.add_defend_equipped_knight()) = knight;
    }
    for (const out_base::Equipment& piece : cards.equipped_equipment()) {
        const uint32_t id = piece.id();
        if (id != own.weapon_id() && id != own.armor_id() && id != own.horse_id() && id != own.book_id()) continue;
        *(type == kAttackLineup ? copies.add_attack_equipped_equipment() : copies.add_defend_equipped_equipment()) =
            piece;
    }
}

void equipSeptSlot(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_EquipSeptSlot&>(message);
    brel::S2C_EquipSeptSlot answer;
    out_base::SeptSlot* target = findSeptSlot(world, request.slot(), request.type());
    const out_base::Slot* own = findOwnSlot(world, request.role_slot());
    const out_base::Role& role = world.state<brel::S2C_GetRole>().role();
    if (!inSept(world) || !target || !own || (target->role_id() != 0 && target->role_id() != role.id())) {
        answer.set_ret(brel::RET_ERROR);
        world.reply(answer, replies);
        return;
    }
    out_base::Slot* placed = target->mutable_slot();
    const uint32_t number = placed->slot();
    *placed = *own;
    placed->set_slot(number);
    target->set_role_id(role.id());
    target->set_role_name(role.name());
    copySlotCards(world, *own, request.type());
    answer.set_ret(brel::RET_OK);
    answer.set_slot(request.slot());
    answer.set_role_slot(request.role_slot());
    answer.set_type(request.type());
    world.reply(answer, replies);
}

// The master and the vice master take anyone's card out; a member only his own.
void unEquipSeptSlot(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_UnEquipSeptSlot&>(message);
    brel::S2C_UnEquipSeptSlot answer;
    out_base::SeptSlot* target = findSeptSlot(world, request.slot(), request.type());
    const uint32_t position = playerSept(world).position();
    const bool own = target && target->role_id() == world.state<brel::S2C_GetRole>().role().id();
    if (!inSept(world) || !target || target->role_id() == 0 || (!own && position != 1 && position != 2)) {
        answer.set_ret(brel::RET_ERROR);
        world.reply(answer, replies);
        return;
    }
    const uint32_t number = target->slot().slot();
    target->Clear();
    target->set_role_id(0);
    target->mutable_slot()->set_slot(number);
    answer.set_ret(brel::RET_OK);
    answer.set_slot(request.slot());
    answer.set_type(request.type());
    world.reply(answer, replies);
}

// The members of the window [start, end) of the clan's list, as many as one frame carries.
void getSeptMemberList(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetSeptMemberList&>(message);
    const brel::S2C_GetSeptMemberList& all = world.state<brel::S2C_GetSeptMemberList>();
    brel::S2C_GetSeptMemberList answer;
    answer.set_start_index(request.start_index());
    answer.set_type(request.type());
    const uint32_t count = uint32_t(all.sm_size());
    for (uint32_t i = request.start_index(); i < request.end_index() && i < count; ++i)
        *answer.add_sm() = all.sm(int(i));
    answer.set_end_index(request.start_index() + uint32_t(keepWithinFrame(answer, {"sm"})));
    world.reply(answer, replies);
}

// The world's log holds every event; a page is the window [start, end) of it, as much of it as one
// frame carries.
void getSeptEventList(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetSeptEventList&>(message);
    const brel::S2C_GetSeptEventList& log = world.state<brel::S2C_GetSeptEventList>();
    brel::S2C_GetSeptEventList answer;
    answer.set_ret(brel::RET_OK);
    answer.set_start_index(request.start_index());
    answer.set_end_index(request.end_index());
    const uint32_t count = uint32_t(log.list_size());
    for (uint32_t i = request.start_index(); i < request.end_index() && i < count; ++i)
        *answer.add_list() = log.list(int(i));
    const uint32_t end = request.start_index() + uint32_t(keepWithinFrame(answer, {"list"}));
    if (end < request.end_index()) answer.set_end_index(end);
    answer.set_is_end(answer.end_index() >= count);
    world.reply(answer, replies);
}

// What the clan shop needs of one row of the item tables.
struct ClanGoods {
    uint32_t priceType = 0;
    uint32_t price = 0;
    uint32_t openLevel = 0;
    uint32_t maxStack = 0;
    uint32_t givenItem = 0;
};

std::map<uint32_t, ClanGoods> readClanGoods(World& world, const char* table, bool sale) {
    std::map<uint32_t, ClanGoods> goods;
    tinyxml2::XMLDocument document;
    const std::string file = world.directory() + "/../bundle/tables/" + table;
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return goods;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row"); row;
         row = row->NextSiblingElement("row")) {
        if (!row->BoolAttribute("is_sept_show")) continue;
        ClanGoods entry;
        entry.priceType = row->UnsignedAttribute("price_type_2");
        entry.price = row->UnsignedAttribute("price_2");
        entry.openLevel = row->UnsignedAttribute("sept_open_level");
        entry.maxStack = sale ? 0 : row->UnsignedAttribute("max_stack_size");
        entry.givenItem = sale ? row->UnsignedAttribute("value_1") : 0;
        goods[row->UnsignedAttribute("id")] = entry;
    }
    return goods;
}

const ClanGoods* findClanGoods(World& world, bool sale, uint32_t id) {
    static std::map<bool, std::map<uint32_t, ClanGoods>> tables;
    auto loaded = tables.find(sale);
    if (loaded == tables.end())
        loaded = tables.emplace(sale, readClanGoods(world, sale ? "sale_item_info.xml" : "item_info.xml", sale)).first;
    auto found = loaded->second.find(id);
    return found == loaded->second.end() ? nullptr : &found->second;
}

// Takes the price from the buyer's contribution; the result code of the payment.
uint32_t payContribution(World& world, const ClanGoods* goods, uint32_t count) {
    out_base::Sept& sept = playerSept(world);
    if (!inSept(world) || !goods || goods->priceType != kPaidInContribution || count == 0) return brel::RET_ERROR;
    if (sept.level() < goods->openLevel) return brel::RET_ERROR;
    const uint32_t total = goods->price * count;
    if (sept.my_contribute() < total) return brel::RET_ERROR;
    sept.set_my_contribute(sept.my_contribute() - total);
    return brel::RET_OK;
}

uint32_t heldCount(World& world, uint32_t itemInfoId) {
    for (const out_base::Item& item : world.state<brel::S2C_GetItem>().item())
        if (item.item_info_id() == itemInfoId) return item.stack_size();
    return 0;
}

void purchaseClanItem(World& world, const brel::C2S_PurchaseItem& request, Replies& replies) {
    brel::S2C_PurchaseItem answer;
    answer.set_item_info_id(request.item_info_id());
    answer.set_size(request.size());
    const ClanGoods* goods = findClanGoods(world, false, request.item_info_id());
    const bool fits = goods && heldCount(world, request.item_info_id()) + request.size() <= goods->maxStack;
    answer.set_ret(fits ? payContribution(world, goods, request.size()) : uint32_t(brel::RET_ERROR));
    if (answer.ret() == brel::RET_OK) {
        giveItem(world, request.item_info_id(), request.size(), replies);
        world.reply("S2C_Sept", replies);
    }
    world.reply(answer, replies);
}

void purchaseClanSaleItem(World& world, const brel::C2S_PurchaseSaleItem& request, Replies& replies) {
    brel::S2C_PurchaseSaleItem answer;
    answer.set_sale_item_info_id(request.sale_item_info_id());
    const ClanGoods* goods = findClanGoods(world, true, request.sale_item_info_id());
    answer.set_ret(payContribution(world, goods, 1));
    if (answer.ret() == brel::RET_OK) {
        if (goods->givenItem != 0) answer.set_item_id(giveItem(world, goods->givenItem, 1, replies));
        world.reply("S2C_Sept", replies);
    }
    world.reply(answer, replies);
}

// Purchases paid in contribution are the clan shop's; the others stay with the rule before.
template <class Request>
World::Rule clanPriceOr(World::Rule other, void (*clanRule)(World&, const Request&, Replies&)) {
    return [other, clanRule](World& world, const Message& message, Replies& replies) {
        const auto& request = static_cast<const Request&>(message);
        if (request.purchase_type() == kContributionPrice)
            clanRule(world, request, replies);
        else if (other)
            other(world, message, replies);
    };
}

// The clan boss fight. An attack deals the line-up's attack (at most the hit points left) and cools
// down for the boss row's time; the attacker's line of the live ranking grows, the commentary gets
// the hit, and the clan is told the boss's new hit points. The blow that kills the boss ends the
// battle: the final ranking is the live one and every member who fought has an award waiting.
void killSeptBossBattle(const BattleResolver& resolver, World& world, const Message&, Replies& replies) {
    brel::S2C_GetSeptBossBattleInfo& boss = world.state<brel::S2C_GetSeptBossBattleInfo>();
    const TableRow* row = tableRow("sept_tech_boss.xml", boss.info_id());
    const TableRow* monster = row ? tableRow("monster_info.xml", number(*row, "monster_id")) : nullptr;
    brel::S2C_KillSeptBossBattle answer;
    answer.set_info_id(boss.info_id());
    answer.set_ret(!inSept(world) || boss.battle_flag() != 1 || !monster ? brel::RET_ACTIVITY_CONDITION_ERROR
                   : boss.battle_cd() != 0                               ? brel::RET_BATTLE_CD
                                                                         : brel::RET_OK);
    if (answer.ret() != brel::RET_OK) return world.reply(answer, replies);
    const BattleSide player = resolver.playerSide(world);
    const BattleSide other = monsterSide(*monster, number(*row, "monster_id"));
    const auto [damage, hit] = strikeBoss(boss, player, other, player.attack(), number(*row, "cd_time"));
    answer.set_is_win(boss.boss_hp() == 0);
    answer.set_damage(damage);
    answer.set_battle_cd(boss.battle_cd());
    answer.set_money(number(*row, "award_size_0_1"));
    answer.set_contribute(number(*row, "award_size_0_2"));
    // The blow's money and contribute are the player's, told before the answer.
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    role.set_unsafe_money(role.unsafe_money() + answer.money());
    out_base::Sept& sept = playerSept(world);
    sept.set_contribute(sept.contribute() + answer.contribute());
    sept.set_my_contribute(sept.my_contribute() + answer.contribute());
    world.reply("S2C_GetRole", replies);
    world.reply("S2C_Sept", replies);
    BattleResolver::fillRole(player, *answer.mutable_own());
    BattleResolver::fillMonster(other, *answer.mutable_opponent());
    BattleResolver::fillKnights(player, *answer.mutable_own_knight());
    BattleResolver::fillKnights(other, *answer.mutable_opponent_knight());
    world.reply(answer, replies);
    replyBossUpdate<brel::S2C_UpdateSeptBossBattleInfo>(world, boss, player, damage, hit, replies);
    if (boss.boss_hp() == 0)
        endBossBattle<brel::S2C_GetSeptBossBattleInfo, brel::S2C_GetSeptBossBattleStatic,
                      brel::S2C_EndSeptBossBattleInfo>(world, player.id, replies);
}

// Clearing the cool-down costs the boss row's gold while the battle runs.
void clearSeptBossBattleCD(World& world, const Message&, Replies& replies) {
    brel::S2C_GetSeptBossBattleInfo& boss = world.state<brel::S2C_GetSeptBossBattleInfo>();
    const TableRow* row = tableRow("sept_tech_boss.xml", boss.info_id());
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    brel::S2C_ClearSeptBossBattleCD answer;
    answer.set_ret(!inSept(world) || boss.battle_flag() != 1 || !row ? brel::RET_ACTIVITY_CONDITION_ERROR
                   : !spendGold(role, number(*row, "cd_gold"))       ? brel::RET_GOLD_IS_NOT_ENOUGH
                                                                     : brel::RET_OK);
    if (answer.ret() == brel::RET_OK) boss.set_battle_cd(0);
    world.reply(answer, replies);
    if (answer.ret() == brel::RET_OK) world.reply("S2C_GetRole", replies);
}

// The last battle's award, once: its money to the role.
void getSeptBossBattleLastAward(World& world, const Message&, Replies& replies) {
    brel::S2C_GetSeptBossBattleInfo& boss = world.state<brel::S2C_GetSeptBossBattleInfo>();
    brel::S2C_GetSeptBossBattleLastAward answer = world.state<brel::S2C_GetSeptBossBattleLastAward>();
    answer.set_ret(!inSept(world) || boss.is_award() == 0 ? brel::RET_AWARD_NOT_EXIST : brel::RET_OK);
    if (answer.ret() != brel::RET_OK) {
        brel::S2C_GetSeptBossBattleLastAward refused;
        refused.set_ret(answer.ret());
        return world.reply(refused, replies);
    }
    boss.set_is_award(0);
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    role.set_unsafe_money(role.unsafe_money() + answer.rank_money() + answer.kill_money());
    growItem(world, answer.rank_item_id(), answer.rank_item_size(), replies);
    growItem(world, answer.kill_item_id(), answer.kill_item_size(), replies);
    world.reply(answer, replies);
    world.reply("S2C_GetRole", replies);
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
    world.addRule("C2S_SetPosition", setPosition);
    world.addRule("C2S_ResetPosition", resetPosition);
    world.addRule("C2S_ChangeMaster", changeMaster);
    world.addRule("C2S_UpgradeSeptTechnology", upgradeTechnology);
    world.addRule("C2S_ReceiveSeptTechnologyMoney", receiveTechnologyMoney);
    world.addRule("C2S_OpenSeptBossBattle", openSeptBossBattle);
    auto attacks = std::make_shared<LastAttacks>();
    world.addRule("C2S_GetSeptPointBattleInfo", [attacks](World& w, const Message&, Replies& replies) {
        getSeptPointBattleInfo(*attacks, w, replies);
    });
    world.addRule("C2S_GetSeptPointInfo", getSeptPointInfo);
    world.addRule("C2S_SetSeptPointBattleBuff", setSeptPointBattleBuff);
    world.addRule("C2S_GetSeptPointBattleStatic", getSeptPointBattleStatic);
    world.addRule("C2S_JoinSeptPointBattle", joinSeptPointBattle);
    world.addRule("C2S_RecvSeptPointAward", recvSeptPointAward);
    world.addRule("C2S_ClearSeptBossBattleCD", clearSeptBossBattleCD);
    world.addRule("C2S_GetSeptBossBattleLastAward", getSeptBossBattleLastAward);
    world.addRule("C2S_EquipSeptSlot", equipSeptSlot);
    world.addRule("C2S_UnEquipSeptSlot", unEquipSeptSlot);
    world.addRule("C2S_GetSeptEventList", getSeptEventList);
    world.addRule("C2S_GetSeptMemberList", getSeptMemberList);
    world.addRule("C2S_PurchaseItem", clanPriceOr(world.ruleFor("C2S_PurchaseItem"), &purchaseClanItem));
    world.addRule("C2S_PurchaseSaleItem", clanPriceOr(world.ruleFor("C2S_PurchaseSaleItem"), &purchaseClanSaleItem));
    auto resolver = std::make_shared<BattleResolver>();
    std::string error;
    if (!resolver->load(SourceDirectories::tables(), world.directory(), error)) {
        std::printf("devserver: no clan war fights: %s\n", error.c_str());
        return;
    }
    world.addRule("C2S_KillSeptPoint", [resolver, attacks](World& w, const Message& message, Replies& replies) {
        killSeptPoint(*resolver, *attacks, w, message, replies);
    });
    world.addRule("C2S_KillSeptBossBattle", [resolver](World& w, const Message& message, Replies& replies) {
        killSeptBossBattle(*resolver, w, message, replies);
    });
}

}  // namespace devserver
