// The shipped demo world's rankings agree with the accounts that read them: the row of the player's
// own role carries the level the role has while that account plays.
#include "brel.pb.h"
#include "devserver/World.h"
#include "devserver/SourceDirectories.h"

#include <string>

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

}  // namespace
