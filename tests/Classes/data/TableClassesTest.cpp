#include "TableClassFixtures.h"

#include "BossMessageConfig.h"
#include "CoreTableRecords.h"
#include "DungeonChapterConfigTable.h"
#include "DungeonMapConfigTable.h"
#include "DungeonTaskConfigTable.h"
#include "GodSkillUpLevelTable.h"
#include "MonsterConfigTable.h"
#include "SeptBattleMessageConfig.h"
#include "SeptBossConfig.h"
#include "SeptChapterConfig.h"
#include "SeptConfig.h"
#include "SeptEventConfig.h"
#include "SeptTaskConfig.h"
#include "SeptTechnologyConfig.h"
#include "SeptWarBuffConfig.h"
#include "SeptWarPointConfig.h"
#include "StrengthenSkillConfig.h"
#include "TalentSkillConfig.h"
#include "TableBundle.h"
#include "WorldBossConfig.h"

#include <functional>

namespace {

template <typename Row>
std::vector<unsigned> idsOf(const std::vector<Row*>& rows) {
    std::vector<unsigned> ids;
    for (const Row* row : rows) ids.push_back(static_cast<unsigned>(row->id));
    return ids;
}

struct TableCheck {
    const char* table;
    std::function<void()> check;
};

const TableCheck kChecks[] = {
    {"TalentSkillConfig",
     [] {
         const auto rows = TalentSkillConfig::getInstance()->getTalentSkillCfgsByTypeAndValue(1, 2);
         EXPECT_EQ((std::vector<unsigned>{3, 9}), idsOf(rows));  // ascending id, not file order
         EXPECT_EQ(4, rows.front()->skill_level);
         EXPECT_TRUE(TalentSkillConfig::getInstance()->getTalentSkillCfgsByTypeAndValue(2, 2).empty());
     }},
    {"StrengthenSkillConfig",
     [] {
         const StrenSkillCfg* skill = StrengthenSkillConfig::getInstance()->getStrenSkillCfg(303);
         ASSERT_NE(nullptr, skill);
         EXPECT_EQ("Fury", skill->name);
         EXPECT_EQ(15, skill->value_1);
         EXPECT_EQ(nullptr, StrengthenSkillConfig::getInstance()->getStrenSkillCfg(304));
     }},
    {"GodSkillUpLevelTable",
     [] {
         const GodSkillUpLevelTable* table = GodSkillUpLevelTable::getInstance();
         EXPECT_EQ(40, table->getNeed(1, 2));
         EXPECT_EQ(0, table->getNeed(1, 3));
         EXPECT_EQ(0, table->getNeed(2, 2));
         EXPECT_EQ(7, table->getNeed(2, 1));
         SkillCfg skill;
         const int types[][2] = {{15, 2}, {7, 1}, {0, 0}, {-4, -4}};
         for (const auto& t : types) {
             skill.type = t[0];
             EXPECT_EQ(t[1], GodSkillUpLevelTable::getLookupType(&skill)) << t[0];
         }
         EXPECT_EQ(0, GodSkillUpLevelTable::getLookupType(nullptr));
     }},
    {"DungeonChapterConfigTable",
     [] {
         const auto* chapters = qorv::DungeonChapterConfigTable::getInstance();
         ASSERT_NE(nullptr, chapters->getDungeonChapterCfgByMapId(0));
         EXPECT_EQ(11u, chapters->getDungeonChapterCfgByMapId(0)->id);
         EXPECT_EQ("Gate", chapters->getDungeonChapterCfg(11)->name);
         EXPECT_EQ(12u, chapters->getDungeonChapterCfgByFrontChapterId(11)->id);
         EXPECT_EQ(nullptr, chapters->getDungeonChapterCfgByMapId(9));
         EXPECT_EQ(nullptr, chapters->getDungeonChapterCfg(21));
     }},
    {"DungeonMapConfigTable",
     [] {
         const auto* maps = qorv::DungeonMapConfigTable::getInstance();
         ASSERT_EQ(2u, maps->getDungeonMapCfgs().size());
         EXPECT_EQ(1u, maps->getDungeonMapCfgs().begin()->first);
         EXPECT_EQ("mainresource/icon/task/m2.png.mine", maps->getDungeonMapCfg(2)->icon_path);
         EXPECT_EQ("mainresource/bg/m2.jpg.mine", maps->getDungeonMapCfg(2)->bg_path);
         EXPECT_EQ("mainresource/bg/.jpg.mine", maps->getDungeonMapCfg(1)->bg_path);
         EXPECT_EQ(15, maps->getDungeonMapCfg(2)->open_level);
     }},
    {"DungeonTaskConfigTable",
     [] {
         const auto* tasks = qorv::DungeonTaskConfigTable::getInstance();
         EXPECT_EQ((std::vector<unsigned>{101, 102}), idsOf(tasks->getDungeonTaskCfgsByChapterId(11)));
         EXPECT_TRUE(tasks->getDungeonTaskCfgsByChapterId(13).empty());
         EXPECT_EQ("mainresource/bg/cavejpg.mine", tasks->getDungeonTaskCfg(102)->scene_path);
         EXPECT_EQ("mainresource/bg/hall.jpg.mine", tasks->getDungeonTaskCfg(101)->scene_path);
         EXPECT_EQ("alt", tasks->getDungeonTaskCfg(103)->desc1);
         EXPECT_EQ(9, tasks->getDungeonTaskCfg(103)->award_val_3);
         EXPECT_EQ(nullptr, tasks->getDungeonTaskCfg(901));
     }},
    {"EliteDungeon tables",
     [] {
         EXPECT_EQ(21u, EliteDungeonChapterConfigTable::getInstance()->getDungeonChapterCfgByMapId(5)->id);
         EXPECT_EQ(nullptr, EliteDungeonChapterConfigTable::getInstance()->getDungeonChapterCfg(11));
         EXPECT_EQ("mainresource/icon/task/e5.png.mine",
                   EliteDungeonMapConfigTable::getInstance()->getDungeonMapCfg(5)->icon_path);
         ASSERT_NE(nullptr, EliteDungeonTaskConfigTable::getInstance()->getDungeonTaskCfg(901));
         EXPECT_EQ((std::vector<unsigned>{901}),
                   idsOf(EliteDungeonTaskConfigTable::getInstance()->getDungeonTaskCfgsByChapterId(21)));
     }},
    {"MonsterConfigTable",
     [] {
         const qorv::MonsterCfg* monster = qorv::MonsterConfigTable::getInstance()->getMonsterCfg(77);
         ASSERT_NE(nullptr, monster);
         EXPECT_EQ("Ogre", monster->name);
         EXPECT_EQ(30, monster->monster_level);
         EXPECT_EQ((std::vector<unsigned>{15, 16, 17}), monster->knight_info_ids);
         EXPECT_TRUE(qorv::MonsterConfigTable::getInstance()->getMonsterCfg(78)->knight_info_ids.empty());
     }},
    {"SeptConfig",
     [] {
         const SeptConfig* sept = SeptConfig::getInstance();
         EXPECT_EQ(500, sept->getCreateSeptGold());
         EXPECT_EQ(10, sept->getMaxSeptLevel());
         EXPECT_EQ(35, sept->getContributePercent());
         EXPECT_EQ("#1# gave #2#", sept->getSeptText(0));
         EXPECT_EQ("new", sept->getSeptText(3));
         EXPECT_EQ("", sept->getSeptText(5));
         EXPECT_EQ(643, sept->getPositionRights(4));
         EXPECT_EQ(0, sept->getPositionRights(2));
         ASSERT_NE(nullptr, sept->getSeptLevelCfg(2));
         EXPECT_EQ(900, sept->getSeptLevelCfg(2)->upcontribute);
         EXPECT_EQ(25, sept->getSeptLevelCfg(2)->members);
         EXPECT_EQ("lv2", sept->getSeptLevelCfg(2)->icon);
         EXPECT_EQ(7, sept->getSeptLevelCfg(2)->battle_contribute);
         EXPECT_EQ(nullptr, sept->getSeptLevelCfg(3));
     }},
    {"SeptChapterConfig",
     [] {
         ASSERT_NE(nullptr, SeptChapterConfig::getInstance()->getSeptChapterCfg(7));
         EXPECT_EQ(3, SeptChapterConfig::getInstance()->getSeptChapterCfg(7)->clear_lv);
         EXPECT_EQ(1u, SeptChapterConfig::getInstance()->getSeptChapterCfgs().size());
     }},
    {"SeptTaskConfig",
     [] {
         const SeptTaskConfig* tasks = SeptTaskConfig::getInstance();
         EXPECT_EQ(15u, tasks->getChapterBossKnightId(7));  // task 702 (the smaller id of type 2), monster 77
         EXPECT_EQ(0u, tasks->getChapterBossKnightId(8));   // its monster is missing
         EXPECT_EQ(0u, tasks->getChapterBossKnightId(9));   // its monster has no knights
         EXPECT_EQ(0u, tasks->getChapterBossKnightId(6));
         EXPECT_EQ(702, tasks->getSeptTaskCfgByFrontTask(701)->id);
         EXPECT_EQ(nullptr, tasks->getSeptTaskCfgByFrontTask(703));
         EXPECT_EQ((std::vector<unsigned>{701, 702, 703}), idsOf(tasks->getSeptTaskCfgsByChapterId(7)));
     }},
    {"SeptEventConfig",
     [] {
         ASSERT_NE(nullptr, SeptEventConfig::getInstance()->getSeptEventCfg(4));
         EXPECT_EQ("#1# joined", SeptEventConfig::getInstance()->getSeptEventCfg(4)->words);
     }},
    {"SeptBossConfig",
     [] {
         const SeptBossCfg* boss = SeptBossConfig::getInstance()->getSeptBossCfg(1);
         ASSERT_NE(nullptr, boss);
         EXPECT_EQ(77, boss->monster_id);
         EXPECT_EQ(5, boss->award_size_0_2);
         EXPECT_EQ(6, boss->award_value_5_2);
         EXPECT_EQ(20, boss->cd_gold);
         EXPECT_EQ(600, boss->cd_time);
         EXPECT_EQ("Dragon", boss->boss_name);
         EXPECT_EQ("hit", boss->fight_desc);
     }},
    {"SeptTechnologyConfig",
     [] {
         const SeptTechnologyConfig* tech = SeptTechnologyConfig::getInstance();
         ASSERT_NE(nullptr, tech->getSeptTechnologyCfgByLevel(3, 2));
         EXPECT_EQ("first", tech->getSeptTechnologyCfgByLevel(3, 2)->desc);
         EXPECT_EQ(nullptr, tech->getSeptTechnologyCfgByLevel(3, 3));
         EXPECT_EQ("Walls", tech->getSeptTechnologyCfg(6)->tech_name);
     }},
    {"Boss message tables",
     [] {
         const SeptBossMessageCfg* message = SeptBossMessageConfig::getInstance()->getSeptBossMessageCfg(-2);
         ASSERT_NE(nullptr, message);
         EXPECT_EQ(4294967294u, message->id);
         EXPECT_EQ(nullptr, SeptBossMessageConfig::getInstance()->getSeptBossMessageCfg(2));
         EXPECT_EQ("world", WorldBossMessageConfig::getInstance()->getWorldBossMessageCfg(5)->words);
         EXPECT_EQ(nullptr, WorldBossMessageConfig::getInstance()->getWorldBossMessageCfg(1));
     }},
    {"WorldBossConfig",
     [] {
         const WorldBossCfg* boss = WorldBossConfig::getInstance()->getWorldBossCfg(2);
         ASSERT_NE(nullptr, boss);
         EXPECT_EQ(500000, boss->blood);
         EXPECT_EQ(3, boss->award_size_0_1);
         EXPECT_EQ(15, boss->cd_buff_gold);
     }},
    {"Clan-war tables",
     [] {
         EXPECT_EQ(10, SeptWarBuffConfig::getInstance()->getSeptWarBuffCfg(3)->value);  // the upper row of id 3
         EXPECT_EQ(50, SeptWarBuffConfig::getInstance()->getSeptWarBuffCfg(4)->cost_gold);
         EXPECT_EQ(nullptr, SeptWarBuffConfig::getInstance()->getSeptWarBuffCfg(5));
         EXPECT_EQ("Fort", SeptWarPointConfig::getInstance()->getSeptWarPointCfg(2)->base_name);
         EXPECT_EQ(60, SeptWarPointConfig::getInstance()->getSeptWarPointCfg(2)->cd_time);
         EXPECT_EQ("three s", SeptBattleMessageConfig::getInstance()->getSeptBattleMessageCfg(1)->words);
     }},
};

TEST_F(TableClassesTest, EachTableAnswersItsKnownRows) {
    for (const TableCheck& check : kChecks) {
        SCOPED_TRACE(check.table);
        check.check();
    }
}

// The logging readers, given a file they cannot read, name their own file.
TEST_F(TableClassesTest, LoggingReadersNameTheirOwnFileWhenItIsMissing) {
    const std::string missing = TableBundle::path() + "/zconfig/absent.xml";
    struct Case {
        std::function<int()> load;
        const char* line;
    };
    const Case cases[] = {
        {[&] { return TalentSkillConfig::getInstance()->load(missing); }, "not find the talent_skill_info.xml"},
        {[&] { return StrengthenSkillConfig::getInstance()->load(missing); }, "not find the stren_skill_info.xml"},
        {[&] { return SeptConfig::getInstance()->load(missing); }, "not find the sept.xml"},
        {[&] { return SeptTaskConfig::getInstance()->load(missing); }, "not find the sept_task_info.xml"},
        {[&] { return SeptChapterConfig::getInstance()->load(missing); }, "not find the sept_chapter_info.xml"},
        {[&] { return SeptEventConfig::getInstance()->load(missing); }, "not find the sept_event_info.xml"},
        {[&] { return SeptBossConfig::getInstance()->load(missing); }, "not find the sept_tech_boss.xml"},
        {[&] { return SeptTechnologyConfig::getInstance()->load(missing); }, "not find the sept_tech.xml"},
        {[&] { return SeptBossMessageConfig::getInstance()->load(missing); },
         "not find the sept_boss_message_info.xml"},
        {[&] { return WorldBossConfig::getInstance()->load(missing); }, "not find the world_boss_info.xml"},
        {[&] { return WorldBossMessageConfig::getInstance()->load(missing); },
         "not find the world_boss_message_info.xml"},
        {[&] { return TalentSkillConfig::getInstance()->load(""); }, "Fatal: load null xml file"},
    };
    for (const Case& c : cases) {
        int result = -1;
        const std::string out = capturedOutput([&] { result = c.load(); });
        EXPECT_EQ(0, result) << c.line;
        EXPECT_NE(std::string::npos, out.find(c.line)) << out;
    }
    // The silent readers write nothing.
    EXPECT_EQ("", capturedOutput([&] { qorv::MonsterConfigTable::getInstance()->load(missing); }));
    EXPECT_EQ("", capturedOutput([&] { SeptWarBuffConfig::getInstance()->load(missing); }));
    EXPECT_EQ("", capturedOutput([&] { GodSkillUpLevelTable::getInstance()->load(missing); }));
    EXPECT_EQ(40, GodSkillUpLevelTable::getInstance()->getNeed(1, 2));  // a failed read keeps the table
}

}  // namespace
