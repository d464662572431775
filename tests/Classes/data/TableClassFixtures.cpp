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
    {"zconfig/arena_award_info.xml",
     {{{"id", "2"}, {"name", "Silver"}, {"min", "5"}, {"max", "20"}, {"icon", "s"}},
      {{"id", "1"}, {"name", "Gold"}, {"min", "1"}, {"max", "10"}, {"value_3", "8"}},
      {{"id", "3"}, {"name", "Bronze"}, {"min", "21"}, {"max", "50"}}}},
    {"zconfig/dead_battle_info.xml", {{{"id", "1"}, {"monster_2_id", "77"}, {"type_val_3", "9"}}}},
    {"zconfig/primary_dead_battle_info.xml", {{{"id", "2"}, {"monster_3_id", "78"}}}},
    {"zconfig/dead_battle_buff_info.xml", {{{"id", "1"}, {"attack_buff", "10"}, {"star_count", "3"}}}},
    {"zconfig/primary_dead_battle_buff_info.xml", {{{"id", "5"}, {"defend_buff", "20"}}}},
    {"zconfig/guardian_goddess_info.xml", {{{"id", "1"}, {"num", "3"}, {"double_award_gold", "50"}, {"boss_id", "77"}}}},
    {"zconfig/boss_talk.xml",
     {{{"group_id", "3"}, {"sub_id", "2"}, {"comment", "second"}}, {{"group_id", "3"}, {"sub_id", "1"}, {"comment", "first"}},
      {{"group_id", "5"}, {"sub_id", "1"}, {"comment", "five"}}, {{"group_id", "3"}, {"sub_id", "4"}, {"comment", "again"}},
      {{"group_id", "6"}, {"sub_id", "1"}, {"comment", "a"}}, {{"group_id", "6"}, {"sub_id", "1"}, {"comment", "b"}, {"talk_role", "2"}}}},
    {"zconfig/newplayer.xml",
     {{{"id", "50"}, {"step", "5"}, {"group", "1"}, {"is_skip", "-1"}}, {{"id", "51"}, {"step", "5"}, {"group", "1"}, {"is_skip", "2"}},
      {{"id", "52"}, {"step", "3"}, {"group", "2"}, {"scene", "homepage"}, {"maskw", "120"}},
      {{"id", "53"}, {"step", "12"}, {"group", "2"}}, {{"id", "54"}, {"step", "7"}, {"group", "2"}, {"skip_step", "12"}},
      {{"id", "55"}, {"step", "0"}, {"group", "4"}}, {{"id", "56"}, {"step", "20000"}, {"group", "5"}}}},
    {"zconfig/begin.xml",
     {{{"step", "2"}, {"group", "1"}, {"talk", "two"}}, {{"step", "1"}, {"group", "1"}, {"talk", "one"}, {"role", "3"}},
      {{"step", "3"}, {"group", "2"}}}},
    {"zconfig/open_function_info.xml", {{{"id", "1"}, {"open_level", "10"}, {"name", "Arena"}, {"is_show_close", "1"}}}},
    {"zconfig/disable_function_info.xml", {{{"platform_id", "1"}, {"system_id", "1"}, {"version", "1.0"}}}},
    {"zconfig/tips_info.xml",
     {{{"type", "6"}, {"id", "1"}, {"tips", "gold"}}, {{"type", "6"}, {"id", "1"}, {"tips", "later"}}, {{"type", "7"}, {"id", "2"}, {"tips", "x"}}}},
    {"zconfig/notice_info.xml", {{{"id", "1"}, {"type", "2"}, {"comment", "#1# and #1# beat #2# (#3#)"}}}},
    {"zconfig/player_talk.xml", {{{"word", "Hello all"}}}},
    {"zconfig/mail_info.xml", {{{"id", "9"}, {"title", "Reward"}, {"comment", "body"}, {"tag", "1"}}}},
    {"zconfig/set_info.xml",
     {{{"id", "1001"}, {"title", "Music"}}, {{"id", "1002"}, {"title", "Rate"}}, {{"id", "1003"}}, {{"id", "1002"}}}},
    {"zconfig/helper_info.xml",
     {{{"id", "2"}, {"group", "3"}, {"icon", "12"}}, {{"id", "1"}, {"group", "3"}, {"icon", "4"}},
      {{"id", "3"}, {"group", "1"}, {"icon", "5"}}, {{"id", "4"}, {"group", "0"}, {"icon", "6"}},
      {{"id", "5"}, {"group", "2"}, {"icon", "7"}, {"head_title", "Up"}}}},
    {"zconfig/handbook_info.xml",
     {{{"id", "1"}, {"subtype", "10"}, {"value_4", "500"}}, {{"id", "2"}, {"subtype", "4"}, {"value_1", "500"}},
      {{"id", "3"}, {"subtype", "2"}, {"value_2", "600"}}, {{"id", "4"}, {"subtype", "9"}, {"value_5", "500"}},
      {{"id", "5"}, {"subtype", "6"}}}},
    {"zconfig/turntable_info.xml",
     {{{"id", "1"}, {"tpye_icon", "2"}, {"icon", "1001"}, {"index", "4"}}, {{"id", "2"}, {"tpye_icon", "1"}, {"icon", "7"}},
      {{"id", "3"}, {"tpye_icon", "0"}, {"icon", "8"}}, {{"id", "4"}, {"tpye_icon", "3"}, {"icon", "9"}}}},
    {"zconfig/seven_awad_info.xml",
     {{{"id", "3"}, {"icon_index", "item"}, {"icon", "5"}, {"speech", "first"}}, {{"id", "3"}, {"speech", "second"}}}},
    {"zconfig/beauty_info.xml",
     {{{"id", "2"}, {"name_id", "7"}, {"star", "1"}, {"hierarchy1", "0"}, {"hierarchy2", "0"}, {"hierarchy3", "b3"}},
      {{"id", "1"}, {"name_id", "7"}, {"star", "1"}, {"hierarchy1", "b1"}, {"condition_value", "x9"}, {"offset_y3", "-4"}}}},
    {"zconfig/beauty_talk.xml", {{{"id", "1"}, {"play_word", "play"}, {"levelup_word", "up"}}}},
    {"zconfig/activity_info.xml",
     {{{"id", "10"}, {"type", "3"}, {"sort", "3"}, {"is_show", "1"}, {"start_level", "20"}, {"tag", "1"}, {"comment0", "Feast"},
       {"icon_index_1", "0"}, {"icon_1", "plain.png"}, {"icon_index_2", "item"}, {"icon_2", "gem.png"}, {"award_type_2", "19"}},
      {{"id", "11"}, {"type", "5"}, {"sort", "1"}, {"is_show", "1"}, {"start_level", "1"}, {"tag", "2"}},
      {{"id", "12"}, {"type", "3"}, {"sort", "2"}, {"is_show", "1"}, {"start_level", "15"}, {"front_activity_id", "10"}, {"tag", "9"}},
      {{"id", "13"}, {"type", "7"}, {"sort", "4"}, {"is_show", "-1"}},
      {{"id", "14"}, {"type", "8"}, {"sort", "5"}, {"is_show", "1"}, {"start_level", "-1"}},
      {{"id", "30"}, {"type", "20"}, {"sort", "9"}}, {{"id", "31"}, {"type", "20"}, {"sort", "9"}},
      {{"id", "32"}, {"type", "20"}, {"sort", "9"}}}},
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
