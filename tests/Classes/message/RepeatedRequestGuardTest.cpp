#include "RepeatedRequestGuard.h"

#include "brel.pb.h"

#include <gtest/gtest.h>

namespace {

TEST(RepeatedRequestGuardTest, ARequestAnsweredUnderItsOwnNameWaitsForThatReply) {
    EXPECT_EQ(uint32_t(brel::ID_S2C_TaskList), RepeatedRequestGuard::replyOf(brel::ID_C2S_TaskList));
    EXPECT_EQ(0u, RepeatedRequestGuard::replyOf(brel::ID_C2S_EnterGGBattleUI));
    EXPECT_EQ(0u, RepeatedRequestGuard::replyOf(brel::ID_S2C_TaskList));
    EXPECT_EQ(0u, RepeatedRequestGuard::replyOf(999));

    RepeatedRequestGuard guard;
    guard.beginReply(brel::ID_S2C_AddTask);
    EXPECT_FALSE(guard.holdsBack(brel::ID_C2S_TaskList, ""));
    guard.sent(brel::ID_C2S_TaskList, "");
    guard.endReply();
    EXPECT_FALSE(guard.holdsBack(brel::ID_C2S_TaskList, ""));  // a tap

    guard.beginReply(brel::ID_S2C_AddTask);
    EXPECT_TRUE(guard.holdsBack(brel::ID_C2S_TaskList, ""));
    EXPECT_FALSE(guard.holdsBack(brel::ID_C2S_TaskList, "\x08\x01"));  // another body
    guard.endReply();
    guard.beginReply(brel::ID_S2C_Flush);  // neither the same reply nor the request's own
    EXPECT_FALSE(guard.holdsBack(brel::ID_C2S_TaskList, ""));
    guard.endReply();
    guard.beginReply(brel::ID_S2C_AddTask);
    EXPECT_TRUE(guard.holdsBack(brel::ID_C2S_TaskList, ""));
    guard.endReply();

    guard.beginReply(brel::ID_S2C_TaskList);
    guard.endReply();
    guard.beginReply(brel::ID_S2C_AddTask);
    EXPECT_FALSE(guard.holdsBack(brel::ID_C2S_TaskList, ""));
    guard.sent(brel::ID_C2S_TaskList, "");
    guard.endReply();
    guard.forget();  // a new connection
    guard.beginReply(brel::ID_S2C_AddTask);
    EXPECT_FALSE(guard.holdsBack(brel::ID_C2S_TaskList, ""));
}

TEST(RepeatedRequestGuardTest, ARequestAnsweredUnderAnotherNameWaitsForAnotherReply) {
    RepeatedRequestGuard guard;
    guard.beginReply(brel::ID_S2C_Flush);
    guard.sent(brel::ID_C2S_EnterGGBattleUI, "");
    guard.endReply();
    guard.beginReply(brel::ID_S2C_Flush);
    EXPECT_TRUE(guard.holdsBack(brel::ID_C2S_EnterGGBattleUI, ""));
    guard.endReply();
    guard.beginReply(brel::ID_S2C_GGBattleInfo);
    guard.endReply();
    guard.beginReply(brel::ID_S2C_Flush);
    EXPECT_FALSE(guard.holdsBack(brel::ID_C2S_EnterGGBattleUI, ""));
}

}  // namespace
