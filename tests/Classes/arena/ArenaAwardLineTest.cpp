// The card or item line of a received arena award: the item's when there is one, else the card's
// (knight or equipment), and nothing for what the player does not hold.
#include <gtest/gtest.h>

#include "ArenaAwardDialog.h"
#include "ArenaAwardInfo.h"
#include "ConfigDataManager.h"
#include "DataManager.h"
#include "TableXml.h"
#include "out_base.pb.h"
#include "platform/CCFileUtils.h"
#include "testsupport/TempTable.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class ArenaAwardLineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        char dir[] = "/tmp/arenawordsXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(dir));
        s_dir = dir;
        ASSERT_TRUE(
            writeTableFile(s_dir + "/zconfig/words_info.xml", tableXml({{{"id", "11050"}, {"comment", "Knight: "}},
                                                                        {{"id", "11051"}, {"comment", "Equipment: "}},
                                                                        {{"id", "11052"}, {"comment", "Item: "}}})));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({s_dir});
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_dir); }

    void SetUp() override {
        ConfigDataManager* config = ConfigDataManager::getInstance();
        loadTempTable({{{"id", "1001"}, {"name", "Arthur"}, {"star", "1"}}},
                      [config](const std::string& path) { return config->loadHeroCfgs(path); });
        loadTempTable({{{"id", "2001"}, {"name", "Sword"}, {"type", "1"}}},
                      [config](const std::string& path) { return config->loadEquipmentCfgs(path); });
        loadTempTable({{{"id", "304"}, {"name", "Gold Block"}}},
                      [config](const std::string& path) { return config->loadGameItemCfgs(path); });
        DataManager* data = DataManager::getInstance();
        out_base::Knight knight;
        knight.set_id(7);
        knight.set_knight_info_id(1001);
        data->addKnight(knight, 0);
        out_base::Equipment sword;
        sword.set_id(8);
        sword.set_equipment_info_id(2001);
        data->addEquipment(sword, 0);
        out_base::Item block;
        block.set_id(25);
        block.set_item_info_id(304);
        block.set_stack_size(3);
        data->addItem(block);
    }
    void TearDown() override {
        DataManager::getInstance()->clearCards();
        DataManager::getInstance()->clearItems();
    }

    static std::string s_dir;
};

std::string ArenaAwardLineTest::s_dir;

TEST_F(ArenaAwardLineTest, TheItemLineWinsOverTheCardLineAndUnheldOnesShowNothing) {
    const struct {
        int card, cardType, cardSize, item, itemSize;
        const char* line;
    } cases[] = {
        {0, 0, 0, 0, 0, ""},                     // money only
        {7, 0, 1, 0, 0, "Knight: Arthur*1"},     // a knight
        {8, 2, 2, 0, 0, "Equipment: Sword*2"},   // any other card type is equipment
        {7, 0, 1, 25, 3, "Item: Gold Block*3"},  // the item replaces the card
        {99, 0, 1, 0, 0, ""},                    // a card the player does not hold
        {8, 0, 1, 0, 0, ""},                     // equipment looked for among the knights
        {7, 0, 1, 98, 1, "Knight: Arthur*1"},    // an unheld item keeps the card line
    };
    for (const auto& c : cases) {
        ArenaAwardInfo award;
        award.money = 1500;
        award.card_id = c.card;
        award.card_type = c.cardType;
        award.card_size = c.cardSize;
        award.item_id = c.item;
        award.item_size = c.itemSize;
        EXPECT_EQ(ArenaAwardDialog::awardLine(award), c.line) << c.card << "/" << c.item;
    }
}

}  // namespace
