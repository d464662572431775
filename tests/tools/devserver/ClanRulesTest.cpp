// The demo world's clan rules: founding for gold; the posts, hand-overs and expulsions by the rights
// of the player's post; the clan war: taking and attacking a city's slot within the battle, the
// cool-down and the city's capacity; the buffs for gold; the sign-up by the clan's officers; the
// clan boss's summons; an application admitted at once.
#include "brel.pb.h"
#include "CommandTable.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include <gtest/gtest.h>

#include <set>

#include <string>

namespace {

using devserver::Frame;
using devserver::World;

class ClanRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        devserver::addWorldRules(world);
        battle().set_battle_flag(1);
        battle().set_remain_time(1800);
    }
    World::Replies answer(const google::protobuf::Message& message) {
        Frame frame;
        frame.command = CommandTable::instance().idOf(message.GetDescriptor()->name());
        frame.body = message.SerializeAsString();
        return world.answer(frame);
    }
    template <class Reply>
    Reply replyOf(const World::Replies& replies, size_t index = 0) {
        Reply reply;
        EXPECT_LT(index, replies.size());
        if (index < replies.size()) {
            EXPECT_EQ(CommandTable::instance().idOf(Reply::descriptor()->name()), replies[index].command);
            EXPECT_TRUE(reply.ParseFromString(replies[index].body));
        }
        return reply;
    }
    template <class Reply>
    Reply lastReply(const World::Replies& replies) {
        return replyOf<Reply>(replies, replies.empty() ? 0 : replies.size() - 1);
    }
    brel::S2C_KillSeptPoint kill(uint32_t index, uint32_t septId) {
        brel::C2S_KillSeptPoint request;
        request.set_index(index);
        request.set_sept_id(septId);
        return replyOf<brel::S2C_KillSeptPoint>(answer(request));
    }
    brel::S2C_GetSeptPointBattleInfo& battle() { return world.state<brel::S2C_GetSeptPointBattleInfo>(); }
    uint32_t septsAt(uint32_t index) {
        for (const auto& city : battle().sept_point_list())
            if (city.index() == index) return city.sept_num();
        return 0;
    }
    uint32_t ownScore() {
        for (const auto& row : world.state<brel::S2C_GetSeptPointBattleStatic>().sort_info())
            if (row.sept_id() == 501) return row.score();
        return 0;
    }

    World world;
};

TEST_F(ClanRulesTest, AnAttackNeedsTheRunningBattleNoCooldownAnotherClanAndRoom) {
    const struct {
        const char* what;
        uint32_t flag, cooldown, index, septId, ret;
    } cases[] = {
        {"outside the battle", 0, 0, 2, 0, brel::RET_SEPT_BATTLE_STATE},
        {"a city the table lacks", 1, 0, 9, 0, brel::RET_SEPT_BATTLE_STATE},
        {"while cooling down", 1, 30, 2, 0, brel::RET_BATTLE_CD},
        {"the own clan", 1, 0, 1, 501, brel::RET_CLIENT_REQUEST_ERROR},
        {"an empty slot of a full city", 1, 0, 5, 0, brel::RET_SEPT_SIZE_IS_MAX},
    };
    for (auto& city : *battle().mutable_sept_point_list())
        if (city.index() == 5) city.set_sept_num(2);
    ASSERT_EQ(septsAt(5), 2u) << "the demo world lists the fifth city";
    for (const auto& c : cases) {
        battle().set_battle_flag(c.flag);
        battle().set_battle_cd(c.cooldown);
        EXPECT_EQ(kill(c.index, c.septId).ret(), c.ret) << c.what;
        EXPECT_EQ(battle().point_index(), 0u) << c.what;
    }
}

TEST_F(ClanRulesTest, AnEmptySlotEarnsTheCitysPointsAndMovesThePlayer) {
    const brel::S2C_KillSeptPoint taken = kill(2, 0);
    EXPECT_EQ(taken.ret(), brel::RET_OK);
    EXPECT_EQ(taken.empty(), 1u);
    EXPECT_EQ(taken.score(), 40u);
    EXPECT_EQ(taken.point_index(), 2u);
    EXPECT_EQ(taken.battle_cd(), 60u);
    EXPECT_EQ(septsAt(2), 1u);
    EXPECT_EQ(ownScore(), 120u);

    // From Luoyang to Xiapi: the first city loses the player's clan, the second gains it.
    battle().set_battle_cd(0);
    const uint32_t atXiapi = septsAt(3);
    EXPECT_EQ(kill(3, 0).score(), 30u);
    EXPECT_EQ(septsAt(2), 0u);
    EXPECT_EQ(septsAt(3), atXiapi + 1);
    EXPECT_EQ(battle().point_index(), 3u);
    EXPECT_EQ(ownScore(), 150u);
}

