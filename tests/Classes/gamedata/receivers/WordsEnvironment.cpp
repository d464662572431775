// The words table of the test program: every text the receivers show, with their placeholders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "TableXml.h"
#include "platform/CCFileUtils.h"

namespace {

class WordsEnvironment : public testing::Environment {
public:
    void SetUp() override {
        char dir[] = "/tmp/gamestatewordsXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(dir));
        m_dir = dir;
        const std::vector<std::pair<const char*, const char*>> words = {
            {"17006", "reset refused"},         {"24013", "synthesis refused"}, {"29001", "challenge refused"},
            {"31007", "#1# x#2# worth #3#"},    {"45043", "money #1#;"},        {"45044", "item #1# x#2#"},
            {"99907", "thanks for the report"}, {"100006", "bag expanded"},
        };
        std::vector<TableRow> rows;
        for (const auto& [id, text] : words) rows.push_back({{"id", id}, {"comment", text}});
        ASSERT_TRUE(writeTableFile(m_dir + "/zconfig/words_info.xml", tableXml(rows)));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir});
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

private:
    std::string m_dir;
};

testing::Environment* const kWords = testing::AddGlobalTestEnvironment(new WordsEnvironment);

}  // namespace
