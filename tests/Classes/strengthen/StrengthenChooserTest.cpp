// The cards the strengthen chooser lists per tab: those below their top level, the equipped before
// the bag's, each group strongest first, and only the tab's kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardInfo.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "StrengthenRules.h"
#include "testsupport/TempTable.h"
#include "cocoa/CCArray.h"
#include "out_base.pb.h"

namespace {

TableRow card(int id, int star, int maxLevel, int type = kCardTypeKnight) {
    return {{"id", std::to_string(id)},
            {"name", "c" + std::to_string(id)},
            {"type", std::to_string(type)},
            {"star", std::to_string(star)},
            {"max_level", std::to_string(maxLevel)}};
}

// Knights 1 of four stars (top 50), 2 of three (top 40), 3 of five (top 80); a weapon 11, an
// armour 12 and a book 14, all of three stars with their top at 20.
class StrengthenChooserTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ConfigDataManager* tables = ConfigDataManager::getInstance();
        loadTempTable({card(1, 4, 50), card(2, 3, 40), card(3, 5, 80)},
                      [&](const std::string& path) { return tables->loadHeroCfgs(path); });
        loadTempTable({card(11, 3, 20, 1), card(12, 3, 20, 2), card(14, 3, 20, 4)},
                      [&](const std::string& path) { return tables->loadEquipmentCfgs(path); });
    }
    void TearDown() override { DataManager::destroyInstance(); }

    static void addKnight(uint32_t id, uint32_t info, uint32_t level, bool equipped) {
        out_base::Knight message;
        message.set_id(id);
        message.set_knight_info_id(info);
        message.set_level(level);
        DataManager::getInstance()->addKnight(message, equipped ? 1 : 0);
    }
    static void addEquipment(uint32_t id, uint32_t info, uint32_t level, bool equipped) {
        out_base::Equipment message;
        message.set_id(id);
        message.set_equipment_info_id(info);
        message.set_level(level);
        DataManager::getInstance()->addEquipment(message, equipped ? 1 : 0);
    }
    static std::vector<uint32_t> listed(int tab) {
        engine::CCArray* cards = StrengthenRules::chooserCards(tab);
        std::vector<uint32_t> ids;
        for (unsigned i = 0; i < cards->count(); ++i)
            ids.push_back(static_cast<CardInfo*>(cards->objectAtIndex(i))->id);
        return ids;
    }
};

TEST_F(StrengthenChooserTest, EachTabListsItsKindBelowTheTopEquippedFirstThenStrongestFirst) {
    addKnight(100, 1, 10, true);   // in the line-up, weaker than the bag's five-star knight
    addKnight(101, 2, 40, true);   // at his top
    addKnight(102, 1, 49, false);  // one level below his top
    addKnight(103, 3, 20, false);
    addEquipment(200, 11, 20, false);  // a weapon at its top
    addEquipment(201, 11, 5, false);
    addEquipment(202, 12, 3, false);  // armour
    addEquipment(203, 11, 2, true);   // an equipped weapon
    addEquipment(204, 14, 1, false);  // a book
    EXPECT_EQ(listed(0), (std::vector<uint32_t>{100, 103, 102}));
    EXPECT_EQ(listed(1), (std::vector<uint32_t>{203, 201}));
    EXPECT_EQ(listed(2), (std::vector<uint32_t>{202}));
    EXPECT_EQ(listed(3), (std::vector<uint32_t>{}));
    EXPECT_EQ(listed(4), (std::vector<uint32_t>{204}));
    for (int tab : {-1, 5}) EXPECT_EQ(listed(tab), (std::vector<uint32_t>{})) << tab;
}

}  // namespace
