// The demo world's arena ladder: each won challenge of a player ranked above swaps the two ranks,
// in the offered list and in the ranking, and the world offers the players nearest above the new
// rank, up to the top, where only the player's own row is left.
#include "CommandTable.h"
#include "brel.pb.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using devserver::Frame;
using devserver::World;

struct Climb {
    uint32_t opponent;
    uint32_t rank;                  // the player's rank after the win
    std::vector<uint32_t> offered;  // the ids offered then, nearest above first, the player's own last
};

const uint32_t kSelf = 10001;
const Climb kClimbs[] = {
    {10003, 12, {10007, 10008, 10006, kSelf}},  // Brennan, not ranked among the top: Fenwick, Godwin, Edmund
    {10007, 3, {10008, 10006, kSelf}},          // Fenwick takes rank 12
    {10008, 2, {10006, kSelf}},
    {10006, 1, {kSelf}},
};

uint32_t rankIn(const google::protobuf::RepeatedPtrField<out_base::ArenaRole>& rows, uint32_t id) {
    for (const out_base::ArenaRole& row : rows)
        if (row.id() == id) return row.rank();
    return 0;
}

TEST(ArenaRules, EveryWinOffersThePlayersRankedAboveTheNewRank) {
    World world;
    std::string error;
    ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
    devserver::addWorldRules(world);
    world.state<brel::S2C_GetRole>().mutable_role()->set_level(30);
    out_base::Arena& arena = *world.state<brel::S2C_GetArena>().mutable_arena();
    ASSERT_EQ(arena.rank(), 57u);
    for (const Climb& climb : kClimbs) {
        SCOPED_TRACE(climb.opponent);
        const uint32_t before = arena.rank();
        arena.set_remaining_cooldown(0);
        brel::C2S_Arena request;
        request.set_role_id(climb.opponent);
        Frame frame;
        frame.command = brel::ID_C2S_Arena;
        frame.body = request.SerializeAsString();
        const World::Replies replies = world.answer(frame);
        brel::S2C_Arena answer;
        ASSERT_FALSE(replies.empty());
        ASSERT_TRUE(answer.ParseFromString(replies.front().body));
        ASSERT_TRUE(answer.is_own_winning());
        EXPECT_EQ(arena.rank(), climb.rank);
        // The client hears of the new list at once.
        EXPECT_TRUE(std::any_of(replies.begin(), replies.end(),
                                [](const Frame& reply) { return reply.command == brel::ID_S2C_GetArenaRole; }));
        const brel::S2C_GetArenaRole& offered = world.state<brel::S2C_GetArenaRole>();
        std::vector<uint32_t> ids;
        for (const out_base::ArenaRole& role : offered.role()) {
            ids.push_back(role.id());
            if (role.id() == kSelf) EXPECT_EQ(role.rank(), climb.rank);
            if (role.id() != kSelf) EXPECT_GT(role.win_money(), 0u) << role.name();
        }
        EXPECT_EQ(ids, climb.offered);
        ASSERT_EQ(offered.knight_size(), offered.role_size());
        for (int i = 0; i < offered.role_size(); ++i)
            EXPECT_EQ(offered.knight(i).knight_info_id(), offered.role(i).first_hero_info_id())
                << offered.role(i).name();
        const auto& ranking = world.state<brel::S2C_GetRanking>().role();
        if (rankIn(ranking, climb.opponent) != 0) EXPECT_EQ(rankIn(ranking, climb.opponent), before);
    }
}

}  // namespace
