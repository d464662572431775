#include "ConfigDataManager.h"

#include "TableBundle.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Reader = int (ConfigDataManager::*)(const std::string&);

struct TableCase {
    const char* file;
    Reader reader;
    std::vector<TableRow> rows;
    std::function<void(const ConfigDataManager&)> check;
};

const TableCase kTables[] = {
    {"zconfig/role_info.xml",
     &ConfigDataManager::loadRoleCfgs,
     {{{"id", "3"},
       {"level", "3"},
       {"max_exp", "900"},
       {"max_energy", "40"},
       {"attack", "12"},
       {"max_play_times", "5"}}},
     [](const ConfigDataManager& m) {
         ASSERT_NE(nullptr, m.getRoleCfg(3));
         EXPECT_EQ(900, m.getRoleCfg(3)->max_exp);
         EXPECT_EQ(40, m.getRoleCfg(3)->max_energy);
         EXPECT_EQ(12, m.getRoleCfg(3)->attack);
         EXPECT_EQ(5, m.getRoleCfg(3)->max_play_times);
         EXPECT_EQ(nullptr, m.getRoleCfg(4));  // a level beyond the last row
     }},
    {"zconfig/knight_info.xml",
     &ConfigDataManager::loadHeroCfgs,
     {{{"id", "11"},
       {"name", "Guan"},
       {"star", "5"},
       {"icon", "1001"},
       {"pic", "p1"},
       {"other1", "o1"},
       {"coefficient", "2.5"},
       {"reincarnate_knight_size", "2"},
       {"max_reincarnate_count", "3"},
       {"reincarnate_code", "77"},
       {"stren_skill_3", "303"},
       {"init_max_defend", "8"}},
      {{"id", "12"}}},
     [](const ConfigDataManager& m) {
         const HeroCfg* hero = m.getHeroCfg(11);
         ASSERT_NE(nullptr, hero);
         EXPECT_EQ(kCardTypeKnight, hero->card_type);
         EXPECT_EQ("Guan", hero->name);
         EXPECT_EQ(1001, hero->icon);
         EXPECT_EQ("mainresource/icon/knight/1001.png.mine", hero->icon_path);
         EXPECT_EQ("mainresource/pic/knight/p1.png.mine", hero->pic_path);
         EXPECT_EQ("mainresource/other1/knight/o1.png.mine", hero->other1_path);
         EXPECT_FLOAT_EQ(2.5f, hero->coefficient);
         EXPECT_EQ(2, hero->advance_card_size);
         EXPECT_EQ(3, hero->max_advance_count);
         EXPECT_EQ(77, hero->advance_code);
         EXPECT_EQ(303, hero->stren_skill_3);
         EXPECT_EQ(8, hero->init_max_defend);
         ASSERT_NE(nullptr, m.getHeroCfg(12));
         EXPECT_EQ(0, m.getHeroCfg(12)->icon);
         EXPECT_EQ("mainresource/icon/knight/.png.mine", m.getHeroCfg(12)->icon_path);
     }},
    {"zconfig/equipment_info.xml",
     &ConfigDataManager::loadEquipmentCfgs,
     {{{"id", "21"},
       {"type", "3"},
       {"icon", "9"},
       {"max_reincarnate_count", "4"},
       {"compound_equipment_size", "6"},
       {"compound_code", "5"},
       {"value_type", "2"},
       {"value_growth", "7"}}},
     [](const ConfigDataManager& m) {
         const EquipmentCfg* equip = m.getEquipmentCfg(21);
         ASSERT_NE(nullptr, equip);
         EXPECT_EQ(3, equip->card_type);
         EXPECT_EQ("mainresource/icon/equip/9.png.mine", equip->icon_path);
         EXPECT_EQ(0, equip->max_advance_count);
         EXPECT_EQ(6, equip->advance_card_size);
         EXPECT_EQ(5, equip->advance_code);
         EXPECT_EQ(2, equip->value_type);
         EXPECT_EQ(7, equip->value_growth);
     }},
    {"zconfig/association_info.xml",
     &ConfigDataManager::loadAssociationCfgs,
     {{{"id", "31"},
       {"name", "Brothers"},
       {"info_value_1", "0"},
       {"info_value_2", "7"},
       {"info_value_4", "-3"},
       {"type_2", "4"}}},
     [](const ConfigDataManager& m) {
         const AssociationCfg* association = m.getAssociationCfg(31);
         ASSERT_NE(nullptr, association);
         EXPECT_EQ((std::vector<int>{7, -3}), association->info_values);
         EXPECT_EQ(4, association->type_2);
     }},
    {"zconfig/skill_info.xml",
     &ConfigDataManager::loadSkillCfgs,
     {{{"id", "41"}, {"star", "4"}, {"other1", "x"}, {"icon", ""}, {"type", "15"}, {"level", "2"}, {"value_2", "60"}}},
     [](const ConfigDataManager& m) {
         const SkillCfg* skill = m.getSkillCfg(41);
         ASSERT_NE(nullptr, skill);
         EXPECT_EQ(kCardTypeSkill, skill->card_type);
         EXPECT_EQ(0, skill->star);
         EXPECT_EQ("", skill->other1_path);
         EXPECT_EQ("mainresource/icon/skill/.png.mine", skill->icon_path);
         EXPECT_EQ(15, skill->type);
         EXPECT_EQ(2, skill->level);
         EXPECT_EQ(60, skill->value_2);
     }},
    {"zconfig/equip_buff_info.xml",
     &ConfigDataManager::loadEquipBuffCfgs,
     {{{"id", "51"}, {"type", "9"}, {"target_size", "3"}}},
     [](const ConfigDataManager& m) {
         const EquipBuffCfg* buff = m.getEquipBuffCfg(51);
         ASSERT_NE(nullptr, buff);
         EXPECT_EQ(kCardTypeEquipBuff, buff->card_type);
         EXPECT_EQ(0, buff->type);
         EXPECT_EQ(3, buff->target_size);
     }},
    {"zconfig/sale_item_info.xml",
     &ConfigDataManager::loadSaleItemCfgs,
     {{{"id", "61"},
       {"type", "8"},
       {"is_stack", "1"},
       {"is_use", "1"},
       {"is_purchase", "0"},
       {"max_stack_size", "9"},
       {"tag", "2"},
       {"is_show", "1"},
       {"is_sept_show", "-1"},
       {"icon", "s"}}},
     [](const ConfigDataManager& m) {
         const SaleItemCfg* sale = m.getSaleItemCfg(61);
         ASSERT_NE(nullptr, sale);
         EXPECT_EQ(2, sale->item_kind);
         EXPECT_FALSE(sale->is_stack);
         EXPECT_FALSE(sale->is_use);
         EXPECT_TRUE(sale->is_purchase);
         EXPECT_EQ(0, sale->max_stack_size);
         EXPECT_EQ(-1, sale->type);
         EXPECT_EQ(8, sale->sale_type);
         EXPECT_EQ(2, sale->tag);
         EXPECT_TRUE(sale->is_show);
         EXPECT_FALSE(sale->is_sept_show);
         EXPECT_EQ("mainresource/icon/item/s.png.mine", sale->icon_path);
         EXPECT_EQ(nullptr, m.getGameItemCfg(61));
     }},
    {"zconfig/item_info.xml",
     &ConfigDataManager::loadGameItemCfgs,
     {{{"id", "71"}, {"card", "c7"}, {"is_stack", "1"}, {"type", "4"}, {"price_type", "2"}},
      {{"id", "72"}, {"star", "3"}}},
     [](const ConfigDataManager& m) {
         const GameItemCfg* item = m.getGameItemCfg(71);
         ASSERT_NE(nullptr, item);
         EXPECT_EQ(1, item->item_kind);
         EXPECT_EQ(0, item->star);  // the missing attribute replaces the initial 1
         EXPECT_EQ(0, item->max_stack_size);
         EXPECT_TRUE(item->is_stack);
         EXPECT_EQ(4, item->type);
         EXPECT_EQ(2, item->price_type);
         EXPECT_EQ("mainresource/pic/item/c7.png.mine", item->card_path);
         EXPECT_EQ(3, m.getGameItemCfg(72)->star);
         EXPECT_EQ(nullptr, m.getSaleItemCfg(71));
     }},
    {"zconfig/addnum_info.xml",
     &ConfigDataManager::loadAddKnightNumCfgs,
     {{{"id", "2"}, {"add_knight_size", "1"}, {"needed_role_level", "20"}}, {{"id", "1"}, {"needed_friend_size", "5"}}},
     [](const ConfigDataManager& m) {
         ASSERT_EQ(2u, m.getAddKnightNumCfgs().size());
         EXPECT_EQ(5, m.getAddKnightNumCfgs().begin()->second->needed_friend_size);
         EXPECT_EQ(20, m.getAddKnightNumCfgs().rbegin()->second->needed_role_level);
     }},
    {"zconfig/exchange_info.xml",
     &ConfigDataManager::loadExchangeCardCfgs,
     {{{"id", "81"}, {"fragment_id", "5001"}, {"box_id", "9"}}},
     [](const ConfigDataManager& m) {
         ASSERT_NE(nullptr, m.getExchangeCardCfg(81));
         EXPECT_EQ(5001, m.getExchangeCardCfg(81)->fragment_id);
         EXPECT_EQ(9, m.getExchangeCardCfg(81)->box_id);
     }},
    {"zconfig/recharge_info.xml",
     &ConfigDataManager::loadRechargeCfgs,
     {{{"id", "92"}, {"app_id", "1"}, {"product_id", "gold.small"}},
      {{"id", "91"}, {"app_id", "2"}, {"amount", "30"}},
      {{"id", "93"}, {"app_id", "2"}, {"product_id", "gold.big"}}},
     [](const ConfigDataManager& m) {
         engine::CCArray* offers = m.getRechargeCfgsByAppId(2);
         ASSERT_EQ(2u, offers->count());
         EXPECT_EQ(91, static_cast<RechargeCfg*>(offers->objectAtIndex(0))->id);  // file order
         EXPECT_EQ(30, static_cast<RechargeCfg*>(offers->objectAtIndex(0))->amount);
         EXPECT_EQ("gold.big", static_cast<RechargeCfg*>(offers->objectAtIndex(1))->product_id);
         EXPECT_EQ(0u, m.getRechargeCfgsByAppId(3)->count());
     }},
    {"zconfig/task_info.xml",
     &ConfigDataManager::loadTaskCfgs,
     {{{"id", "101"}, {"map_name", "m3"}, {"award_type_2", "6"}, {"award_val_2", "250"}, {"special_award_val", "4"}}},
     [](const ConfigDataManager& m) {
         const TaskCfg* task = m.getTaskCfg(101);
         ASSERT_NE(nullptr, task);
         EXPECT_EQ("mainresource/mapname/m3.png.mine", task->mapname_path);
         EXPECT_EQ("mainresource/map/m3.png.mine", task->map_path);
         EXPECT_EQ(6, task->award_type_2);
         EXPECT_EQ(250, task->award_val_2);
         EXPECT_EQ(0, task->award_type_3);
         EXPECT_EQ(4, task->special_award_val);
     }},
    {"zconfig/map_info.xml",
     &ConfigDataManager::loadMapCfgs,
     {{{"id", "111"}, {"icon", "7"}, {"mapname", "n7"}, {"front_map_id", "110"}}},
     [](const ConfigDataManager& m) {
         const MapCfg* map = m.getMapCfg(111);
         ASSERT_NE(nullptr, map);
         EXPECT_EQ("mainresource/bg/7.jpg.mine", map->bg_path);
         EXPECT_EQ("mainresource/icon/task/7.png.mine", map->icon_path);
         EXPECT_EQ("mainresource/mapname/n7.png.mine", map->mapname_path);
         EXPECT_EQ(110, map->front_map_id);
     }},
    {"zconfig/chapter_info.xml",
     &ConfigDataManager::loadChapterCfgs,
     {{{"id", "121"}, {"chapter", "2"}, {"map_id", "111"}, {"desc", "Hills"}}},
     [](const ConfigDataManager& m) {
         ASSERT_NE(nullptr, m.getChapterCfg(121));
         EXPECT_EQ(111, m.getChapterCfg(121)->map_id);
         EXPECT_EQ("Hills", m.getChapterCfg(121)->desc);
     }},
    {"zconfig/award_info.xml",
     &ConfigDataManager::loadAwardCfgs,
     {{{"id", "131"}, {"process_value", "10"}, {"is_loop", "1"}, {"is_delete", "0"}, {"pic", "a1"}, {"comment2", "z"}}},
     [](const ConfigDataManager& m) {
         const AwardCfg* award = m.getAwardCfg(131);
         ASSERT_NE(nullptr, award);
         EXPECT_EQ(10, award->process_value);
         EXPECT_TRUE(award->is_loop);
         EXPECT_FALSE(award->is_delete);
         EXPECT_EQ("mainresource/icon/item/a1.png.mine", award->pic_path);
         EXPECT_EQ("z", award->comment2);
     }},
    {"zconfig/group_info.xml",
     &ConfigDataManager::loadCardGroupCfgs,
     {{{"id", "141"}, {"value1", "0"}, {"value2", "15"}, {"value3", "-4"}, {"value16", "99"}}},
     [](const ConfigDataManager& m) {
         ASSERT_NE(nullptr, m.getCardGroupCfg(141));
         EXPECT_EQ((std::vector<unsigned>{15}), m.getCardGroupCfg(141)->values);
     }},
    {"zconfig/treasure_box_info.xml",
     &ConfigDataManager::loadTreasureBoxCfgs,
     {{{"id", "151"}, {"type", "2"}, {"value", "44"}}, {{"id", "151"}, {"type", "3"}}},
     [](const ConfigDataManager& m) {
         ASSERT_NE(nullptr, m.getTreasureBoxCfg(151));
         EXPECT_EQ(3, m.getTreasureBoxCfg(151)->type);  // the later row of an id is the one found
         EXPECT_EQ(0, m.getTreasureBoxCfg(151)->value);
     }},
};

