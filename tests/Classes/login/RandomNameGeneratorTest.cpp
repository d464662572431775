#include "RandomNameGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "ServerTime.h"
#include "TableCipher.h"
#include "testsupport/TempDirectory.h"

#include <fstream>

namespace {

using Entries = std::vector<std::string>;

TEST(RandomNameGeneratorTest, ListsSplitOnTheirSeparatorsAndTrimOnlySpaces) {
    struct Case {
        const char* text;
        Entries entries;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF"
         "Li,Wu,",
         {"Li", "Wu"}},
        {"\xEF\xBB\xBF"
         "Li:Wu;Ma,",
         {"Li", "Wu", "Ma"}},
        {"\xEF\xBB\xBF"
         "  Li  , Wu ,",
         {"Li", "Wu"}},
        {"\xEF\xBB\xBF"
         "Li,Wu",
         {"Li"}},  // text after the last separator
        {"\xEF\xBB\xBF"
         ",, ,Li,",
         {"Li"}},  // empty entries
        {"\xEF\xBB\xBF"
         "Li\n,\tWu,",
         {"Li\n", "\tWu"}},  // line breaks and tabs belong
        {"\xEF\xBB\xBF"
         "Zhu Ge,",
         {"Zhu Ge"}},  // inner spaces stay
        {"\xEF\xBB\xBF"
         "\xe8\xaf\xb8\xe8\x91\x9b,",
         {"\xe8\xaf\xb8\xe8\x91\x9b"}},
        {"Li,Wu,", {"Li", "Wu"}},  // no byte-order mark: nothing lost
        {"\xEF\xBB", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(RandomNameGenerator::parseList(c.text), c.entries) << c.text;
}

class NameListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = getConfigFileCipher();
        setConfigFileCipher(&m_cipher);
    }
    void TearDown() override { setConfigFileCipher(m_previous); }
    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = m_dir.file(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string enciphered(const std::string& name, const std::string& plain) {
        return write(name, m_cipher.encipher(plain));
    }

    TableCipher m_cipher{"name-list-test-key"};
    IConfigFileCipher* m_previous = nullptr;
    TempDirectory m_dir;
};

TEST_F(NameListsTest, NameIsASurnameFollowedByAGivenNameAndTheSameWithinASecond) {
    const std::string surnames = enciphered("surnames.lst",
                                            "\xEF\xBB\xBF"
                                            "Li,Wu,Ma,");
    const std::string names = enciphered("names.lst",
                                         "\xEF\xBB\xBF"
                                         "Bo,Yun,Fei,Ling,");
    RandomNameGenerator generator(surnames.c_str(), names.c_str());
    ASSERT_EQ(generator.surnames(), (Entries{"Li", "Wu", "Ma"}));
    ASSERT_EQ(generator.names(), (Entries{"Bo", "Yun", "Fei", "Ling"}));

    std::vector<std::string> made;
    for (std::time_t second = 1000; second < 1040; ++second) {
        const std::string name = generator.makeName(second);
        EXPECT_EQ(generator.makeName(second), name) << "re-seeded with the same second";
        bool composed = false;
        for (const std::string& surname : generator.surnames())
            for (const std::string& given : generator.names()) composed |= name == surname + given;
        EXPECT_TRUE(composed) << name;
        made.push_back(name);
    }
    std::sort(made.begin(), made.end());
    EXPECT_GT(std::unique(made.begin(), made.end()) - made.begin(), 3) << "different seconds draw different names";
}

// The name drawn now is the one of the device clock's second: a test that sets that clock draws the
// same name whenever it runs.
TEST_F(NameListsTest, TheNameDrawnNowIsTheOneOfTheDeviceClocksSecond) {
    const std::string surnames = enciphered("surnames.lst",
                                            "\xEF\xBB\xBF"
                                            "Li,Wu,Ma,Zhao,Qian,Sun,");
    const std::string names = enciphered("names.lst",
                                         "\xEF\xBB\xBF"
                                         "Bo,Yun,Fei,Ling,Hao,Jun,");
    RandomNameGenerator generator(surnames.c_str(), names.c_str());
    ServerTime::setDeviceClock([] { return std::time_t(86400); });
    const std::string drawn = generator.makeName();
    ServerTime::setDeviceClock(nullptr);
    EXPECT_EQ(drawn, generator.makeName(86400));
}

TEST_F(NameListsTest, MissingOrUndecipherableListsGiveNoName) {
    const std::string surnames = enciphered("surnames.lst",
                                            "\xEF\xBB\xBF"
                                            "Li,");
    const std::string plain = write("plain.lst",
                                    "\xEF\xBB\xBF"
                                    "Bo,");
    const std::string missing = m_dir.file("missing.lst");
    for (const std::string& names : {plain, missing}) {
        RandomNameGenerator generator(surnames.c_str(), names.c_str());
        EXPECT_EQ(generator.surnames(), Entries{"Li"});
        EXPECT_TRUE(generator.names().empty()) << names;
        EXPECT_EQ(generator.makeName(), "") << names;
    }
}

}  // namespace
