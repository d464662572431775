// The shipped demo world's rankings agree with the accounts that read them: the row of the player's
// own role carries the level the role has while that account plays; each player of the arena
// ranking shows a line-up of its own, led by the hero and at the level its row shows.
#include "CommandTable.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "devserver/SourceDirectories.h"
#include "devserver/WorldRules.h"

#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// The level of the role's row in the blood-battle ranking, or -1 when the role is not listed.
int rankedLevel(const brel::S2C_DeadBattleSort& sort, uint32_t roleId) {
    for (const auto& info : sort.info())
        if (info.id() == roleId) return int(info.level());
    return -1;
}

TEST(DemoWorldRanking, EveryAccountFindsItsOwnRoleAtItsLevelInTheBloodBattleRanking) {
    devserver::World world;
    std::string error;
    ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
    for (const char* email : {"demo@cardgame.local", "veteran@cardgame.local", "elder@cardgame.local"}) {
        SCOPED_TRACE(email);
        devserver::WorldAccount* account = world.findAccountByEmail(email);
        ASSERT_NE(account, nullptr);
        world.setPlayer(account->uuid);
        const brel::S2C_GetRole& role = world.state<brel::S2C_GetRole>();
        EXPECT_EQ(rankedLevel(world.state<brel::S2C_DeadBattleSort>(), role.role().id()), int(role.role().level()));
    }
}

TEST(DemoWorldRanking, EachRankedArenaPlayerShowsALineUpOfItsOwn) {
    devserver::World world;
    std::string error;
    ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
    devserver::addWorldRules(world);
    const brel::S2C_GetRanking ranking = world.state<brel::S2C_GetRanking>();
    ASSERT_GE(ranking.role_size(), 2);
    std::set<std::tuple<uint32_t, uint32_t>> leads;
    for (const out_base::ArenaRole& ranked : ranking.role()) {
        SCOPED_TRACE(ranked.name());
        brel::C2S_GetArenaRoleLineUp request;
        request.set_id(ranked.id());
        devserver::Frame frame;
        frame.command = CommandTable::instance().idOf("C2S_GetArenaRoleLineUp");
        frame.body = request.SerializeAsString();
        const devserver::World::Replies replies = world.answer(frame);
        ASSERT_EQ(replies.size(), 1u);
        brel::S2C_GetArenaRoleLineUp answer;
        ASSERT_TRUE(answer.ParseFromString(replies[0].body));
        EXPECT_EQ(answer.role().name(), ranked.name());
        EXPECT_EQ(answer.role().level(), ranked.level());
        ASSERT_GT(answer.role().slot_size(), 0);
        const out_base::Knight& first = answer.role().slot(0).knight();
        EXPECT_EQ(first.knight_info_id(), ranked.first_hero_info_id());
        EXPECT_EQ(first.level(), ranked.level());
        for (const auto& slot : answer.role().slot())
            if (slot.has_knight()) EXPECT_LE(slot.knight().level(), ranked.level());
        leads.insert({first.knight_info_id(), first.level()});
    }
    EXPECT_EQ(int(leads.size()), ranking.role_size()) << "no two ranked players show the same lead";
}

}  // namespace