TEST_F(ClanRulesTest, ABuffCostsItsGoldAndAddsItsValue) {
    const struct {
        uint32_t buff, ret, attack, defence, gold;
    } cases[] = {
        {1, brel::RET_OK, 50, 0, 330},
        {2, brel::RET_OK, 50, 50, 310},
        {3, brel::RET_OK, 155, 155, 260},
        {4, brel::RET_SEPT_BATTLE_STATE, 155, 155, 260},
    };
    world.state<brel::S2C_GetRole>().mutable_role()->set_purchased_gold(100);
    world.state<brel::S2C_GetRole>().mutable_role()->set_presented_gold(250);
    for (const auto& c : cases) {
        brel::C2S_SetSeptPointBattleBuff request;
        request.set_buff_id(c.buff);
        EXPECT_EQ(replyOf<brel::S2C_SetSeptPointBattleBuff>(answer(request)).ret(), c.ret) << "buff " << c.buff;
        EXPECT_EQ(battle().att_buff(), c.attack) << "buff " << c.buff;
        EXPECT_EQ(battle().def_buff(), c.defence) << "buff " << c.buff;
        const out_base::Role& role = world.state<brel::S2C_GetRole>().role();
        EXPECT_EQ(role.presented_gold() + role.purchased_gold(), c.gold) << "buff " << c.buff;
    }
    world.state<brel::S2C_GetRole>().mutable_role()->set_purchased_gold(0);
    world.state<brel::S2C_GetRole>().mutable_role()->set_presented_gold(10);
    brel::C2S_SetSeptPointBattleBuff poor;
    poor.set_buff_id(1);
    EXPECT_EQ(replyOf<brel::S2C_SetSeptPointBattleBuff>(answer(poor)).ret(), brel::RET_GOLD_IS_NOT_ENOUGH);
}

TEST_F(ClanRulesTest, OnlyTheOfficersSignTheClanUpBeforeTheBattle) {
    const struct {
        uint32_t flag, position, ret, joined;
    } cases[] = {{1, 1, brel::RET_SEPT_BATTLE_STATE, 0},
                 {0, 3, brel::RET_RIGHT_NO_ENOUGH, 0},
                 {0, 2, brel::RET_OK, 1},
                 {0, 1, brel::RET_OK, 1}};
    for (const auto& c : cases) {
        battle().set_battle_flag(c.flag);
        battle().set_is_join(0);
        world.state<brel::S2C_Sept>().mutable_sm()->set_position(c.position);
        EXPECT_EQ(replyOf<brel::S2C_JoinSeptPointBattle>(answer(brel::C2S_JoinSeptPointBattle())).ret(), c.ret)
            << "position " << c.position;
        EXPECT_EQ(battle().is_join(), c.joined) << "position " << c.position;
    }
}

TEST_F(ClanRulesTest, TheDaysFirstSummonsIsFreeLaterOnesCostTheBossesGold) {
    const struct {
        uint32_t calls, bossUp, ret, gold, callsAfter;
    } cases[] = {{0, 0, brel::RET_OK, 350, 1},
                 {1, 0, brel::RET_OK, 300, 2},
                 {1, 1, brel::RET_ACTIVITY_CONDITION_ERROR, 350, 1},
                 {3, 0, brel::RET_NUMBER_PASS_LIMIT, 350, 3}};
    for (const auto& c : cases) {
        world.state<brel::S2C_GetRole>().mutable_role()->set_purchased_gold(100);
        world.state<brel::S2C_GetRole>().mutable_role()->set_presented_gold(250);
        world.state<brel::S2C_GetSeptTechnologyList>().set_call_num(c.calls);
        auto& boss = world.state<brel::S2C_GetSeptBossBattleInfo>();
        boss.set_battle_flag(c.bossUp);
        brel::C2S_OpenSeptBossBattle request;
        request.set_tech_id(1);
        const brel::S2C_OpenSeptBossBattle opened = replyOf<brel::S2C_OpenSeptBossBattle>(answer(request));
        const out_base::Role& role = world.state<brel::S2C_GetRole>().role();
        EXPECT_EQ(opened.ret(), c.ret) << c.calls << " calls";
        EXPECT_EQ(role.presented_gold() + role.purchased_gold(), c.gold) << c.calls << " calls";
        EXPECT_EQ(world.state<brel::S2C_GetSeptTechnologyList>().call_num(), c.callsAfter) << c.calls << " calls";
        if (c.ret == brel::RET_OK) {
            EXPECT_EQ(boss.battle_flag(), 1u);
            EXPECT_EQ(boss.boss_hp(), 10000u);
            EXPECT_EQ(boss.remain_time(), 1800u);
        }
    }
}

