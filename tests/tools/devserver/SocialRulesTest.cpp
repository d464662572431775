// The demo world's social rules: reading marks new mails read, collecting a gift mail pays its gold
// once, a message is accepted only with a text, a friend answers a private line, a report of
// blanks is refused, the gift code pays once and a held item renames the role.
#include "brel.pb.h"
#include "CommandTable.h"
#include "devserver/SourceDirectories.h"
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
        ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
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

TEST_F(SocialRulesTest, AFriendAnswersAPrivateLineAndAStrangerIsRefused) {
    brel::C2S_Chat_Request line;
    line.set_type(1);
    line.set_reciver("Brenna");
    line.set_content("Hi [10:00:00]");
    World::Replies replies = answer(line);
    ASSERT_EQ(3u, replies.size());
    EXPECT_EQ(0u, replyOf<brel::S2C_Chat_Request>(replies).ret());
    const brel::S2C_Chat echoed = replyOf<brel::S2C_Chat>(replies, 1);
    EXPECT_EQ("Aldric", echoed.sender());
    EXPECT_EQ("Brenna", echoed.reciver());
    EXPECT_EQ("Hi [10:00:00]", echoed.content());
    const brel::S2C_Chat answered = replyOf<brel::S2C_Chat>(replies, 2);
    EXPECT_EQ(1u, answered.type());
    EXPECT_EQ("Brenna", answered.sender());
    EXPECT_EQ(20001u, answered.sender_id());
    EXPECT_EQ("Aldric", answered.reciver());
    EXPECT_EQ("Got it: Hi [10:00:00]", answered.content());

    line.set_reciver("Nobody");
    replies = answer(line);
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ(1u, replyOf<brel::S2C_Chat_Request>(replies).ret());
}

TEST_F(SocialRulesTest, AReportOfBlanksIsRefused) {
    const struct {
        const char* content;
        uint32_t ret;
    } cases[] = {{"The map hangs", 0}, {"  x ", 0}, {"   ", 1}, {" \t\n", 1}, {"", 1}};
    for (const auto& c : cases) {
        brel::C2S_SubmitBug report;
        report.set_content(c.content);
        EXPECT_EQ(c.ret, replyOf<brel::S2C_SubmitBug>(answer(report)).ret()) << "[" << c.content << "]";
    }
}

TEST_F(SocialRulesTest, TheGiftCodePaysOnceWhenTypedExactly) {
    const uint32_t before = gold();
    brel::C2S_UseActiviteCode use;
    for (const char* wrong : {"demo-gift-2026", "DEMO-GIFT-2026 ", ""}) {
        use.set_code(wrong);
        const World::Replies replies = answer(use);
        ASSERT_EQ(1u, replies.size()) << wrong;
        EXPECT_EQ(uint32_t(brel::RET_USE_ACTIVITE_CODE_NO_EXIST), replyOf<brel::S2C_UseActiviteCode>(replies).ret());
    }
    use.set_code("DEMO-GIFT-2026");
    World::Replies replies = answer(use);
    ASSERT_EQ(2u, replies.size());
    const brel::S2C_UseActiviteCode used = replyOf<brel::S2C_UseActiviteCode>(replies);
    EXPECT_EQ(0u, used.ret());
    EXPECT_EQ(100u, used.gold());
    EXPECT_EQ(before + 100, replyOf<brel::S2C_GetRole>(replies, 1).role().presented_gold());

    replies = answer(use);
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ(uint32_t(brel::RET_USE_ACTIVITE_CODE_USED), replyOf<brel::S2C_UseActiviteCode>(replies).ret());
    EXPECT_EQ(before + 100, gold());
}

TEST_F(SocialRulesTest, AHeldItemRenamesTheRoleAndAFriendsNameIsTaken) {
    const struct {
        uint32_t item;
        const char* name;
        uint32_t ret;
    } refused[] = {{99, "Newname", 1}, {21, "", 1}, {21, "Brenna", uint32_t(brel::RET_ROLE_NAME_IS_REPEATED)}};
    for (const auto& c : refused) {
        brel::C2S_ChangeName rename;
        rename.set_item_id(c.item);
        rename.set_name(c.name);
        const World::Replies replies = answer(rename);
        ASSERT_EQ(1u, replies.size()) << c.name;
        EXPECT_EQ(c.ret, replyOf<brel::S2C_ChangeName>(replies).ret()) << c.name;
    }
    EXPECT_EQ("Aldric", world.state<brel::S2C_GetRole>().role().name());

    brel::C2S_ChangeName rename;
    rename.set_item_id(23);  // the last of its stack
    rename.set_name("\xe5\xb0\x8f\xe6\x98\x8e <b>");
    const World::Replies replies = answer(rename);
    ASSERT_EQ(3u, replies.size());
    const brel::S2C_ChangeName renamed = replyOf<brel::S2C_ChangeName>(replies);
    EXPECT_EQ(0u, renamed.ret());
    EXPECT_EQ(3003u, renamed.item_info_id());
    const brel::S2C_DelItem gone = replyOf<brel::S2C_DelItem>(replies, 1);
    EXPECT_EQ(std::vector<uint32_t>{23}, std::vector<uint32_t>(gone.item_id().begin(), gone.item_id().end()));
    EXPECT_EQ(rename.name(), replyOf<brel::S2C_GetRole>(replies, 2).role().name());
}

}  // namespace
