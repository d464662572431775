// The demo world's mail rules: reading marks new mails read, collecting a gift mail pays its gold
// once, and a message is accepted only with a text.
#include "brel.pb.h"
#include "CommandTable.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using devserver::Frame;
using devserver::World;

class SocialRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.load(DEVSERVER_WORLD_DIR, devserver::WorldSwitches(), error)) << error;
        devserver::addWorldRules(world);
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
    uint32_t stateOf(uint32_t id) {
        for (const out_base::Mail& mail : world.state<brel::S2C_GetMail>().mail())
            if (mail.id() == id) return mail.state();
        return 0;
    }
    uint32_t gold() { return world.state<brel::S2C_GetRole>().role().presented_gold(); }

    World world;
};

TEST_F(SocialRulesTest, ReadingMarksOnlyHeldNewMailsRead) {
    brel::C2S_ReadMail read;
    for (uint32_t id : {31u, 34u, 99u}) read.add_id(id);
    const brel::S2C_ReadMail marked = replyOf<brel::S2C_ReadMail>(answer(read));
    EXPECT_EQ(0u, marked.ret());
    EXPECT_EQ((std::vector<uint32_t>{31, 34}), std::vector<uint32_t>(marked.id().begin(), marked.id().end()));
    EXPECT_EQ(2u, stateOf(31));
    EXPECT_EQ(2u, stateOf(34));
    EXPECT_EQ(1u, stateOf(32));
}

TEST_F(SocialRulesTest, CollectingAGiftPaysItsGoldOnce) {
    const uint32_t before = gold();
    brel::C2S_ProcessMail process;
    process.set_id(32);
    World::Replies first = answer(process);
    ASSERT_EQ(2u, first.size());
    const brel::S2C_ProcessMail processed = replyOf<brel::S2C_ProcessMail>(first);
    EXPECT_EQ(0u, processed.ret());
    EXPECT_EQ(32u, processed.id());
    EXPECT_EQ(before + 50, replyOf<brel::S2C_GetRole>(first, 1).role().presented_gold());
    EXPECT_EQ(3u, stateOf(32));

    EXPECT_EQ(1u, answer(process).size()) << "a collected gift pays nothing more";
    EXPECT_EQ(before + 50, gold());

    process.set_id(31);  // not a gift
    EXPECT_EQ(1u, answer(process).size());
    EXPECT_EQ(3u, stateOf(31));
    process.set_id(99);
    EXPECT_EQ(1u, replyOf<brel::S2C_ProcessMail>(answer(process)).ret());
    EXPECT_EQ(before + 50, gold());
}

TEST_F(SocialRulesTest, AMessageNeedsAText) {
    brel::C2S_LeaveMessage message;
    message.set_id(20001);
    EXPECT_EQ(1u, replyOf<brel::S2C_LeaveMessage>(answer(message)).ret());
    message.set_text("Hello");
    const brel::S2C_LeaveMessage left = replyOf<brel::S2C_LeaveMessage>(answer(message));
    EXPECT_EQ(0u, left.ret());
    EXPECT_EQ(20001u, left.id());
}

}  // namespace