// After leaving, an application to a listed clan is admitted by its master at once: the reply, then
// the clan record of the new clan with the player an ordinary member, and the member list has the
// player. A player in a clan, or one applying to no listed clan, is refused and joins nothing.
TEST_F(ClanRulesTest, AnApplicationAfterLeavingIsAdmittedByTheClansMaster) {
    brel::C2S_RequestAddSept apply;
    apply.set_id(502);
    apply.set_text("Wulfric asks to join.");
    EXPECT_EQ(replyOf<brel::S2C_RequestAddSept>(answer(apply)).ret(), brel::RET_HAS_SEPT);
    EXPECT_EQ(world.state<brel::S2C_Sept>().sm().id(), 501u);

    answer(brel::C2S_QuitSept());
    apply.set_id(999);
    const World::Replies unknown = answer(apply);
    EXPECT_EQ(unknown.size(), 1u);
    EXPECT_EQ(replyOf<brel::S2C_RequestAddSept>(unknown).ret(), brel::RET_NOT_FIND_SEPT);
    EXPECT_EQ(world.state<brel::S2C_Sept>().sm().id(), 0u);

    apply.set_id(502);
    const World::Replies replies = answer(apply);
    ASSERT_EQ(replies.size(), 2u);
    const auto applied = replyOf<brel::S2C_RequestAddSept>(replies, 0);
    EXPECT_EQ(applied.ret(), brel::RET_OK);
    EXPECT_EQ(applied.name(), "Silver Elms");
    const out_base::Sept joined = replyOf<brel::S2C_Sept>(replies, 1).sm();
    EXPECT_EQ(joined.id(), 502u);
    EXPECT_EQ(joined.name(), "Silver Elms");
    EXPECT_EQ(joined.master(), "Corwin");
    EXPECT_EQ(joined.position(), 0u);
    EXPECT_EQ(joined.size(), 4u) << "the three members the list showed and the player";

    brel::C2S_GetSeptMemberList members;
    members.set_start_index(0);
    members.set_end_index(100);
    members.set_type(1);
    // The list holds as many as the clan record counts: its master, its two others and the player.
    const auto list = replyOf<brel::S2C_GetSeptMemberList>(answer(members));
    ASSERT_EQ(list.sm_size(), 4);
    EXPECT_EQ(list.sm(0).name(), "Corwin");
    EXPECT_EQ(list.sm(0).position(), 1u);
    EXPECT_EQ(list.sm(3).id(), world.state<brel::S2C_GetRole>().role().id());
    EXPECT_EQ(list.sm(3).position(), 0u);
    std::set<uint32_t> ids;
    for (const auto& member : list.sm()) ids.insert(member.id());
    EXPECT_EQ(ids.size(), 4u) << "each member is another player";
}

}  // namespace

TEST_F(ClanRulesTest, TheEventLogAnswersItsWindowAndSaysWhenItEnds) {
    auto& log = world.state<brel::S2C_GetSeptEventList>();
    log.clear_list();
    for (uint32_t i = 0; i < 15; ++i) {
        auto* event = log.add_list();
        event->set_type(1);
        event->set_time(1000 + i);
        event->mutable_pk()->set_id(i);
    }
    const struct {
        uint32_t start, end;
        int rows;
        bool isEnd;
    } cases[] = {
        {0, 10, 10, false},
        {10, 20, 5, true},
        {0, 15, 15, true},
        {20, 30, 0, true},
    };
    for (const auto& c : cases) {
        brel::C2S_GetSeptEventList request;
        request.set_start_index(c.start);
        request.set_end_index(c.end);
        const brel::S2C_GetSeptEventList page = replyOf<brel::S2C_GetSeptEventList>(answer(request));
        EXPECT_EQ(page.list_size(), c.rows) << c.start << ".." << c.end;
        EXPECT_EQ(page.is_end(), c.isEnd) << c.start << ".." << c.end;
        EXPECT_EQ(page.start_index(), c.start);
    }
}

