// An account made while the server runs starts a role of its own: the first level, no progress,
// and the hero its player picked as its only knight, in the line-up; the demo player's state stays
// the demo player's.
#include "CommandTable.h"
#include "brel.pb.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using devserver::Frame;
using devserver::World;

const char* const kDemoUuid = "8F3A2C10-5B7D-4E21-9C64-0D1E2F3A4B5C";

class NewAccountTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        devserver::addWorldRules(world);
    }
    World::Replies create(const std::string& name, uint32_t hero) {
        brel::C2S_Create request;
        request.set_role_name(name);
        request.set_pick_card_info_id(hero);
        Frame frame;
        frame.command = CommandTable::instance().idOf(brel::C2S_Create::descriptor()->name());
        frame.body = request.SerializeAsString();
        return world.answer(frame);
    }
    World world;
};

TEST_F(NewAccountTest, ANewRoleHasThePickedHeroAndNoneOfTheDemoPlayersProgress) {
    devserver::WorldAccount made;
    made.uuid = "NEW-1";
    made.email = "new@cardgame.local";
    world.addAccount(made);
    world.setPlayer(made.uuid);
    ASSERT_FALSE(create("Nia", 1003).empty());

    const out_base::Role& role = world.state<brel::S2C_GetRole>().role();
    EXPECT_EQ(role.name(), "Nia");
    EXPECT_EQ(role.level(), 1u);
    EXPECT_EQ(role.exp(), 0u);
    const brel::S2C_GetCard& cards = world.state<brel::S2C_GetCard>();
    ASSERT_EQ(cards.equipped_knight_size(), 1);
    EXPECT_EQ(cards.equipped_knight(0).knight_info_id(), 1003u) << "the hero picked";
    EXPECT_EQ(cards.unequipped_knight_size(), 0);
    const brel::S2C_GetSlotList& slots = world.state<brel::S2C_GetSlotList>();
    ASSERT_GE(slots.slot_size(), 1);
    EXPECT_EQ(slots.slot(0).knight_id(), cards.equipped_knight(0).id()) << "the hero stands in the line-up";
    for (const auto& task : world.state<brel::S2C_TaskList>().tasks()) EXPECT_EQ(task.progress(), 0u);

    world.setPlayer(kDemoUuid);
    EXPECT_EQ(world.state<brel::S2C_GetRole>().role().name(), "Aldric");
    EXPECT_EQ(world.state<brel::S2C_GetRole>().role().level(), 12u);
    EXPECT_EQ(world.state<brel::S2C_GetCard>().equipped_knight(0).knight_info_id(), 1001u);
}

}  // namespace
