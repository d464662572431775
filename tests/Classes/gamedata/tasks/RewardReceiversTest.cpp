#include "RewardReceivers.h"

#include "testsupport/DescribePayload.h"
#include "brel.pb.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

class RewardReceiversTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerRewardReceivers(dispatcher); }
};

template <class Message>
std::string body(uint32_t ret, void (*fill)(Message&) = nullptr) {
    Message message;
    message.set_ret(ret);
    if (fill) fill(message);
    return message.SerializeAsString();
}

TEST_F(RewardReceiversTest, EachReplyPostsItsAward) {
    struct Case {
        const char* name;
        uint32_t command;
        std::string body;
        std::vector<int> posted;  // empty: nothing
        std::string first, second;
        std::vector<int> errors;
    };
    const std::vector<Case> cases = {
        {"achievements",
         brel::ID_S2C_GetAchievement,
         body<brel::S2C_GetAchievement>(0,
                                        [](auto& m) {
                                            m.add_achievement_info_id(4);
                                            m.add_achievement_info_id(9);
                                        }),
         {1162},
         "[4,9]",
         "-",
         {}},
        {"no achievements", brel::ID_S2C_GetAchievement, body<brel::S2C_GetAchievement>(0), {1162}, "[]", "-", {}},
        {"achievements refused", brel::ID_S2C_GetAchievement, body<brel::S2C_GetAchievement>(1), {}, "", "", {}},
        {"new achievements",
         brel::ID_S2C_AddAchievement,
         brel::S2C_AddAchievement().SerializeAsString(),
         {},
         "",
         "",
         {}},
        {"achievement award",
         brel::ID_S2C_GetAchievementAward,
         body<brel::S2C_GetAchievementAward>(0, [](auto& m) { m.set_achievement_number(3); }),
         {1163},
         "{achievement_number:3}",
         "-",
         {}},
        {"achievement award refused",
         brel::ID_S2C_GetAchievementAward,
         body<brel::S2C_GetAchievementAward>(2),
         {},
         "",
         "",
         {}},
        {"achievement gold",
         brel::ID_S2C_ReceiveAchievementAward,
         body<brel::S2C_ReceiveAchievementAward>(0, [](auto& m) { m.set_gold(100); }),
         {1164},
         "{gold:100}",
         "-",
         {}},
        {"achievement claim refused",
         brel::ID_S2C_ReceiveAchievementAward,
         body<brel::S2C_ReceiveAchievementAward>(10107, [](auto& m) { m.set_gold(100); }),
         {1164},
         "-",
         "-",
         {}},
        {"login draw of an item and a card",
         brel::ID_S2C_LoginRewardBranch,
         body<brel::S2C_LoginRewardBranch>(0,
                                           [](auto& m) {
                                               m.set_item_id(3001);
                                               m.mutable_card()->set_id(5);
                                               m.mutable_card()->set_type(0);
                                           }),
         {1279},
         "0",
         "{item_id:3001}",
         {}},
        {"login draw of a card",
         brel::ID_S2C_LoginRewardBranch,
         body<brel::S2C_LoginRewardBranch>(0,
                                           [](auto& m) {
                                               m.mutable_card()->set_id(5);
                                               m.mutable_card()->set_type(1);
                                           }),
         {1279},
         "0",
         "{card_id:5,card_type:1}",
         {}},
        {"login draw refused",
         brel::ID_S2C_LoginRewardBranch,
         body<brel::S2C_LoginRewardBranch>(7),
         {1279},
         "7",
         "-",
         {7}},
        {"award module claim",
         brel::ID_S2C_ReceiveAwardModuleAward,
         body<brel::S2C_ReceiveAwardModuleAward>(0,
                                                 [](auto& m) {
                                                     m.set_money(0);
                                                     m.mutable_card()->set_id(8);
                                                     m.mutable_card()->set_type(2);
                                                     m.set_item_size(1);
                                                 }),
         {1281},
         "0",
         "{card:{id:8,type:2},item_size:1,money:0}",
         {}},
        {"award module claim refused",
         brel::ID_S2C_ReceiveAwardModuleAward,
         body<brel::S2C_ReceiveAwardModuleAward>(6, [](auto& m) { m.set_gold(1); }),
         {1281},
         "6",
         "-",
         {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        observer.clear();
        ui.errors.clear();
        deliverBody(c.command, c.body);
        ASSERT_EQ(c.posted, observer.ids());
        if (!c.posted.empty()) {
            EXPECT_EQ(c.first, describe(observer.posted[0].first));
            EXPECT_EQ(c.second, describe(observer.posted[0].second));
        }
        EXPECT_EQ(c.errors, ui.errors);
    }
    EXPECT_TRUE(connection.requests.empty());
}

}  // namespace
}  // namespace gamestate_test