TEST(ConfigDataManagerTest, EveryCoreTableAnswersItsRows) {
    ConfigDataManager manager;
    for (const TableCase& table : kTables) {
        SCOPED_TRACE(table.file);
        EXPECT_EQ(1, (manager.*table.reader)(TableBundle::writeTable(table.file, table.rows)));
        table.check(manager);
    }
}

TEST(ConfigDataManagerTest, DictionaryLookupsBeforeLoadingFindNothing) {
    ConfigDataManager manager;
    EXPECT_EQ(nullptr, manager.getSaleItemCfg(61));
    EXPECT_EQ(nullptr, manager.getGameItemCfg(71));
    EXPECT_EQ(nullptr, manager.getExchangeCardCfg(81));
    EXPECT_EQ(0u, manager.getRechargeCfgsByAppId(1)->count());
    EXPECT_EQ(nullptr, manager.getHeroCfg(11));
    EXPECT_EQ(0, manager.loadHeroCfgs(""));
}

// A second load whose files are gone: some tables empty themselves, others keep what they had.
TEST(ConfigDataManagerTest, ReloadWithMissingFilesFollowsEachTablesRule) {
    ConfigDataManager manager;
    for (const TableCase& table : kTables) (manager.*table.reader)(TableBundle::writeTable(table.file, table.rows));
    const std::string missing = TableBundle::path() + "/zconfig/not_there.xml";
    for (const TableCase& table : kTables) EXPECT_EQ(0, (manager.*table.reader)(missing)) << table.file;

    EXPECT_NE(nullptr, manager.getRoleCfg(3));
    EXPECT_NE(nullptr, manager.getHeroCfg(11));
    EXPECT_NE(nullptr, manager.getEquipmentCfg(21));
    EXPECT_NE(nullptr, manager.getAssociationCfg(31));
    EXPECT_NE(nullptr, manager.getSkillCfg(41));
    EXPECT_NE(nullptr, manager.getEquipBuffCfg(51));
    EXPECT_EQ(2u, manager.getAddKnightNumCfgs().size());
    EXPECT_NE(nullptr, manager.getExchangeCardCfg(81));

    EXPECT_EQ(nullptr, manager.getSaleItemCfg(61));
    EXPECT_EQ(nullptr, manager.getGameItemCfg(71));
    EXPECT_EQ(0u, manager.getRechargeCfgsByAppId(2)->count());
    EXPECT_EQ(nullptr, manager.getTaskCfg(101));
    EXPECT_EQ(nullptr, manager.getMapCfg(111));
    EXPECT_EQ(nullptr, manager.getChapterCfg(121));
    EXPECT_EQ(nullptr, manager.getAwardCfg(131));
    EXPECT_EQ(nullptr, manager.getCardGroupCfg(141));
    EXPECT_EQ(nullptr, manager.getTreasureBoxCfg(151));
}

