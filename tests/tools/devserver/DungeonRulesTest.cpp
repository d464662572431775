// The demo world's copy fights: the open fight is won, its answer carries the line-up and the
// fight's monster as the battle's sides, and the next fight opens; a locked fight is refused.
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "CommandTable.h"
#include "brel.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using devserver::Frame;
using devserver::World;

class DungeonRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        devserver::addDungeonRules(world);
    }

    // The answer to a fight of either mode, the first of the replies.
    template <typename Request, typename Answer>
    Answer fight(const char* command, uint32_t id, World::Replies& replies) {
        Request request;
        request.set_id(id);
        Frame frame;
        frame.command = CommandTable::instance().idOf(command);
        frame.body = request.SerializeAsString();
        replies = world.answer(frame);
        Answer answer;
        EXPECT_FALSE(replies.empty());
        if (!replies.empty()) EXPECT_TRUE(answer.ParseFromString(replies[0].body));
        return answer;
    }
    uint32_t status(uint32_t id) {
        for (const out_base::Dungeon& fight : world.state<brel::S2C_GetDungeon>().dungeon())
            if (fight.id() == id) return fight.status();
        return 0;
    }

    World world;
};

TEST_F(DungeonRulesTest, TheOpenFightIsWonAgainstItsMonsterByTheLineUp) {
    World::Replies replies;
    const auto answer = fight<brel::C2S_ExecuteDungeon, brel::S2C_ExecuteDungeon>("C2S_ExecuteDungeon", 1013, replies);
    EXPECT_EQ(answer.ret(), uint32_t(brel::RET_OK));
    EXPECT_TRUE(answer.is_complete());
    // The player's role and line-up of three against the raider of the monster table.
    EXPECT_EQ(answer.own().name(), world.state<brel::S2C_GetRole>().role().name());
    EXPECT_EQ(answer.own_knight_size(), 3);
    EXPECT_EQ(answer.opponent().name(), "Raider");
    EXPECT_EQ(answer.opponent().level(), 7u);
    ASSERT_EQ(answer.opponent_knight_size(), 1);
    EXPECT_EQ(answer.opponent_knight(0).knight_info_id(), 1003u);
    EXPECT_EQ(answer.opponent_knight(0).attack(), 300u);
    EXPECT_EQ(answer.opponent_knight(0).defend(), 240u);
    EXPECT_EQ(status(1013), 3u);
    EXPECT_EQ(status(1014), 2u);
}

TEST_F(DungeonRulesTest, AnEliteFightNamesItsMonsterAndALockedFightIsRefused) {
    World::Replies replies;
    const auto elite =
        fight<brel::C2S_ExecuteDungeonEx, brel::S2C_ExecuteDungeonEx>("C2S_ExecuteDungeonEx", 2011, replies);
    // The elite chapter's first fight is fought against the scout of the monster table.
    EXPECT_EQ(elite.ret(), uint32_t(brel::RET_OK));
    EXPECT_EQ(elite.opponent().name(), "Scout");
    EXPECT_EQ(elite.opponent_knight_size(), 1);
    EXPECT_EQ(elite.own_knight_size(), 3);
    const auto locked = fight<brel::C2S_ExecuteDungeon, brel::S2C_ExecuteDungeon>("C2S_ExecuteDungeon", 1015, replies);
    EXPECT_EQ(locked.ret(), uint32_t(brel::RET_ERROR));
    EXPECT_EQ(locked.opponent_knight_size(), 0);
    EXPECT_EQ(replies.size(), 1u);
    EXPECT_EQ(status(1015), 1u);
}

}  // namespace
