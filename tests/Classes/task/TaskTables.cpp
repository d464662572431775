// The tables of the test program: a short campaign of two maps and the words the receivers show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "ConfigDataManager.h"
#include "TableXml.h"
#include "platform/CCFileUtils.h"

namespace {

TableRow task(const char* id, const char* child, const char* chapter, const char* front) {
    return {{"id", id}, {"child_id", child}, {"chapter_id", chapter}, {"front_task_id", front}};
}

class TaskTables : public testing::Environment {
public:
    void SetUp() override {
        char dir[] = "/tmp/tasktablesXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(dir));
        m_dir = dir;
        ASSERT_TRUE(writeTableFile(m_dir + "/zconfig/words_info.xml",
                                   tableXml({{{"id", "11003"}, {"comment", "not enough strength"}}})));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir});
        ConfigDataManager* tables = ConfigDataManager::getInstance();
        load("maps.xml", {{{"id", "1"}}, {{"id", "2"}}}, [&](const std::string& p) { return tables->loadMapCfgs(p); });
        load("chapters.xml", {{{"id", "1"}, {"map_id", "1"}}, {{"id", "2"}, {"map_id", "2"}}},
             [&](const std::string& p) { return tables->loadChapterCfgs(p); });
        // 102 is the first chapter's boss task.
        load("tasks.xml", {task("101", "1", "1", "0"), task("102", "10", "1", "101"), task("103", "1", "2", "102")},
             [&](const std::string& p) { return tables->loadTaskCfgs(p); });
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
