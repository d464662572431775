// Where a strategy topic's go-to button leads by its destination code: the pages opened, the level
// gates with their tips (the number as written, then the text), the objects some pages are opened
// with, the recharge dialog and the codes that lead nowhere.
#include <gtest/gtest.h>
#include "NotificationIds.h"

#include "StrategyDestinations.h"

namespace {

TEST(StrategyDestinationTest, CodesLeadToPagesOrToTheirLevelTips) {
    struct Case {
        int faction, level;
        bool beautiesOff;
        int notification;
        const char* tipLevel;
        unsigned tipText;
    };
    const Case cases[] = {
        {14, 1, false, 1101, "", 0},     {15, 19, false, 0, "20", 99903}, {15, 20, false, 1138, "", 0},
        {16, 1, false, 1103, "", 0},     {17, 4, false, 0, "5", 99902},   {17, 5, false, 1104, "", 0},
        {18, 29, false, 0, "30", 99904}, {18, 30, false, 1116, "", 0},    {19, 1, false, 1109, "", 0},
        {20, 1, false, 1119, "", 0},     {21, 1, false, 1108, "", 0},     {22, 99, false, 0, "", 43123},
        {23, 1, false, 1107, "", 0},     {24, 1, false, 1185, "", 0},     {25, 1, false, 1106, "", 0},
        {27, 24, false, 0, "25", 44016}, {27, 25, false, 1287, "", 0},    {28, 9, false, 0, "10", 99906},
        {28, 10, false, 1359, "", 0},    {28, 10, true, 0, "", 43123},    {28, 99, true, 0, "", 43123},
        {32, 1, false, 1105, "", 0},     {34, 19, false, 0, "20", 99929}, {34, 20, false, 1185, "", 0},
        {29, 50, false, 0, "", 0},       {33, 50, false, 0, "", 0},       {0, 50, false, 0, "", 0},
        {99, 50, false, 0, "", 0},
    };
    for (const Case& c : cases) {
        const StrategyDestination destination = StrategyDestination::of(c.faction, c.level, c.beautiesOff);
        EXPECT_EQ(destination.notification, c.notification) << c.faction << " at " << c.level;
        EXPECT_EQ(destination.tipLevel, c.tipLevel) << c.faction << " at " << c.level;
        EXPECT_EQ(destination.tipText, c.tipText) << c.faction << " at " << c.level;
        EXPECT_FALSE(destination.recharge) << c.faction;
    }
}

TEST(StrategyDestinationTest, SomePagesOpenWithAnObjectAndOneCodeOpensTheRechargeDialog) {
    struct Case {
        int faction;
        StrategyDestination::Object object;
        int entry;
    };
    const Case cases[] = {{30, StrategyDestination::kActivityEntry, 3},
                          {31, StrategyDestination::kActivityEntry, 4},
                          {20, StrategyDestination::kNoObject, 0},
                          {34, StrategyDestination::kEquipmentReincarnation, 0},
                          {24, StrategyDestination::kNoObject, 0}};
    for (const Case& c : cases) {
        const StrategyDestination destination = StrategyDestination::of(c.faction, 50, false);
        EXPECT_EQ(destination.object, c.object) << c.faction;
        EXPECT_EQ(destination.entry, c.entry) << c.faction;
    }
    EXPECT_EQ(StrategyDestination::of(30, 1, false).notification, kOpenActivityPage);
    // Below its level the equipment reincarnation opens nothing and carries no object.
    EXPECT_EQ(StrategyDestination::of(34, 19, false).object, StrategyDestination::kNoObject);
    const StrategyDestination recharge = StrategyDestination::of(26, 1, false);
    EXPECT_TRUE(recharge.recharge);
    EXPECT_EQ(recharge.notification, 0);
    EXPECT_EQ(recharge.tipText, 0u);
}

}  // namespace
