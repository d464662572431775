// A text table keeps only the first row of an id: the table writer names every repeated id, and the
// bundle's text tables carry none.
#include "TableIds.h"
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::string rows(const std::string& body) { return "<?xml version=\"1.0\"?>\n<root>\n" + body + "</root>\n"; }

}  // namespace

TEST(TableIdsTest, NamesEachRepeatedIdOnce) {
    const struct {
        std::string xml;
        std::vector<std::string> repeated;
    } cases[] = {
        {rows("<row id=\"1\"/><row id=\"2\"/>"), {}},
        {rows("<row id=\"1\"/><row id=\"2\"/><row id=\"1\"/>"), {"1"}},
        {rows("<row id=\"7\"/><row id=\"5\"/><row id=\"5\"/><row id=\"7\"/><row id=\"5\"/>"), {"5", "7"}},
        // Rows without an id and the rows' own children are not compared.
        {rows("<row/><row/><row id=\"3\"><row id=\"3\"/></row>"), {}},
        {rows(""), {}},
        {"<root><row id=\"1\">", {""}},
        {"", {""}},
    };
    for (const auto& item : cases) EXPECT_EQ(repeatedRowIds(item.xml), item.repeated) << item.xml;
}

TEST(TableIdsTest, TheBundleTextTablesRepeatNoId) {
    for (const char* name : {"words_info.xml", "error_code_info.xml", "login_words_info.xml"}) {
        std::ifstream in(TestPaths::bundleSources() + "/tables/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(repeatedRowIds(xml), std::vector<std::string>()) << name;
    }
}
