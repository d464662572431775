// The tables of the activities' test program: the words the tips and award names use, a drop
// package, and a few knights, equipment, items and awards.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "ConfigDataManager.h"
#include "DropInfoData.h"
#include "TableXml.h"
#include "platform/CCFileUtils.h"
#include "testsupport/TempTable.h"

namespace {

class ActivityTablesEnvironment : public testing::Environment {
public:
    void SetUp() override {
        char dir[] = "/tmp/activitytablesXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(dir));
        m_dir = dir;
        const std::vector<std::pair<const char*, const char*>> words = {
            {"10051", "Gold"},       {"10052", "Money"},          {"10064", "knight"},  {"10065", "equipment"},
            {"10066", "weapon"},     {"10067", "armour"},         {"10068", "helmet"},  {"10069", "ring"},
            {"10071", "1-star "},    {"10076", "6-star "},        {"32023", "Ended. "}, {"32024", "Not yet. "},
            {"32045", "Received: "}, {"32046", "Nothing left. "},
        };
        std::vector<TableRow> rows;
        for (const auto& [id, text] : words) rows.push_back({{"id", id}, {"comment", text}});
        ASSERT_TRUE(writeTableFile(m_dir + "/zconfig/words_info.xml", tableXml(rows)));
        ASSERT_TRUE(writeTableFile(m_dir + "/zconfig/drop_info.xml",
                                   tableXml({{{"id", "7"}, {"name", "Lucky pack"}, {"icon", "pack"}}})));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir});
        DropInfoData::getInstance()->load(true);

        ConfigDataManager* config = ConfigDataManager::getInstance();
        loadTempTable({{{"id", "1001"}, {"name", "Arthur"}, {"star", "3"}, {"icon", "k1001"}},
                       {{"id", "1002"}, {"name", "Merlin"}, {"star", "5"}, {"icon", "k1002"}}},
                      [config](const std::string& path) { return config->loadHeroCfgs(path); });
        loadTempTable({{{"id", "2001"}, {"name", "Sword"}, {"star", "4"}, {"type", "1"}, {"icon", "e2001"}},
                       {{"id", "2002"}, {"name", "Shield"}, {"star", "4"}, {"type", "2"}, {"icon", "e2002"}}},
                      [config](const std::string& path) { return config->loadEquipmentCfgs(path); });
        loadTempTable({{{"id", "3001"}, {"name", "Potion"}, {"icon", "i3001"}}},
                      [config](const std::string& path) { return config->loadGameItemCfgs(path); });
        loadTempTable({{{"id", "51"}, {"type", "1"}, {"process_value", "10"}}},
                      [config](const std::string& path) { return config->loadAwardCfgs(path); });
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

private:
    std::string m_dir;
};

testing::Environment* const kTables = testing::AddGlobalTestEnvironment(new ActivityTablesEnvironment);

}  // namespace
