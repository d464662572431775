// Loading a world directory and answering requests from it, without sockets.
#include "devserver/World.h"

#include "CommandTable.h"
#include "brel.pb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using devserver::Frame;
using devserver::World;

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/world-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory = pattern;
        fs::create_directories(directory / "messages");
        write("world.json", R"({"accounts": [{"uuid": "U-1", "password": "pw", "role_ids": [7]}]})");
    }
    void TearDown() override { fs::remove_all(directory); }

    void write(const std::string& name, const std::string& text) { std::ofstream(directory / name) << text; }

    bool load(std::string& error) { return world.load(directory.string(), devserver::WorldSwitches(), error); }

    static Frame request(const google::protobuf::Message& message) {
        Frame frame;
        frame.command = CommandTable::instance().idOf(message.GetDescriptor()->name());
        frame.body = message.SerializeAsString();
        return frame;
    }

    fs::path directory;
    World world;
};

TEST_F(WorldTest, BadFilesAreRefusedNamingTheFileAndLine) {
    struct Case {
        const char* file;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"messages/S2C_GetRole.txtpb", "role {\n  id: 1\n  nmae: \"x\"\n}\n", "S2C_GetRole.txtpb:3:"},
        {"messages/S2C_NoSuchThing.txtpb", "", "no message S2C_NoSuchThing"},
        {"requests.txt", "# comment\nC2S_TaskList: S2C_Nothing\n", "requests.txt:2: no message S2C_Nothing"},
        {"requests.txt", "C2S_TaskList S2C_TaskList\n", "requests.txt:1: expected a request name"},
        {"world.json", "{\"accounts\": [{\"email\": \"a\"}]}", "an account without a uuid"},
    };
    for (const Case& bad : cases) {
        SetUp();
        write(bad.file, bad.text);
        std::string error;
        World fresh;
        EXPECT_FALSE(fresh.load(directory.string(), devserver::WorldSwitches(), error)) << bad.file;
        EXPECT_NE(error.find(bad.expected), std::string::npos) << error;
        TearDown();
    }
}

TEST_F(WorldTest, RequestsAreAnsweredByFileByListOrWithTheLeastMessage) {
    write("messages/S2C_TaskList.txtpb", "tasks { id: 4 progress: 2 }\n");
    write("messages/S2C_GGBattleInfo.txtpb", "ret: 0\ninfo_id: 9\n");
    write("requests.txt", "C2S_EnterGGBattleUI: S2C_GGBattleInfo S2C_TaskList\n");
    std::string error;
    ASSERT_TRUE(load(error)) << error;

    World::Replies tasks = world.answer(request(brel::C2S_TaskList()));
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].command, uint32_t(brel::ID_S2C_TaskList));
    brel::S2C_TaskList list;
    ASSERT_TRUE(list.ParseFromString(tasks[0].body));
    EXPECT_EQ(list.tasks(0).id(), 4u);

    World::Replies listed = world.answer(request(brel::C2S_EnterGGBattleUI()));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].command, uint32_t(brel::ID_S2C_GGBattleInfo));
    EXPECT_EQ(listed[1].command, uint32_t(brel::ID_S2C_TaskList));

    // No file: the least message that parses, its required fields at their defaults.
    World::Replies least = world.answer(request(brel::C2S_GetMonthCardConfig()));
    ASSERT_EQ(least.size(), 1u);
    brel::S2C_GetMonthCardConfig config;
    EXPECT_TRUE(config.ParseFromString(least[0].body));
    EXPECT_EQ(config.ret(), 0u);
    World::Replies arena;
    world.reply("S2C_GetArena", arena);
    ASSERT_EQ(arena.size(), 1u);
    EXPECT_TRUE(brel::S2C_GetArena().ParseFromString(arena[0].body)) << "nested required records are filled too";

    Frame garbage;
    garbage.command = brel::ID_C2S_Select;
    garbage.body = "\xff\xff";
    EXPECT_TRUE(world.answer(garbage).empty()) << "a request that does not parse is not answered";
}

TEST_F(WorldTest, RulesAnswerInsteadOfFilesAndChangeTheWorld) {
    write("messages/S2C_GetRole.txtpb", "role { id: 7 level: 3 }\n");
    std::string error;
    ASSERT_TRUE(load(error)) << error;
    world.addRule("C2S_TaskList", [](World& at, const World::Message&, World::Replies& replies) {
        at.state<brel::S2C_GetRole>().mutable_role()->set_level(4);
        at.reply("S2C_GetRole", replies);
    });
    World::Replies replies = world.answer(request(brel::C2S_TaskList()));
    ASSERT_EQ(replies.size(), 1u);
    brel::S2C_GetRole role;
    ASSERT_TRUE(role.ParseFromString(replies[0].body));
    EXPECT_EQ(role.role().level(), 4u);
    EXPECT_EQ(world.state<brel::S2C_GetRole>().role().level(), 4u);
}

}  // namespace

