// The tables of the blood-battle test program: the words of the pages and the two modes' buff and
// stage tables, apart enough to tell which one a page read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "TableXml.h"
#include "platform/CCFileUtils.h"

namespace {

TableRow buff(const char* id, const char* type, const char* price) {
    return {{"id", id}, {"buff_type", type}, {"star_count", price}, {"attack_buff", "50"}, {"defend_buff", "20"}};
}

TableRow stage(const char* id, const char* type, const char* first) {
    return {{"id", id}, {"type", type}, {"monster_1_id", first}, {"monster_2_id", "0"}, {"monster_3_id", "0"}};
}

class BloodBattleTables : public testing::Environment {
public:
    void SetUp() override {
        char dir[] = "/tmp/bloodbattletablesXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(dir));
        m_dir = dir;
        write("zconfig/words_info.xml", tableXml({{{"id", "44014"}, {"comment", "Stage #1#: #2# to go"}},
                                                  {{"id", "44031"}, {"comment", "Attack +#1#%"}},
                                                  {{"id", "44032"}, {"comment", "Defence +#1#%"}}}));
        write("zconfig/primary_dead_battle_buff_info.xml", tableXml({buff("1", "1", "3")}));
        write("zconfig/dead_battle_buff_info.xml", tableXml({buff("1", "1", "4")}));
        write("zconfig/primary_dead_battle_info.xml", tableXml({stage("1", "1", "511")}));
        write("zconfig/dead_battle_info.xml", tableXml({stage("1", "1", "601")}));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir});
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

private:
    void write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(writeTableFile(m_dir + "/" + name, text));
    }

    std::string m_dir;
};

testing::Environment* const kTables = testing::AddGlobalTestEnvironment(new BloodBattleTables);

}  // namespace