// Each row of the members list shows its member's knight as a head: the world's members carry one,
// and a player who founds a clan shows the avatar's.
TEST_F(ClanRulesTest, EveryMemberOfTheListCarriesAKnightForItsHead) {
    for (const out_base::SeptMember& member : world.state<brel::S2C_GetSeptMemberList>().sm())
        EXPECT_NE(member.pk().knight_info_id(), 0u) << member.name();
    answer(brel::C2S_QuitSept());
    brel::C2S_CreateSept found;
    found.set_name("Oak Hall");
    found.set_type(brel::C2S_CreateSept::GOLD);
    answer(found);
    const auto& members = world.state<brel::S2C_GetSeptMemberList>().sm();
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members[0].pk().knight_info_id(), world.state<brel::S2C_GetRole>().role().default_avatar_id());
    EXPECT_NE(members[0].pk().knight_info_id(), 0u);
}

// A second attack within the minute is refused, and the battle asked for meanwhile tells the time
// left of the minute.
TEST_F(ClanRulesTest, AnAttackCoolsDownForAMinute) {
    ASSERT_EQ(kill(2, 0).ret(), brel::RET_OK);
    EXPECT_EQ(kill(3, 0).ret(), brel::RET_BATTLE_CD);
    const auto info = replyOf<brel::S2C_GetSeptPointBattleInfo>(answer(brel::C2S_GetSeptPointBattleInfo()));
    EXPECT_GT(info.battle_cd(), 0u);
    EXPECT_LE(info.battle_cd(), 60u);
}

// Who may do what with the posts and the members, by the rights of the player's post in the clan
// table: the master does all; a vice master fills and empties posts and expels those below him
// but hands nothing over; nobody expels an equal.
TEST_F(ClanRulesTest, ThePostsRightsJudgeAppointmentsHandOversAndExpulsions) {
    const uint32_t kFenna = 20005, kBrenna = 20001, kGareth = 20006, kDara = 20003;
    const struct {
        const char* what;
        uint32_t playerPost;
        int request;  // 0 appoint to the free post 4, 1 send back to the ranks, 2 hand over, 3 expel
        uint32_t member, ret;
    } cases[] = {
        {"the master appoints", 1, 0, kFenna, brel::RET_OK},
        {"a vice master appoints", 2, 0, kFenna, brel::RET_OK},
        {"a general appoints", 3, 0, kFenna, brel::RET_RIGHT_NO_ENOUGH},
        {"a vice master empties a post", 2, 1, kGareth, brel::RET_OK},
        {"an ordinary member empties a post", 0, 1, kGareth, brel::RET_RIGHT_NO_ENOUGH},
        {"the master hands over", 1, 2, kGareth, brel::RET_OK},
        {"a vice master hands over", 2, 2, kGareth, brel::RET_RIGHT_NO_ENOUGH},
        {"a vice master expels a member", 2, 3, kDara, brel::RET_OK},
        {"a vice master expels the vice master", 2, 3, kBrenna, brel::RET_RIGHT_NO_ENOUGH},
        {"a general expels a general", 3, 3, kGareth, brel::RET_RIGHT_NO_ENOUGH},
    };
    const brel::S2C_GetSeptMemberList members = world.state<brel::S2C_GetSeptMemberList>();
    const brel::S2C_Sept sept = world.state<brel::S2C_Sept>();
    for (const auto& c : cases) {
        world.state<brel::S2C_GetSeptMemberList>() = members;
        world.state<brel::S2C_Sept>() = sept;
        world.state<brel::S2C_Sept>().mutable_sm()->set_position(c.playerPost);
        for (auto& member : *world.state<brel::S2C_GetSeptMemberList>().mutable_sm())
            if (member.id() == world.state<brel::S2C_GetRole>().role().id()) member.set_position(c.playerPost);
        // The answer comes last, after the clan record when the change touched it.
        uint32_t ret = 0;
        if (c.request == 0) {
            brel::C2S_SetPosition request;
            request.set_id(c.member);
            request.set_pos(4);
            ret = lastReply<brel::S2C_SetPosition>(answer(request)).ret();
        } else if (c.request == 1) {
            brel::C2S_ResetPosition request;
            request.set_id(c.member);
            ret = lastReply<brel::S2C_ResetPosition>(answer(request)).ret();
        } else if (c.request == 2) {
            brel::C2S_ChangeMaster request;
            request.set_id(c.member);
            ret = lastReply<brel::S2C_ChangeMaster>(answer(request)).ret();
        } else {
            brel::C2S_DeleteMember request;
            request.set_id(c.member);
            ret = lastReply<brel::S2C_DeleteMember>(answer(request)).ret();
        }
        EXPECT_EQ(ret, c.ret) << c.what;
    }
}

