#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CCDirector.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "PresentationHelpers.h"
#include "QorvLanguage.h"
#include "brel.pb.h"

#include <google/protobuf/text_format.h>
#include "cocoa/CCAutoreleasePool.h"
#include "out_base.pb.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"
#include "tools/CCLabelAtlasExt.h"

using namespace engine;

namespace {

// The demo bundle's tables and words, and a player who owns item 9001 (a Healing Potion), knight
// 7001 (Arthur) and the equipment 8001 and 8002 (Iron and Steel Swords).
class PresentationHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCPoolManager::sharedPoolManager()->push();
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
        ConfigDataManager* config = ConfigDataManager::getInstance();
        if (!config->isLoaded()) {
            for (const std::string& file : ConfigDataManager::getConfigFileList()) config->loadConfigFile(file);
            config->finishLoading();
        }
        DataManager* data = DataManager::getInstance();
        out_base::Item item;
        item.set_id(9001);
        item.set_item_info_id(5001);
        item.set_stack_size(3);
        data->addItem(item);
        out_base::Knight knight;
        knight.set_id(7001);
        knight.set_knight_info_id(1001);
        data->addKnight(knight, 0);
        for (unsigned id : {8001u, 8002u}) {
            out_base::Equipment equipment;
            equipment.set_id(id);
            equipment.set_equipment_info_id(id - 8001 + 4001);
            data->addEquipment(equipment, 0);
        }
    }
    void TearDown() override {
        DataManager::destroyInstance();
        if (director) {
            director->end();
            director->mainLoop();
        }
        CCPoolManager::sharedPoolManager()->pop();
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
};

TEST_F(PresentationHelpersTest, EdgePointsLieOnTheirEdgeAndAgreeWithinASecond) {
    for (int edge = 1; edge <= 4; ++edge) {
        const CCPoint p = randomEdgePoint(edge);
        switch (edge) {
            case 1:
                EXPECT_FLOAT_EQ(p.x, -20);
                break;
            case 2:
                EXPECT_FLOAT_EQ(p.x, 640);
                break;
            case 3:
                EXPECT_FLOAT_EQ(p.y, 960);
                break;
            case 4:
                EXPECT_FLOAT_EQ(p.y, -20);
                break;
        }
        EXPECT_TRUE(edge <= 2 ? p.y >= 0 && p.y < 960 : p.x >= 0 && p.x < 640) << edge;
    }
    const int edge = randomEdge();
    EXPECT_GE(edge, 1);
    EXPECT_LE(edge, 4);
    // Both calls reseed with the time in seconds; a second boundary between them is retried once.
    CCPoint first = randomEdgePoint(3), second = randomEdgePoint(3);
    if (first.x != second.x) {
        first = randomEdgePoint(3);
        second = randomEdgePoint(3);
    }
    EXPECT_FLOAT_EQ(first.x, second.x);
}

// The pick is one of the knights 128-359: the icon of its row, or empty when the table lacks it.
TEST_F(PresentationHelpersTest, KnightIconIsThatOfAPickedRowOrEmptyForAMissingOne) {
    std::set<std::string> icons = {""};
    for (unsigned id = 128; id <= 359; ++id)
        if (const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(id)) icons.insert(hero->icon_path);
    ASSERT_GT(icons.size(), 1u) << "the demo heroes lie in the range";
    EXPECT_EQ(icons.count(randomKnightIconPath()), 1u);
}

TEST_F(PresentationHelpersTest, DamageNumberIsNegativeAndCentred) {
    CCLabelAtlasExt* label = createDamageNumberLabel(1234);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(std::string(label->getString()), "-1234");
    EXPECT_FLOAT_EQ(label->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(label->getAnchorPoint().y, 0.5f);
}

TEST_F(PresentationHelpersTest, SeptBossStateAndInfoTexts) {
    EXPECT_EQ(septBossStateText(0), "The clan boss sleeps");
    EXPECT_EQ(septBossStateText(1), "The clan boss is awake");
    EXPECT_EQ(septBossStateText(2), "The clan boss has fallen");
    EXPECT_EQ(septBossStateText(-1), "The clan boss has fallen");
    EXPECT_EQ(septBossInfoText(12), "Clear the cool-down for 12 gold?");
}

template <class Reply>
Reply parsed(const std::string& text) {
    Reply reply;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString("ret: 0 " + text, &reply)) << text;
    return reply;
}

TEST_F(PresentationHelpersTest, SeptBossLastAward) {
    const struct {
        const char* reply;
        const char* expected;
    } cases[] = {
        {"rank: 3 rank_money: 500", "Rank 3, award:  Money 500."},
        {"rank: 1 rank_item_id: 9001 rank_item_size: 2", "Rank 1, award:  Healing Potion*2."},
        {"rank: 1 rank_item_id: 9999 rank_item_size: 2", "Rank 1, award: ."},
        {"rank: 1 rank_money: 0", "Rank 1, award: ."},
        {"rank: 2 is_killer: 1 rank_money: 10 kill_money: 50 kill_item_id: 9001 kill_item_size: 1",
         "Rank 2, award:  Money 10. Killing blow:  Money 50 Healing Potion*1."},
        {"rank: 2 is_killer: 0 kill_money: 50", "Rank 2, award: ."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(septBossLastAwardText(parsed<brel::S2C_GetSeptBossBattleLastAward>(c.reply)), c.expected) << c.reply;
}

TEST_F(PresentationHelpersTest, SeptBossOpenCost) {
    const struct {
        const char* reply;
        const char* expected;
    } cases[] = {
        {"tech_id: 1", ""},
        {"tech_id: 1 open_item_id: 9999 open_item_size: 1", "Opening costs #1# money and  ."},
        {"tech_id: 1 open_money: 300 open_item_id: 9001 open_item_size: 2",
         "Opening costs 300 money and Healing Potion*2."},
        {"tech_id: 1 open_money: 0", "Opening costs #1# money and #2#."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(septBossOpenCostText(parsed<brel::S2C_OpenSeptBossBattle>(c.reply)), c.expected) << c.reply;
}

TEST_F(PresentationHelpersTest, WorldBossLastAward) {
    const struct {
        const char* reply;
        const char* expected;
    } cases[] = {
        {"rank: 4 rank_money: 100 rank_soul: 5 rank_gold: 2", "World boss rank 4, award:  Money *100 Soul*5  Gold *2."},
        {"rank: 4 rank_knights { id: 7001 size: 1 } rank_knights { id: 7777 size: 1 } rank_items { id: 9001 size: 3 }",
         "World boss rank 4, award:  Arthur*1 Healing Potion*3."},
        {"rank: 1 is_killer: 1 kill_equipments { id: 8001 size: 1 } kill_equipments { id: 8002 size: 2 }",
         "World boss rank 1, award: . Killing blow:  Iron Sword*1 Steel Sword*2."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(worldBossLastAwardText(parsed<brel::S2C_GetWorldBossBattleLastAward>(c.reply)), c.expected)
            << c.reply;
}

}  // namespace
