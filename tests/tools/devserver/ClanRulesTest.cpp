// The demo world's clan war rules: taking and attacking a city's slot within the battle, the
// cool-down and the city's capacity; the buffs for gold; the sign-up by the clan's officers; the
// clan boss's summons.
#include "brel.pb.h"
#include "CommandTable.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include <gtest/gtest.h>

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