// After a hand-over the clan record names the new master and the old one as vice master, and after
// an expulsion it counts one member fewer; the client hears the record ahead of the answer.
TEST_F(ClanRulesTest, TheClanRecordFollowsAHandOverAndAnExpulsion) {
    brel::C2S_ChangeMaster handOver;
    handOver.set_id(20001);
    World::Replies replies = answer(handOver);
    ASSERT_EQ(replies.size(), 2u);
    const brel::S2C_Sept record = replyOf<brel::S2C_Sept>(replies, 0);
    EXPECT_EQ(record.sm().master(), "Brenna");
    EXPECT_EQ(record.sm().vice(), world.state<brel::S2C_GetRole>().role().name());
    EXPECT_EQ(record.sm().position(), 2u);
    EXPECT_EQ(replyOf<brel::S2C_ChangeMaster>(replies, 1).ret(), brel::RET_OK);

    brel::C2S_DeleteMember expel;
    expel.set_id(20003);
    replies = answer(expel);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replyOf<brel::S2C_Sept>(replies, 0).sm().size(), 5u);
    EXPECT_EQ(replyOf<brel::S2C_DeleteMember>(replies, 1).ret(), brel::RET_OK);
}

// Founding costs the clan table's 300 gold, presented gold first; a player with less is refused.
TEST_F(ClanRulesTest, FoundingAClanCostsItsGold) {
    const struct {
        uint32_t presented, purchased, ret, presentedLeft, purchasedLeft;
    } cases[] = {
        {250, 100, brel::RET_OK, 0, 50},
        {200, 99, brel::RET_GOLD_IS_NOT_ENOUGH, 200, 99},
    };
    for (const auto& c : cases) {
        answer(brel::C2S_QuitSept());
        out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
        role.set_presented_gold(c.presented);
        role.set_purchased_gold(c.purchased);
        brel::C2S_CreateSept found;
        found.set_name("Oaks");
        found.set_type(brel::C2S_CreateSept::GOLD);
        EXPECT_EQ(replyOf<brel::S2C_CreateSept>(answer(found)).ret(), c.ret) << c.presented + c.purchased;
        EXPECT_EQ(role.presented_gold(), c.presentedLeft);
        EXPECT_EQ(role.purchased_gold(), c.purchasedLeft);
        EXPECT_EQ(world.state<brel::S2C_Sept>().sm().id() != 0, c.ret == brel::RET_OK);
    }
}

// A clan founded after leaving one starts afresh: none of the old clan's events, nobody in its
// line-ups, and its task chain at the first task.
TEST_F(ClanRulesTest, AFoundedClanHasNoneOfTheOldClansHistoryLineupsOrTasks) {
    ASSERT_GT(world.state<brel::S2C_GetSeptEventList>().list_size(), 0) << "the demo clan has a history";
    answer(brel::C2S_QuitSept());
    brel::C2S_CreateSept found;
    found.set_name("Oaks");
    found.set_type(brel::C2S_CreateSept::GOLD);
    ASSERT_EQ(replyOf<brel::S2C_CreateSept>(answer(found)).ret(), brel::RET_OK);

    brel::C2S_GetSeptEventList events;
    events.set_start_index(0);
    events.set_end_index(10);
    EXPECT_EQ(replyOf<brel::S2C_GetSeptEventList>(answer(events)).list_size(), 0);
    const brel::S2C_GetSeptSlotList& slots = world.state<brel::S2C_GetSeptSlotList>();
    for (const auto* lineup : {&slots.attack_lineup(), &slots.defend_lineup()}) {
        ASSERT_GT(lineup->sept_slot_size(), 0);
        for (const out_base::SeptSlot& slot : lineup->sept_slot()) EXPECT_EQ(slot.role_id(), 0u);
    }
    const brel::S2C_GetSeptTask& tasks = world.state<brel::S2C_GetSeptTask>();
    ASSERT_EQ(tasks.sept_task_size(), 1);
    EXPECT_EQ(tasks.sept_task(0).id(), 1u);
    EXPECT_EQ(tasks.sept_task(0).progress(), 0u);
}
