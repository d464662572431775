#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "cocoa/CCDictionary.h"
#include "platform/CCFileUtils.h"
#include "testsupport/PoolScope.h"
#include "testsupport/TempDirectory.h"

using namespace engine;

namespace {

class ContentsOfFileTest : public PoolTest {
protected:
    void TearDown() override {
        CCFileUtils::purgeFileUtils();
        PoolTest::TearDown();
    }
    TempDirectory dir_;
};

}  // namespace

TEST_F(ContentsOfFileTest, StringReadsTheWholeFileUpToANul) {
    {
        std::ofstream out(dir_.file("t.txt"), std::ios::binary);
        out << "line one\nline two" << '\0' << "hidden";
    }
    CCString* s = CCString::createWithContentsOfFile(dir_.file("t.txt").c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->getCString(), "line one\nline two");
    EXPECT_EQ(CCString::createWithContentsOfFile(dir_.file("missing.txt").c_str()), nullptr);
}

TEST_F(ContentsOfFileTest, DictionaryWrittenAndReadBack) {
    CCDictionary* pDict = CCDictionary::create();
    pDict->setObject(CCString::create("1"), "b");
    pDict->setObject(CCString::create("two"), "a");
    const std::string path = dir_.file("d.plist");
    EXPECT_TRUE(pDict->writeToFile(path.c_str()));

    CCDictionary* pOwned = CCDictionary::createWithContentsOfFileThreadSafe(path.c_str());
    ASSERT_NE(pOwned, nullptr);
    EXPECT_EQ(pOwned->retainCount(), 1u);
    EXPECT_STREQ(pOwned->valueForKey("a")->getCString(), "two");
    EXPECT_STREQ(pOwned->valueForKey("b")->getCString(), "1");
    pOwned->release();

    CCDictionary* pPooled = CCDictionary::createWithContentsOfFile(path.c_str());
    ASSERT_NE(pPooled, nullptr);
    EXPECT_EQ(pPooled->count(), 2u);
    EXPECT_EQ(CCDictionary::createWithContentsOfFile(dir_.file("none.plist").c_str()), nullptr);
}