namespace {

// Each account plays a state of its own: its folder's messages over copies of the shared ones. What
// one player changes no other sees, and each keeps its changes across the others' logins.
TEST_F(WorldTest, EachAccountKeepsAStateOfItsOwn) {
    write("world.json", R"({"accounts": [{"uuid": "U-1", "role_ids": [7]},
                                          {"uuid": "U-2", "role_ids": [7], "state": "veteran"}]})");
    write("messages/S2C_GetRole.txtpb", "role { id: 7 name: \"Ann\" level: 12 }");
    write("messages/S2C_GetItem.txtpb", "item { id: 1 stack_size: 1 item_info_id: 5 }");
    fs::create_directories(directory / "veteran");
    write("veteran/S2C_GetRole.txtpb", "role { id: 7 name: \"Ann\" level: 45 }");
    write("veteran/S2C_VipStatus.txtpb", "ret: 0");
    std::string error;
    ASSERT_TRUE(load(error)) << error;
    EXPECT_EQ(world.findAccount("U-2")->stateFolder, "veteran");

    world.setPlayer("U-1");
    EXPECT_EQ(world.state<brel::S2C_GetRole>().role().level(), 12u);
    world.state<brel::S2C_GetItem>().mutable_item(0)->set_stack_size(9);  // the first player waters its tree

    world.setPlayer("U-2");
    EXPECT_EQ(world.state<brel::S2C_GetRole>().role().level(), 45u);
    EXPECT_EQ(world.state<brel::S2C_GetItem>().item(0).stack_size(), 1u) << "another player's change shows";
    world.state<brel::S2C_GetRole>().mutable_role()->set_level(46);

    world.setPlayer("U-1");
    EXPECT_EQ(world.state<brel::S2C_GetRole>().role().level(), 12u);
    EXPECT_EQ(world.state<brel::S2C_GetItem>().item(0).stack_size(), 9u) << "the first player lost its change";
    world.setPlayer("U-2");
    EXPECT_EQ(world.state<brel::S2C_GetRole>().role().level(), 46u) << "the second player lost its change";
}

// The player's own rows in the lists it is sent (a ranking's line, a clan member) read as its role
// reads: the veteran's line is not the demo player's name and level.
TEST_F(WorldTest, APlayersOwnRowsShowItsRoleAsItIsNow) {
    write("world.json", R"({"accounts": [{"uuid": "U-1", "role_ids": [7], "state": "veteran"}]})");
    write("messages/S2C_GetRole.txtpb", "role { id: 7 name: \"Ann\" level: 12 }");
    write("messages/S2C_RoleLevelRankSort.txtpb",
          "ret: 0 info { id: 3 name: \"Bea\" level: 40 rank: 1 max_attack: 1 min_attack: 1 pk { id: 1 } }"
          " info { id: 7 name: \"Ann\" level: 12 rank: 2 max_attack: 1 min_attack: 1 pk { id: 1 } }");
    fs::create_directories(directory / "veteran");
    write("veteran/S2C_GetRole.txtpb", "role { id: 7 name: \"Ann\" level: 51 }");
    std::string error;
    ASSERT_TRUE(load(error)) << error;
    world.setPlayer("U-1");
    World::Replies replies;
    world.reply("S2C_RoleLevelRankSort", replies);
    ASSERT_EQ(replies.size(), 1u);
    brel::S2C_RoleLevelRankSort sent;
    ASSERT_TRUE(sent.ParseFromString(replies[0].body));
    ASSERT_EQ(sent.info_size(), 2);
    EXPECT_EQ(sent.info(1).level(), 51u) << "the player's own line";
    EXPECT_EQ(sent.info(0).level(), 40u) << "another player's line";
    EXPECT_EQ(sent.info(0).name(), "Bea");
}

TEST_F(WorldTest, AStateFolderMustBeAFolderOfTheWorldThatParses) {
    for (const char* folder : {"../elsewhere", "a/b", ".hidden"}) {
        write("world.json", std::string(R"({"accounts": [{"uuid": "U-2", "state": ")") + folder + "\"}]}");
        World fresh;
        std::string error;
        EXPECT_FALSE(fresh.load(directory.string(), devserver::WorldSwitches(), error)) << folder;
        EXPECT_NE(error.find("state folder"), std::string::npos) << error;
    }
    write("world.json", R"({"accounts": [{"uuid": "U-2", "state": "veteran"}]})");
    fs::create_directories(directory / "veteran");
    write("veteran/S2C_GetRole.txtpb", "role { level: }");
    World fresh;
    std::string error;
    EXPECT_FALSE(fresh.load(directory.string(), devserver::WorldSwitches(), error));
    EXPECT_NE(error.find("veteran/S2C_GetRole.txtpb"), std::string::npos) << error;
}

}  // namespace
