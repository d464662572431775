// The tables of the clan test program: the words the clan shows, the office rights, two chapters
// of clan tasks and two technologies.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "TableXml.h"
#include "platform/CCFileUtils.h"

namespace {

const char* kSeptXml =
    "<sept><a/><b/><c/><d/><e/><f/><g/><h/><i/><texts/>"
    "<rights><r id=\"4\" value=\"255\"/><r id=\"3\" value=\"63\"/><r id=\"2\" value=\"7\"/><r id=\"1\" value=\"1\"/>"
    "</rights><levels/></sept>";

TableRow task(const char* id, const char* chapter, const char* front, const char* type, const char* value) {
    return {{"id", id},
            {"chapter_id", chapter},
            {"front_sept_task_id", front},
            {"complete_type", type},
            {"complete_val", value}};
}

class SeptTables : public testing::Environment {
public:
    void SetUp() override {
        char dir[] = "/tmp/septtablesXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(dir));
        m_dir = dir;
        const std::vector<std::pair<const char*, const char*>> words = {
            {"40010", "#1# reset the clan tasks"},
            {"40020", "Welcome to #1#, #1#!"},
            {"41003", "tasks reset"},
            {"41004", "reset refused"},
            {"40042", "#1# called the boss"},
            {"40050", "activated #1#"},
            {"32032", "earned #1#"},
            {"40052", "boss defeated"},
            {"40053", "boss escaped"},
            {"920564", "the point battle opens"},
            {"920565", "joined"},
            {"920570", "battle over"},
            {"920574", "rank #1# +#2# +#3#"},
            {"920578", "buffs set"},
            {"920571", "no city"},
            {"40070", "rank #1#: #2#"},
            {"40073", "; killed: #3#"},
            {"40076", "cost #1# and #2#"},
            {"10052", "money "},
            {"920579", "#1# money #2#"},
            // The clan pages' texts.
            {"10004", "y"},
            {"10005", "m"},
            {"10006", "d"},
            {"10007", "h"},
            {"10008", "min"},
            {"40021", "Appoint #1# as #2#?"},
            {"40032", "block #1#/#2#"},
            {"40035", "gold #1#/#2#"},
            {"920431", "Line-up #1#"},
            {"920434", "+#1#/+#2#"},
            {"920435", "#1# of #2#"},
            {"920567", "#1#: #2# points"},
        };
        std::vector<TableRow> rows;
        for (const auto& [id, text] : words) rows.push_back({{"id", id}, {"comment", text}});
        write("zconfig/words_info.xml", tableXml(rows));
        write("zconfig/sept.xml", kSeptXml);
        // Chapter 1: 11 (two-stage), then 12 (three steps); chapter 2: 21; chapter 3 has no tasks.
        write("zconfig/sept_chapter_info.xml",
              tableXml({{{"id", "1"}, {"chapter", "1"}}, {{"id", "2"}, {"chapter", "2"}}, {{"id", "3"}}}));
        write("zconfig/sept_task_info.xml", tableXml({task("11", "1", "0", "2", "1"), task("12", "1", "11", "1", "3"),
                                                      task("21", "2", "12", "1", "1")}));
        write("zconfig/sept_tech.xml", tableXml({{{"id", "301"}, {"tech_id", "3"}, {"tech_level", "1"}},
                                                 {{"id", "302"}, {"tech_id", "3"}, {"tech_level", "2"}}}));
        write(
            "zconfig/sept_war_base.xml",
            tableXml({{{"id", "1"}, {"base_name", "Changan"}, {"base_number", "3"}, {"accumulative_integral", "40"}}}));
        write("zconfig/sept_event_info.xml",
              tableXml({{{"id", "7"}, {"title", "Joined"}, {"words", "#1# joined #2#; #1# again"}}}));
        write("zconfig/sept_battle_messsage_info.xml",
              tableXml({{{"id", "1"}, {"words", "#1# took #2#"}},
                        {{"id", "2"}, {"words", "#1#-#2#-#3#-#4#-#5#-#6#-#7#-#8#-#9#-#10#"}}}));
        write("zconfig/sept_boss_message_info.xml", tableXml({{{"id", "3"}, {"words", "#1# hit #2# for #3#"}}}));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir});
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

private:
    void write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(writeTableFile(m_dir + "/" + name, text));
    }

    std::string m_dir;
};

testing::Environment* const kTables = testing::AddGlobalTestEnvironment(new SeptTables);

}  // namespace
