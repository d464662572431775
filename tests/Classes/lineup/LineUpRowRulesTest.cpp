#include "LineUpListTableViewCell.h"

#include "testsupport/LineupFixture.h"
#include "SlotInfo.h"
#include "VipModel.h"
#include "testsupport/TempTable.h"

namespace {

class LineUpRowRulesTest : public LineupFixture {};

TEST_F(LineUpRowRulesTest, TheBagCompletesACombosMissingMembersFromCardsOfTwoStarsUp) {
    // Bag: Liu (3 stars), Ma (2), Pang (1); the Blade (3). The walk stops at the first one-star card.
    store()->addKnight(knightCard(10, 2), 0);
    store()->addKnight(knightCard(11, 5), 0);
    store()->addKnight(knightCard(12, 4), 0);
    store()->addEquipment(equipmentCard(21, 11), 0);
    struct Case {
        int infoType;
        std::vector<uint32_t> missing;
        bool completes;
    };
    const Case cases[] = {
        {1, {2, 4}, true}, {1, {5}, false},  {1, {}, true},   {1, {2, 3}, false},
        {2, {11}, true},   {2, {13}, false}, {3, {2}, false}, {3, {}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineUpListTableViewCell::canCompleteCombo(c.infoType, c.missing), c.completes)
            << c.infoType << " / " << c.missing.size();
}

TEST_F(LineUpRowRulesTest, LightsFollowTheLowestOfFourPieces) {
    equipKnight(knightCard(1, 1));
    const uint32_t infos[] = {11, 12, 13, 11};
    struct Case {
        std::vector<uint32_t> levels;
        int light;
    };
    const Case cases[] = {
        {{30, 45, 60, 29}, 0}, {{30, 45, 60, 30}, 1}, {{41, 49, 50, 40}, 2}, {{50, 50, 50, 50}, 3}, {{50, 50, 50}, 0},
    };
    for (const Case& c : cases) {
        DataManager::destroyInstance();
        equipKnight(knightCard(1, 1));
        int place[4] = {-1, -1, -1, -1};
        for (size_t i = 0; i < c.levels.size(); ++i) {
            equipEquipment(equipmentCard(static_cast<uint32_t>(30 + i), infos[i], c.levels[i]));
            place[i] = static_cast<int>(30 + i);
        }
        out_base::Slot message = slot(1, 1, place[0], place[1], place[2]);
        if (place[3] > 0) message.set_book_id(static_cast<uint32_t>(place[3]));
        setSlots({message});
        EXPECT_EQ(LineUpListTableViewCell::lightLevel(SlotInfoList::getSlotByNumber(1)), c.light) << c.levels.size();
    }
    EXPECT_EQ(LineUpListTableViewCell::lightLevel(nullptr), 0);
}

TEST_F(LineUpRowRulesTest, TheLockTipNumbersTheWaysToTheNextSlot) {
    struct Case {
        int level, friends;
        std::string text;
    };
    const Case cases[] = {
        {1, 0, "Next: two ways\n1. level 10\n2. level 20 friends 5\nno vip"},
        // No role row for level 12: the level way is unknown.
        {12, 0, "Next:\n1. level 20 friends 5\nno level\nno vip"},
        {10, 5, "Next:\n1. level 20 friends 5\nno level\nno vip"},
        {30, 5, ""},
    };
    for (const Case& c : cases) {
        RoleInfo& role = store()->getRoleInfo();
        role.level = c.level;
        role.friend_size = c.friends;
        EXPECT_EQ(LineUpListTableViewCell::lockTipText(), c.text) << c.level;
    }
}

TEST_F(LineUpRowRulesTest, TheLockTipNamesTheVipLevelOfTheNextSlot) {
    // VIP rows 0 to 3: level 2 brings the first further slot; there is no row 4.
    loadTempTable({{{"id", "0"}, {"slot_extra", "0"}},
                   {{"id", "1"}, {"slot_extra", "0"}},
                   {{"id", "2"}, {"slot_extra", "1"}},
                   {{"id", "3"}, {"slot_extra", "1"}}},
                  [](const std::string& path) { return VipModel::getInstance()->loadVipInfo(path.c_str()) ? 1 : 0; });
    struct Case {
        int vip;
        std::string text;
    };
    const Case cases[] = {
        {0, "Next: two ways\n1. level 20 friends 5\n2. vip 2\nno level"},
        {1, "Next: two ways\n1. level 20 friends 5\n2. vip 2\nno level"},
        // Row 3 gives no more than row 2, and row 4 is missing.
        {2, "Next:\n1. level 20 friends 5\nno level\nno vip"},
        // A VIP level without a row of its own.
        {7, "Next:\n1. level 20 friends 5\nno level\nno vip"},
    };
    RoleInfo& role = store()->getRoleInfo();
    role.level = 12;  // no role row: the level way is unknown
    role.friend_size = 0;
    for (const Case& c : cases) {
        role.vip = c.vip;
        EXPECT_EQ(LineUpListTableViewCell::lockTipText(), c.text) << "VIP " << c.vip;
    }
    VipModel::destroyInstance();
}

}  // namespace
