#include "TableFile.h"

#include "TableBundle.h"

#include <gtest/gtest.h>

namespace {

const std::vector<TableRow> kRows = {
    {{"id", "4"}, {"count", "12abc"}, {"word", "abc"}, {"flag", "-1"}, {"on", "2"}},
    {{"count", "9"}},
};

struct Read {
    int result;
    std::vector<int> ids;
};

Read readIds(const std::string& path, const TableLogging& logging) {
    Read read{0, {}};
    read.result = readTableFile(
        path, logging, [&read](tinyxml2::XMLElement* row) { read.ids.push_back(getNodePropForInt(row, "id")); });
    return read;
}

TEST(TableFileTest, ReadsRowsInOrderWithAttributeDefaults) {
    const std::string path = TableBundle::writeTable("zconfig/rules.xml", kRows);
    int counts[2] = {};
    bool flags[2] = {};
    int index = 0;
    EXPECT_EQ(1, readTableFile(path, kTableSilent, [&](tinyxml2::XMLElement* row) {
                  counts[index] = getNodePropForInt(row, "count");
                  flags[index] = getNodePropForFlag(row, "on");
                  if (index == 0) {
                      EXPECT_EQ(0, getNodePropForInt(row, "word"));
                      EXPECT_FALSE(getNodePropForFlag(row, "flag"));
                  }
                  ++index;
              }));
    ASSERT_EQ(2, index);
    EXPECT_EQ(12, counts[0]);
    EXPECT_EQ(9, counts[1]);
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]);
    EXPECT_EQ((std::vector<int>{4, 0}), readIds(path, kTableSilent).ids);  // a row without id reads as 0
}

struct Record {
    int id = -1;
    int count = -1;
    int missing = -1;
    std::string word = "?";
    std::string none = "?";
};

// Attribute lists read the same whatever order the row writes its attributes in.
TEST(TableFileTest, AttributeListsReadEveryFieldInAnyOrder) {
    const IntAttribute<Record> ints[] = {
        {"count", &Record::count}, {"missing", &Record::missing}, {"id", &Record::id}, {"count", &Record::count}};
    const TextAttribute<Record> texts[] = {{"none", &Record::none}, {"word", &Record::word}};
    const std::string path = TableBundle::writeTable("zconfig/lists.xml", kRows);
    std::vector<Record> records;
    EXPECT_EQ(1, readTableFile(path, kTableSilent, [&](tinyxml2::XMLElement* row) {
                  Record record;
                  readIntAttributes(row, record, ints);
                  readTextAttributes(row, record, texts);
                  records.push_back(record);
              }));
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(4, records[0].id);
    EXPECT_EQ(12, records[0].count);
    EXPECT_EQ(0, records[0].missing);
    EXPECT_EQ("abc", records[0].word);
    EXPECT_EQ("", records[0].none);
    EXPECT_EQ(0, records[1].id);
    EXPECT_EQ(9, records[1].count);
    EXPECT_EQ("", records[1].word);
}

TEST(TableFileTest, FailuresReadNothingAndWriteTheirLine) {
    const std::string good = TableBundle::writeTable("zconfig/good.xml", kRows);
    const std::string plain = tableXml(kRows);
    const std::string wrongKey = TableBundle::writeRaw(
        "zconfig/wrong_key.xml", TableBundle::encipherWithKey(plain, "{00000000-1111-2222-3333-444444444444}"));
    const std::string enciphered = TableBundle::encipher(plain);
    const std::string damaged =
        TableBundle::writeRaw("zconfig/damaged.xml", enciphered.substr(0, enciphered.size() - 3));
    const std::string empty = TableBundle::writeTable("zconfig/empty.xml", {});
    const TableLogging logging = {kTableLogAll, "zconfig/own_table.xml"};

    struct Case {
        std::string path;
        int result;
        size_t rows;
        std::string line;
    };
    const Case cases[] = {
        {"", 0, 0, "Fatal: load null xml file"},
        {TableBundle::path() + "/zconfig/missing.xml", 0, 0, "not find the own_table.xml"},
        {wrongKey, 0, 0, "not find the own_table.xml"},
        {damaged, 0, 0, "not find the own_table.xml"},
        {empty, 1, 0, "load \"" + empty + "\" finished."},
        {good, 1, 2, "load \"" + good + "\" finished."},
    };
    for (const Case& c : cases) {
        Read read{};
        const std::string out = capturedOutput([&] { read = readIds(c.path, logging); });
        EXPECT_EQ(c.result, read.result) << c.path;
        EXPECT_EQ(c.rows, read.ids.size()) << c.path;
        EXPECT_NE(std::string::npos, out.find(c.line)) << c.path << ": " << out;
        // A table that is there but cannot be read is logged by name even by a silent reader.
        const bool there = c.path == wrongKey || c.path == damaged;
        const std::string silent = capturedOutput([&] { readIds(c.path, kTableSilent); });
        if (there)
            EXPECT_NE(std::string::npos, silent.find("table " + c.path + " is damaged and cannot be read")) << silent;
        else
            EXPECT_EQ("", silent) << c.path;
    }
}

TEST(TableFileTest, MainResourcePaths) {
    EXPECT_STREQ("mainresource/icon/knight/1001.png.mine", getMainResourcePath("icon/knight", "1001", "png.mine"));
    EXPECT_STREQ("mainresource/bg/.jpg.mine", getMainResourcePath("bg", "", "jpg.mine"));
    EXPECT_STREQ("", getMainResourcePath(nullptr, "1", "png.mine"));
    EXPECT_STREQ("", getMainResourcePath("bg", nullptr, "png.mine"));
    EXPECT_STREQ("", getMainResourcePath("bg", "1", nullptr));
}

}  // namespace
