#include "platform/ios/CCFileUtilsIOS.h"

#include "Foundation/NSBundle.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCAutoreleasePool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class PropertyListBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        NSBundle::setMainBundlePath(bundle_.path());
        CCFileUtils::purgeFileUtils();
        fu_ = CCFileUtils::sharedFileUtils();
    }
    void TearDown() override {
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->pop();
    }
    static std::string text(CCObject* object) {
        CCString* string = dynamic_cast<CCString*>(object);
        return string ? string->getCString() : "<not a string>";
    }

    TempDirectory bundle_;
    CCFileUtils* fu_ = nullptr;
};

TEST_F(PropertyListBridgeTest, ReadingTurnsScalarsIntoStringsAndDropsDatesAndData) {
    bundle_.write("ui_res/sheet.plist", R"(<plist version="1.0"><dict>
        <key>int</key><integer>1</integer>
        <key>flag</key><true/>
        <key>name</key><string>x</string>
        <key>when</key><date>2013-01-01T00:00:00Z</date>
        <key>scale</key><real>0.5</real>
        <key>blob</key><data>AAE=</data>
        <key>frames</key><array><string>a</string><integer>7</integer><date>2013-01-01T00:00:00Z</date>
            <dict><key>k</key><false/></dict><array><string>deep</string></array></array>
        <key>meta</key><dict><key>size</key><string>{64,32}</string></dict>
    </dict></plist>)");
    CCFileUtils::sharedFileUtils()->setSearchPaths({"ui_res"});
    CCDictionary* dict = fu_->createCCDictionaryWithContentsOfFile("sheet.plist");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->retainCount(), 1u);
    EXPECT_EQ(dict->count(), 6u);
    EXPECT_EQ(text(dict->objectForKey("int")), "1");
    EXPECT_EQ(text(dict->objectForKey("flag")), "1");
    EXPECT_EQ(text(dict->objectForKey("name")), "x");
    EXPECT_EQ(text(dict->objectForKey("scale")), "0.5");
    EXPECT_EQ(dict->objectForKey("when"), nullptr);
    EXPECT_EQ(dict->objectForKey("blob"), nullptr);

    CCArray* frames = dynamic_cast<CCArray*>(dict->objectForKey("frames"));
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->retainCount(), 1u);
    ASSERT_EQ(frames->count(), 4u);
    EXPECT_EQ(text(frames->objectAtIndex(0)), "a");
    EXPECT_EQ(text(frames->objectAtIndex(1)), "7");
    CCDictionary* inner = dynamic_cast<CCDictionary*>(frames->objectAtIndex(2));
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(text(inner->objectForKey("k")), "0");
    CCArray* nested = dynamic_cast<CCArray*>(frames->objectAtIndex(3));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(text(nested->objectAtIndex(0)), "deep");
    CCDictionary* meta = dynamic_cast<CCDictionary*>(dict->objectForKey("meta"));
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(text(meta->objectForKey("size")), "{64,32}");

    CCArray* keys = dict->allKeys();
    ASSERT_EQ(keys->count(), 6u);
    EXPECT_EQ(text(keys->objectAtIndex(0)), "int");
    EXPECT_EQ(text(keys->objectAtIndex(5)), "meta");
    dict->release();
}

TEST_F(PropertyListBridgeTest, FilesOfTheWrongShapeGiveNullOrAnEmptyArray) {
    bundle_.write("list.plist", "<plist><array><string>a</string><integer>2</integer></array></plist>");
    bundle_.write("dict.plist", "<plist><dict/></plist>");
    bundle_.write("broken.plist", "<plist><dict><key>a</key>");
    EXPECT_EQ(fu_->createCCDictionaryWithContentsOfFile("list.plist"), nullptr);
    EXPECT_EQ(fu_->createCCDictionaryWithContentsOfFile("broken.plist"), nullptr);
    EXPECT_EQ(fu_->createCCDictionaryWithContentsOfFile("missing.plist"), nullptr);

    const struct {
        const char* file;
        unsigned int count;
    } arrays[] = {{"list.plist", 2}, {"dict.plist", 0}, {"missing.plist", 0}};
    for (const auto& c : arrays) {
        CCArray* array = fu_->createCCArrayWithContentsOfFile(c.file);
        ASSERT_NE(array, nullptr) << c.file;
        EXPECT_EQ(array->count(), c.count) << c.file;
        EXPECT_EQ(array->retainCount(), 1u);
        array->release();
    }
}

TEST_F(PropertyListBridgeTest, WritingKeepsStringsArraysAndDictionariesOnly) {
    CCDictionary* dict = CCDictionary::create();
    dict->setObject(CCString::create("v"), "s");
    dict->setObject(CCInteger::create(5), "i");
    CCArray* list = CCArray::create(CCString::create("a"), CCInteger::create(1),
                                    CCArray::create(CCString::create("b"), nullptr), nullptr);
    dict->setObject(list, "list");
    CCDictionary* child = CCDictionary::create();
    child->setObject(CCString::create("c"), "k");
    dict->setObject(child, "child");

    const std::string path = bundle_.file("out.plist");
    ASSERT_TRUE(fu_->writeToFile(dict, path));
    const NSPropertyList written = NSPropertyListSerialization::propertyListWithContentsOfFile(path);
    EXPECT_EQ(written.keys(), (std::vector<std::string>{"s", "list", "child"}));
    const NSPropertyList& array = *written.objectForKey("list");
    ASSERT_EQ(array.items().size(), 2u);
    EXPECT_EQ(array.items()[0].stringValue(), "a");
    ASSERT_EQ(array.items()[1].kind(), NSPropertyList::Kind::Array);
    EXPECT_EQ(array.items()[1].items()[0].stringValue(), "b");
    EXPECT_EQ(written.objectForKey("child")->objectForKey("k")->stringValue(), "c");

    CCDictionary* back = fu_->createCCDictionaryWithContentsOfFile(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(text(back->objectForKey("s")), "v");
    back->release();

    EXPECT_FALSE(fu_->writeToFile(dict, bundle_.file("no/such/dir/out.plist")));
}

}  // namespace
