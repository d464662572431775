// The players' state kept between runs of the server: an account made in one run logs in with its
// password in the next (whose file keeps only a salted digest of it), its new role and the demo
// player's changed gold are there as the run left them, and a world without a kept state plays the
// world's own.
#include "CommandTable.h"
#include "brel.pb.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"
#include "devserver/WorldStateStore.h"
#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using devserver::Frame;
using devserver::World;
using devserver::WorldStateStore;

const char* const kDemoUuid = "8F3A2C10-5B7D-4E21-9C64-0D1E2F3A4B5C";

std::unique_ptr<World> loadedWorld(const std::string& state) {
    auto world = std::make_unique<World>();
    std::string error;
    EXPECT_TRUE(world->load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
    devserver::addWorldRules(*world);
    if (!state.empty()) EXPECT_TRUE(WorldStateStore::load(*world, state, error)) << error;
    return world;
}

void createRole(World& world, const std::string& name, uint32_t hero) {
    brel::C2S_Create request;
    request.set_role_name(name);
    request.set_pick_card_info_id(hero);
    Frame frame;
    frame.command = CommandTable::instance().idOf(brel::C2S_Create::descriptor()->name());
    frame.body = request.SerializeAsString();
    EXPECT_FALSE(world.answer(frame).empty());
}

TEST(WorldStateStoreTest, TheNextRunGoesOnWhereThisOneEnded) {
    TempDirectory folder;
    const std::string state = folder.file("state");
    uint32_t gold = 0;
    {
        std::unique_ptr<World> first = loadedWorld(state);
        devserver::WorldAccount made;
        made.uuid = "NEW-7";
        made.email = "new7@cardgame.local";
        made.password = "seven-pass";
        first->addAccount(made);
        first->setPlayer(made.uuid);
        createRole(*first, "Nia", 1003);
        first->setPlayer(kDemoUuid);
        gold = first->state<brel::S2C_GetRole>().role().presented_gold() + 123;
        first->state<brel::S2C_GetRole>().mutable_role()->set_presented_gold(gold);
        std::string error;
        ASSERT_TRUE(WorldStateStore::save(*first, state, error)) << error;
    }
    std::ifstream accounts(state + "/accounts.json");
    const std::string kept((std::istreambuf_iterator<char>(accounts)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept.find("seven-pass"), std::string::npos) << "no password in the clear";
    EXPECT_NE(kept.find("new7@cardgame.local"), std::string::npos);

    std::unique_ptr<World> next = loadedWorld(state);
    ASSERT_NE(next->findAccountByEmail("new7@cardgame.local"), nullptr);
    EXPECT_FALSE(next->issueToken("NEW-7", "seven-pass").empty());
    EXPECT_TRUE(next->issueToken("NEW-7", "wrong-pass").empty());
    next->setPlayer("NEW-7");
    EXPECT_EQ(next->state<brel::S2C_GetRole>().role().name(), "Nia");
    EXPECT_EQ(next->state<brel::S2C_GetCard>().equipped_knight(0).knight_info_id(), 1003u);
    next->setPlayer(kDemoUuid);
    EXPECT_EQ(next->state<brel::S2C_GetRole>().role().presented_gold(), gold);

    std::unique_ptr<World> fresh = loadedWorld(std::string());
    EXPECT_EQ(fresh->findAccountByEmail("new7@cardgame.local"), nullptr);
    fresh->setPlayer(kDemoUuid);
    EXPECT_NE(fresh->state<brel::S2C_GetRole>().role().presented_gold(), gold);
}

}  // namespace
