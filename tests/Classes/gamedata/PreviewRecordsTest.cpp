#include "GuideAwardInfo.h"
#include "PreviewKnightInfo.h"
#include "PreviewRoleInfo.h"

#include <gtest/gtest.h>

#include "brel.pb.h"
#include "out_base.pb.h"

namespace {

TEST(PreviewRecordsTest, APreviewRoleCopiesItsMessage) {
    out_base::PreviewRole message;
    message.set_id(7);
    message.set_name("Rival");
    message.set_level(23);
    message.set_min_attack(100);
    message.set_max_attack(180);
    message.set_win_money(50);
    message.set_win_money_bonus(5);
    message.set_win_exp(30);
    message.set_win_exp_bonus(3);
    message.set_lose_money(10);
    PreviewRoleInfo role;
    EXPECT_EQ(role.getName(), "");
    role.initWithMessage(message);
    const int values[] = {role.getId(),        role.getLevel(),         role.getMinAttack(), role.getMaxAttack(),
                          role.getWinMoney(),  role.getWinMoneyBonus(), role.getWinExp(),    role.getWinExpBonus(),
                          role.getLoseMoney(), role.getLoseExp()};
    const int expected[] = {7, 23, 100, 180, 50, 5, 30, 3, 10, 0};
    for (size_t i = 0; i < sizeof values / sizeof values[0]; ++i) EXPECT_EQ(values[i], expected[i]) << i;
    EXPECT_EQ(role.getName(), "Rival");
}

TEST(PreviewRecordsTest, APreviewKnightNamesItsHero) {
    out_base::PreviewKnight message;
    message.set_id(4);
    message.set_knight_info_id(1203);
    PreviewKnightInfo knight;
    EXPECT_EQ(knight.getKnightInfoId(), 0);
    knight.initWithMessage(message);
    EXPECT_EQ(knight.id, 4);
    EXPECT_EQ(knight.getKnightInfoId(), 1203);
    knight.setKnightInfoId(1001);
    EXPECT_EQ(knight.getKnightInfoId(), 1001);
}

TEST(PreviewRecordsTest, AGuideAwardTakesTheCardOnlyWhenSent) {
    GuideAwardInfo award;
    EXPECT_EQ(award.guide_info_id, -1);
    brel::S2C_Guide message;
    message.set_ret(0);
    message.set_guide_info_id(12);
    message.set_exp(40);
    message.set_money(300);
    message.set_item_id(9);
    award.initWithMessage(message);
    EXPECT_EQ(award.guide_info_id, 12);
    EXPECT_EQ(award.exp, 40);
    EXPECT_EQ(award.money, 300);
    EXPECT_EQ(award.item_id, 9);
    EXPECT_EQ(award.card_id, 0);
    EXPECT_EQ(award.card_type, 0);
    message.mutable_card()->set_id(88);
    message.mutable_card()->set_type(1);
    award.initWithMessage(message);
    EXPECT_EQ(award.card_id, 88);
    EXPECT_EQ(award.card_type, 1);
}

}  // namespace
