#include "TableClassFixtures.h"

#include "TableBundle.h"

#include <map>

namespace {

const std::map<std::string, std::vector<TableRow>> kTables = {
    {"zconfig/talent_skill_info.xml",
     {{{"id", "9"}, {"type", "1"}, {"value", "2"}, {"name", "late"}},
      {{"id", "3"}, {"type", "1"}, {"value", "2"}, {"name", "early"}, {"skill_level", "4"}},
      {{"id", "5"}, {"type", "1"}, {"value", "3"}}}},
    {"zconfig/stren_skill_info.xml", {{{"id", "303"}, {"name", "Fury"}, {"desc", "more"}, {"type_1", "2"}, {"value_1", "15"}}}},
    {"zconfig/god_skill_uplevel.xml",
     {{{"type", "1"}, {"level", "2"}, {"need", "30"}}, {{"type", "1"}, {"level", "2"}, {"need", "40"}},
      {{"type", "2"}, {"level", "1"}, {"need", "7"}}}},
    {"zconfig/dungeon_chapter_info.xml",
     {{{"id", "12"}, {"map_id", "0"}, {"front_chapter_id", "11"}}, {{"id", "11"}, {"map_id", "0"}, {"name", "Gate"}},
      {{"id", "13"}, {"map_id", "2"}, {"front_chapter_id", "11"}}}},
    {"zconfig/dungeon_map_info.xml", {{{"id", "2"}, {"icon", "m2"}, {"open_level", "15"}}, {{"id", "1"}}}},
    {"zconfig/dungeon_info.xml",
     {{{"id", "102"}, {"chapter_id", "11"}, {"scene", "cave"}}, {{"id", "101"}, {"chapter_id", "11"}, {"scene", "hall."}},
      {{"id", "103"}, {"chapter_id", "12"}, {"desc1", "alt"}, {"award_val_3", "9"}}}},
    {"zconfig/primary_dungeon_chapter_info.xml", {{{"id", "21"}, {"map_id", "5"}}}},
    {"zconfig/primary_dungeon_map_info.xml", {{{"id", "5"}, {"icon", "e5"}}}},
    {"zconfig/primary_dungeon_info.xml", {{{"id", "901"}, {"chapter_id", "21"}, {"scene", "e."}}}},
    {"zconfig/monster_info.xml",
     {{{"id", "77"}, {"name", "Ogre"}, {"monster_level", "30"}, {"knight_info_id_1", "15"}, {"knight_info_id_3", "16"},
       {"knight_info_id_18", "17"}, {"knight_info_id_19", "18"}},
      {{"id", "78"}}}},
    {"zconfig/sept_chapter_info.xml", {{{"id", "7"}, {"chapter", "1"}, {"clear_lv", "3"}, {"chapter_map", "4"}}}},
    {"zconfig/sept_task_info.xml",
     {{{"id", "701"}, {"chapter_id", "7"}, {"complete_type", "1"}, {"complete_val", "78"}},
      {{"id", "703"}, {"chapter_id", "7"}, {"complete_type", "2"}, {"complete_val", "78"}, {"front_sept_task_id", "702"}},
      {{"id", "702"}, {"chapter_id", "7"}, {"complete_type", "2"}, {"complete_val", "77"}, {"front_sept_task_id", "701"}},
      {{"id", "801"}, {"chapter_id", "8"}, {"complete_type", "2"}, {"complete_val", "79"}},
      {{"id", "901"}, {"chapter_id", "9"}, {"complete_type", "2"}, {"complete_val", "78"}}}},
    {"zconfig/sept_event_info.xml", {{{"id", "4"}, {"title", "Joined"}, {"words", "#1# joined"}}}},
    {"zconfig/sept_tech_boss.xml",
     {{{"id", "1"}, {"monster_id", "77"}, {"award_size_0_2", "5"}, {"award_value_5_2", "6"}, {"cd_gold", "20"},
       {"cd_time", "600"}, {"boss_name", "Dragon"}, {"fight_desc", "hit"}}}},
    {"zconfig/sept_tech.xml",
     {{{"id", "8"}, {"tech_id", "3"}, {"tech_level", "2"}, {"desc", "later"}},
      {{"id", "6"}, {"tech_id", "3"}, {"tech_level", "2"}, {"desc", "first"}, {"tech_name", "Walls"}}}},
    {"zconfig/sept_boss_message_info.xml", {{{"id", "-2"}, {"words", "#1# hits"}}, {{"id", "1"}, {"title", "t"}}}},
    {"zconfig/world_boss_info.xml",
     {{{"id", "2"}, {"monster_id", "77"}, {"blood", "500000"}, {"award_size_0_1", "3"}, {"cd_buff_gold", "15"}}}},
    {"zconfig/world_boss_message_info.xml", {{{"id", "5"}, {"words", "world"}}}},
    {"zconfig/sept_war_buff.xml",
     {{{"id", "3"}, {"value", "10"}}, {{"id", "3"}, {"value", "20"}}, {{"id", "4"}, {"cost_gold", "50"}}}},
    {"zconfig/sept_war_base.xml", {{{"id", "2"}, {"base_name", "Fort"}, {"star", "3"}, {"cd_time", "60"}}}},
    {"zconfig/sept_battle_messsage_info.xml", {{{"id", "1"}, {"words", "three s"}}}},
    {"zconfig/sept_battle_message_info.xml", {{{"id", "1"}, {"words", "two s"}}}},
};

// Four sections: nine head values, the texts, the rights, the level rows.
const char* kSeptXml =
    "<sept>"
    "<a value=\"1\"/><b value=\"2\"/><c value=\"500\"/><d/><e value=\"10\"/><f/><g/><h value=\"35\"/><i/>"
    "<texts><t id=\"0\" value=\"#1# gave #2#\"/><t id=\"3\" value=\"old\"/><t id=\"3\" value=\"new\"/></texts>"
    "<rights><r id=\"4\" value=\"643\"/><r id=\"1\" value=\"1\"/></rights>"
    "<levels><l id=\"2\" upcontribute=\"900\" members=\"25\" icon=\"lv2\" battle_contribute=\"7\"/></levels>"
    "</sept>";

} // namespace

void TableClassesTest::SetUp()
{
    for (const auto& table : kTables)
        TableBundle::writeTable(table.first, table.second);
    TableBundle::writeRaw("zconfig/sept.xml", TableBundle::encipher(kSeptXml));
}
