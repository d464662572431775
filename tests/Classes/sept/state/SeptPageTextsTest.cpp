// The clan pages' texts: office and city images, event sentences, donations, appointments and the
// point battle's lines, each marker filled once at its first place.
#include <gtest/gtest.h>

#include "SeptDataManager.h"
#include "SeptTexts.h"

#include <cstdlib>
#include <ctime>

namespace {

TEST(SeptPageTextsTest, OfficesAndCitiesHaveTheirImages) {
    struct Case {
        int position;
        const char* flag;
        const char* title;
    };
    const Case cases[] = {
        {0, "sept_solider_flag.png", "sept_solider_title.png"},
        {1, "sept_army_chief_flag.png", "sept_army_chief_title.png"},
        {2, "sept_army_adviser_flag.png", "sept_army_adviser_title.png"},
        {3, "sept_general_flag.png", "sept_general_title.png"},
        {4, "sept_general_flag.png", "sept_general_title.png"},
        {7, "sept_captain_flag.png", "sept_captain_title.png"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getSeptPositionFlagImage(c.position), c.flag) << c.position;
        EXPECT_EQ(getSeptPositionTitleImage(c.position), c.title) << c.position;
    }
    EXPECT_EQ(getSeptBattleCityTitleImage(1), "sept_battle_changan_title.png");
    EXPECT_EQ(getSeptBattleCityTitleImage(4), "sept_battle_jiangxia_title.png");
    EXPECT_EQ(getSeptBattleCityTitleImage(0), "sept_battle_caisan_title.png");
    EXPECT_EQ(getSeptBattleCityTitleImage(5), "sept_battle_caisan_title.png");
}

TEST(SeptPageTextsTest, MarkersAreFilledOnceInOrder) {
    EXPECT_EQ(getSeptDonateText(12, true), "block 12/12");
    EXPECT_EQ(getSeptDonateText(7, false), "gold 7/7");
    EXPECT_EQ(getSeptAppointConfirmText("Dara", "Captain"), "Appoint Dara as Captain?");
    EXPECT_EQ(getSeptLineupIndexText(3), "Line-up 3");
    EXPECT_EQ(getSeptPointBuffText(5, 10), "+5/+10");
    EXPECT_EQ(getSeptPointStateText(2, 4), "2 of 4");
    EXPECT_EQ(getSeptPointBaseText(1), "Changan: 40 points");
    EXPECT_EQ(getSeptPointBaseText(9), "");
}

TEST(SeptPageTextsTest, EventsTakeTheirStringsAndUnknownTypesGiveNothing) {
    EXPECT_EQ(getSeptEventTitle(7), "Joined");
    EXPECT_EQ(getSeptEventWords(7, {"Dara", "Iron Oaks"}), "Dara joined Iron Oaks; #1# again");
    EXPECT_EQ(getSeptEventWords(7, {}), "#1# joined #2#; #1# again");
    EXPECT_EQ(getSeptEventTitle(8), "");
    EXPECT_EQ(getSeptEventWords(8, {"Dara"}), "");
}

TEST(SeptPageTextsTest, EventTimesShowLocalTimeWithoutLeadingZeros) {
    const char* zone = std::getenv("TZ");
    const std::string saved = zone ? zone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(formatSeptEventTime(1714640700), "2024y5m2d9h5min");  // 2024-05-02 09:05:00 UTC
    if (zone)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(SeptPageTextsTest, OfficeTiersCompareWithOrdinaryMembersBelowEveryone) {
    struct Case {
        int a, b, result;
    };
    const Case cases[] = {{1, 2, 1},  {2, 1, -1}, {3, 4, 0},  {5, 8, 0},  {4, 5, 1},
                          {8, 3, -1}, {6, 0, 1},  {0, 6, -1}, {0, 0, -1}, {2, 2, 0}};
    for (const Case& c : cases) EXPECT_EQ(SeptDataManager::comparePositions(c.a, c.b), c.result) << c.a << "," << c.b;
}

}  // namespace