TEST(ConfigDataManagerTest, ReloadReplacesRowsOfTheSameIdAndKeepsTheOthers) {
    ConfigDataManager manager;
    manager.loadHeroCfgs(
        TableBundle::writeTable("zconfig/heroes_a.xml", {{{"id", "1"}, {"name", "old"}}, {{"id", "2"}}}));
    manager.loadHeroCfgs(TableBundle::writeTable("zconfig/heroes_b.xml", {{{"id", "1"}, {"name", "new"}}}));
    EXPECT_EQ("new", manager.getHeroCfg(1)->name);
    EXPECT_NE(nullptr, manager.getHeroCfg(2));

    manager.loadExchangeCardCfgs(TableBundle::writeTable("zconfig/ex_a.xml", {{{"id", "1"}}, {{"id", "2"}}}));
    manager.loadExchangeCardCfgs(TableBundle::writeTable("zconfig/ex_b.xml", {{{"id", "3"}}}));
    EXPECT_EQ(nullptr, manager.getExchangeCardCfg(1));  // a read file replaces the whole exchange table
    EXPECT_NE(nullptr, manager.getExchangeCardCfg(3));
}

TEST(ConfigDataManagerTest, LoadsListedFilesByNameOnly) {
    ConfigDataManager manager;
    TableBundle::writeTable("zconfig/chapter_info.xml", {{{"id", "5"}, {"name", "First"}}});
    EXPECT_EQ(1, manager.loadConfigFile("zconfig/chapter_info.xml"));
    ASSERT_NE(nullptr, manager.getChapterCfg(5));
    EXPECT_EQ("First", manager.getChapterCfg(5)->name);

    int result = -1;
    const std::string out = capturedOutput([&] { result = manager.loadConfigFile("zconfig/other_info.xml"); });
    EXPECT_EQ(0, result);
    EXPECT_NE(std::string::npos, out.find("error xml file can't parse"));

    const std::vector<std::string> files = ConfigDataManager::getConfigFileList();
    ASSERT_EQ(19u, files.size());
    EXPECT_EQ("zconfig/blackwords.txt", files.front());
    EXPECT_EQ("zconfig/role_info.xml", files[1]);
    EXPECT_EQ("zconfig/exchange_info.xml", files[10]);
    EXPECT_EQ("zconfig/drop_info.xml", files.back());
}

}  // namespace
