#include <gtest/gtest.h>

#include "RoleSenders.h"
#include "SenderWrapper.h"
#include "SeptSenders.h"
#include "TaskSenders.h"
#include "brel.pb.h"
#include "testsupport/SentFrames.h"

namespace {

using GameStateSendersTest = SentFrameTest;

TEST_F(GameStateSendersTest, RoleClanAndTaskRequestsCarryTheirFields) {
    EXPECT_EQ(sent<brel::C2S_Flush>([&] { return RoleSenders::sendFlush(127); }, brel::ID_C2S_Flush),
              "is_get_role: true is_get_card: true is_get_slot: true is_get_item: true is_get_mail: true "
              "is_get_arena: true is_get_activity: true");
    EXPECT_EQ(sent<brel::C2S_Flush>([&] { return RoleSenders::sendFlush(1 | 128); }, brel::ID_C2S_Flush),
              "is_get_role: true is_get_card: false is_get_slot: false is_get_item: false is_get_mail: false "
              "is_get_arena: false is_get_activity: false");
    EXPECT_EQ(sent<brel::C2S_GrantContribute>([&] { return SeptSenders::sendGrantContribute(1, 2, 3, 4, 5); },
                                              brel::ID_C2S_GrantContribute),
              "member: 5 fourth: 4 third: 3 vice: 2 master: 1");
    EXPECT_EQ(
        sent<brel::C2S_CreateSept>([&] { return SeptSenders::sendCreateSept("clan", 1); }, brel::ID_C2S_CreateSept),
        "name: \"clan\" type: GOLD");

    // A request without fields is a bare header.
    EXPECT_EQ(sendOne([&] { return TaskSenders::sendTaskList(); }, brel::ID_C2S_TaskList).size(), 16u);
    EXPECT_EQ(sendOne([&] { return SeptSenders::sendGetSeptTask(); }, brel::ID_C2S_GetSeptTask).size(), 16u);
}

// Only the two currencies a clan can be founded with exist; any other is refused before a frame leaves,
// and the refusal is the latest request's.
TEST_F(GameStateSendersTest, AClanOfAnUnknownTypeIsRefused) {
    expectRefused([&] { return SeptSenders::sendCreateSept("clan", 3); }, 0, "clan type unknown");
    EXPECT_EQ(SenderWrapper::getInstance()->header[1], static_cast<uint32_t>(brel::ID_C2S_CreateSept));
}

}  // namespace
