// The tables of the test program: a short campaign of two maps and the words the receivers show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "ConfigDataManager.h"
#include "TableXml.h"
#include "platform/CCFileUtils.h"

namespace {

// Task rows: where the task stands, and how it is completed ("type", "val"), what it costs and pays.
TableRow task(const char* id, const char* child, const char* chapter, const char* front, const char* type,
              const char* val, const char* cost, const char* exp, const char* money) {
    return {{"id", id},
            {"child_id", child},
            {"chapter_id", chapter},
            {"front_task_id", front},
            {"complete_type", type},
            {"complete_val", val},
            {"consumption_val", cost},
            {"award_val_1", exp},
            {"award_val_2", money}};
}

// The words of the receivers and of the award descriptions 11009-11024, which list their numbers.
std::vector<TableRow> words() {
    std::vector<TableRow> rows{{{"id", "11003"}, {"comment", "not enough strength"}}};
    for (int choice = 0; choice < 16; ++choice) {
        std::string text = std::to_string(11009 + choice) + ":#1#";
        const int count = 2 + __builtin_popcount(unsigned(choice));
        for (int n = 2; n <= count; ++n) text += ",#" + std::to_string(n) + "#";
        rows.push_back({{"id", std::to_string(11009 + choice)}, {"comment", text}});
    }
    return rows;
}

class TaskTables : public testing::Environment {
public:
    void SetUp() override {
        char dir[] = "/tmp/tasktablesXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(dir));
        m_dir = dir;
        ASSERT_TRUE(writeTableFile(m_dir + "/zconfig/words_info.xml", tableXml(words())));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir});
        ConfigDataManager* tables = ConfigDataManager::getInstance();
        load("maps.xml", {{{"id", "1"}}, {{"id", "2"}}}, [&](const std::string& p) { return tables->loadMapCfgs(p); });
        load("chapters.xml", {{{"id", "1"}, {"map_id", "1"}}, {{"id", "2"}, {"map_id", "2"}}},
             [&](const std::string& p) { return tables->loadChapterCfgs(p); });
        // 101 is won by 4 rounds; 102, the first chapter's boss task, and 103 by a battle.
        load("tasks.xml",
             {task("101", "1", "1", "0", "1", "4", "10", "10", "7"),
              task("102", "10", "1", "101", "2", "1", "10", "10", "9"),
              task("103", "1", "2", "102", "2", "1", "5", "3", "1")},
             [&](const std::string& p) { return tables->loadTaskCfgs(p); });
        load("items.xml", {{{"id", "501"}, {"name", "Elixir"}}},
             [&](const std::string& p) { return tables->loadGameItemCfgs(p); });
        // A horse: an equipment of kind 3, whose value reads as its type's comment.
        load("equipment.xml",
             {{{"id", "601"}, {"name", "Swift Steed"}, {"type", "3"}, {"value_type", "3"}, {"value", "40"}}},
             [&](const std::string& p) { return tables->loadEquipmentCfgs(p); });
    }
    void TearDown() override {
        ConfigDataManager::destroyInstance();
        std::filesystem::remove_all(m_dir);
    }

private:
    template <class Load>
    void load(const std::string& name, const std::vector<TableRow>& rows, Load reader) {
        const std::string path = m_dir + "/" + name;
        ASSERT_TRUE(writeTableFile(path, tableXml(rows)));
        ASSERT_EQ(1, reader(path));
    }

    std::string m_dir;
};

testing::Environment* const kTables = testing::AddGlobalTestEnvironment(new TaskTables);

}  // namespace
