#include "platform/CCFileUtils.h"

#include "Foundation/NSBundle.h"
#include "Foundation/NSPathUtilities.h"
#include "cocoa/CCAutoreleasePool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"

#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <zip.h>

using namespace engine;

namespace {

class CCFileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        NSBundle::setMainBundlePath(bundle_.path());
        NSSetHomeDirectory(home_.path());
        CCFileUtils::purgeFileUtils();
        fu_ = CCFileUtils::sharedFileUtils();
    }
    void TearDown() override {
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->pop();
    }
    std::string inBundle(const std::string& relative) const { return bundle_.file(relative); }

    TempDirectory bundle_;
    TempDirectory home_;
    CCFileUtils* fu_ = nullptr;
};

TEST_F(CCFileUtilsTest, AFreshInstanceSearchesTheEmptyPathWithTheEmptyResolution) {
    EXPECT_EQ(fu_->getSearchPaths(), std::vector<std::string>{""});
    EXPECT_EQ(fu_->getSearchResolutionsOrder(), std::vector<std::string>{""});
    bundle_.write("top.png", "t");
    EXPECT_EQ(fu_->fullPathForFilename("top.png"), inBundle("top.png"));
}

TEST_F(CCFileUtilsTest, SearchPathsAreNormalised) {
    const struct {
        std::vector<std::string> given;
        std::vector<std::string> stored;
    } cases[] = {
        {{"ui_res", "ui_ccb"}, {"ui_res/", "ui_ccb/", ""}},
        {{"ui_res/", ""}, {"ui_res/", ""}},
        {{"/abs/dir"}, {"/abs/dir/", ""}},
        {{}, {""}},
    };
    for (const auto& c : cases) {
        fu_->setSearchPaths(c.given);
        EXPECT_EQ(fu_->getSearchPaths(), c.stored);
    }
    const struct {
        std::vector<std::string> given;
        std::vector<std::string> stored;
    } orders[] = {
        {{"hd", "sd/"}, {"hd/", "sd/", ""}},
        {{"", "hd"}, {"", "hd/"}},
    };
    for (const auto& c : orders) {
        fu_->setSearchResolutionsOrder(c.given);
        EXPECT_EQ(fu_->getSearchResolutionsOrder(), c.stored);
    }
}

TEST_F(CCFileUtilsTest, SearchPathsComeBeforeResolutions) {
    bundle_.write("ui_res/a.png", "res");
    bundle_.write("ui_ccb/a.png", "ccb");
    bundle_.write("ui_ccb/hd/a.png", "ccb-hd");
    bundle_.write("ui_ccb/hd/b.png", "b-hd");
    bundle_.write("ui_ccb/b.png", "b");
    bundle_.write("ui_ccb/dir/c.png", "c");
    const std::string absolute = home_.write("Documents/dl/d.png", "d");
    fu_->setSearchPaths({"ui_res", "ui_ccb", home_.file("Documents/dl")});
    fu_->setSearchResolutionsOrder({"hd"});
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"a.png", inBundle("ui_res/a.png")},
        {"b.png", inBundle("ui_ccb/hd/b.png")},
        {"dir/c.png", inBundle("ui_ccb/dir/c.png")},
        {"d.png", absolute},
        {"none.png", "none.png"},
        {"/elsewhere/x.png", "/elsewhere/x.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(fu_->fullPathForFilename(c.name), c.path) << c.name;
}

TEST_F(CCFileUtilsTest, TheCacheHoldsUntilTheSettingsChange) {
    bundle_.write("ui_res/x.png", "x");
    bundle_.write("ui_res/hd/x.png", "x-hd");
    fu_->setSearchPaths({"ui_res"});
    EXPECT_EQ(fu_->fullPathForFilename("x.png"), inBundle("ui_res/x.png"));
    fu_->addSearchResolutionsOrder("hd/");
    EXPECT_EQ(fu_->getSearchResolutionsOrder(), (std::vector<std::string>{"", "hd/"}));
    EXPECT_EQ(fu_->fullPathForFilename("x.png"), inBundle("ui_res/x.png"));
    fu_->setSearchResolutionsOrder({"hd"});
    EXPECT_EQ(fu_->fullPathForFilename("x.png"), inBundle("ui_res/hd/x.png"));

    bundle_.write("ui_res/late.png", "l");
    std::remove(inBundle("ui_res/hd/x.png").c_str());
    EXPECT_EQ(fu_->fullPathForFilename("x.png"), inBundle("ui_res/hd/x.png"));
    fu_->purgeCachedEntries();
    EXPECT_EQ(fu_->fullPathForFilename("x.png"), inBundle("ui_res/x.png"));
}

TEST_F(CCFileUtilsTest, LookupTableAliasesAreUsedAndCachedUnderTheRequestedName) {
    bundle_.write("ui/a.png", "a");
    bundle_.write("ui/b.png", "b");
    bundle_.write("ui/sub/c.png", "c");
    bundle_.write("secret.png", "outside the search path");
    const std::string onDisk = home_.write("Documents/abs.png", "absolute");
    fu_->setSearchPaths({"ui"});
    CCDictionary* table = CCDictionary::create();
    table->setObject(CCString::create("b.png"), "a.png");
    table->setObject(CCString::create(""), "b.png");
    table->setObject(CCString::create("sub/c.png"), "c.png");
    table->setObject(CCString::create("../secret.png"), "up.png");
    table->setObject(CCString::create("sub/../../secret.png"), "deep.png");
    table->setObject(CCString::create(onDisk), "abs.png");
    table->setObject(CCString::create("~/abs.png"), "home.png");
    fu_->setFilenameLookupDictionary(table);
    EXPECT_EQ(table->retainCount(), 2u);

    EXPECT_EQ(fu_->fullPathForFilename("a.png"), inBundle("ui/b.png"));
    EXPECT_EQ(fu_->fullPathForFilename("b.png"), inBundle("ui/b.png"));
    EXPECT_EQ(fu_->fullPathForFilename("c.png"), inBundle("ui/sub/c.png"));
    for (const char* refused : {"up.png", "deep.png", "abs.png", "home.png"})
        EXPECT_EQ(fu_->fullPathForFilename(refused), refused);
    std::remove(inBundle("ui/b.png").c_str());
    EXPECT_EQ(fu_->fullPathForFilename("a.png"), inBundle("ui/b.png"));

    EXPECT_STREQ(fu_->fullPathFromRelativeFile("a.png", "dir/sub/x.plist"), "dir/sub/b.png");
    EXPECT_STREQ(fu_->fullPathFromRelativeFile("q.png", "x.plist"), "q.png");
    EXPECT_STREQ(fu_->fullPathFromRelativeFile("up.png", "dir/x.plist"), "dir/up.png");
    fu_->setFilenameLookupDictionary(nullptr);
    EXPECT_EQ(table->retainCount(), 1u);
}

TEST(CCFileUtilsPaths, ContainedRelativePaths) {
    const struct {
        const char* path;
        bool contained;
    } cases[] = {
        {"a.png", true}, {"dir/a.png", true},  {"..a/b", true}, {"a../b", true}, {"./a", true},  {"..", false},
        {"../a", false}, {"a/../../b", false}, {"a/..", false}, {"/a", false},   {"~/a", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(CCFileUtils::isContainedRelativePath(c.path), c.contained) << c.path;
}

TEST_F(CCFileUtilsTest, LookupTableFileIsTakenOnlyInVersionOne) {
    const char* table =
        "<plist><dict><key>metadata</key><dict><key>version</key><integer>%s</integer></dict>"
        "<key>filenames</key><dict><key>a.png</key><string>b.png</string></dict></dict></plist>";
    bundle_.write("b.png", "b");
    const struct {
        const char* version;
        bool used;
    } cases[] = {{"2", false}, {"1", true}, {"0", false}};
    for (const auto& c : cases) {
        char text[512];
        std::snprintf(text, sizeof text, table, c.version);
        bundle_.write("lookup.plist", text);
        fu_->setFilenameLookupDictionary(nullptr);
        fu_->loadFilenameLookupDictionaryFromFile("lookup.plist");
        EXPECT_EQ(fu_->fullPathForFilename("a.png"), c.used ? inBundle("b.png") : "a.png") << c.version;
    }
    bundle_.write("nometa.plist",
                  "<plist><dict><key>filenames</key><dict><key>a.png</key>"
                  "<string>c.png</string></dict></dict></plist>");
    fu_->loadFilenameLookupDictionaryFromFile("nometa.plist");
    EXPECT_EQ(fu_->fullPathForFilename("a.png"), "a.png");
}

TEST_F(CCFileUtilsTest, GetFileDataReadsWholeRegularFilesOnly) {
    bundle_.write("ui_res/data.bin", std::string("ab\0cd", 5));
    bundle_.write("ui_res/empty.bin", "");
    bundle_.write("ui_res/folder/inside", "x");
    fu_->setSearchPaths({"ui_res"});
    const struct {
        const char* name;
        bool found;
        std::string content;
    } cases[] = {
        {"data.bin", true, std::string("ab\0cd", 5)},
        {"empty.bin", true, ""},
        {"missing.bin", false, ""},
        {"folder", false, ""},
    };
    for (const auto& c : cases) {
        unsigned long size = 99;
        unsigned char* data = fu_->getFileData(c.name, "rb", &size);
        EXPECT_EQ(data != nullptr, c.found) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(data), size), c.content) << c.name;
        delete[] data;
    }
}

TEST_F(CCFileUtilsTest, DevicePathsAndFlags) {
    EXPECT_EQ(fu_->getWritablePath(), home_.file("Documents/"));
    const struct {
        const char* path;
        bool absolute;
    } cases[] = {{"/a", true}, {"~/a", true}, {"a/b", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(fu_->isAbsolutePath(c.path), c.absolute) << c.path;
    bundle_.write("dir/f.txt", "f");
    EXPECT_TRUE(fu_->isFileExist("dir/f.txt"));
    EXPECT_TRUE(fu_->isFileExist(inBundle("dir/f.txt")));
    EXPECT_FALSE(fu_->isFileExist("dir/g.txt"));
    EXPECT_FALSE(fu_->isFileExist(""));
    EXPECT_TRUE(fu_->isPopupNotify());
    fu_->setPopupNotify(false);
    CCFileUtils::purgeFileUtils();
    EXPECT_FALSE(CCFileUtils::sharedFileUtils()->isPopupNotify());
    CCFileUtils::sharedFileUtils()->setPopupNotify(true);
    EXPECT_EQ(CCFileUtils::sharedFileUtils()->getClassTypeInfo(), CCFileUtils::sharedFileUtils()->getClassTypeInfo());
    EXPECT_NE(CCFileUtils::sharedFileUtils()->getClassTypeInfo(), 0u);
}

class CCFileUtilsZipTest : public CCFileUtilsTest {
protected:
    // Writes an archive of the given entries, stored or deflated.
    std::string makeZip(const std::vector<std::pair<std::string, std::string>>& entries, int method = Z_DEFLATED) {
        const std::string path = home_.file("pack.zip");
        zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& entry : entries) {
            zip_fileinfo info{};
            zipOpenNewFileInZip(zip, entry.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, method,
                                Z_DEFAULT_COMPRESSION);
            zipWriteInFileInZip(zip, entry.second.data(), static_cast<unsigned>(entry.second.size()));
            zipCloseFileInZip(zip);
        }
        zipClose(zip, nullptr);
        return path;
    }

    std::string read(const std::string& zip, const char* entry, bool& found) {
        unsigned long size = 7;
        unsigned char* data = fu_->getFileDataFromZip(zip.c_str(), entry, &size);
        found = data != nullptr;
        std::string content(reinterpret_cast<char*>(data), size);
        delete[] data;
        return content;
    }
};

TEST_F(CCFileUtilsZipTest, ReadsEntriesByExactName) {
    const std::string big(100000, 'z');
    const std::string zip = makeZip({{"a.txt", "alpha"}, {"dir/b.bin", big}, {"empty", ""}, {"../evil", "x"}});
    const struct {
        const char* entry;
        bool found;
        std::string content;
    } cases[] = {
        {"a.txt", true, "alpha"}, {"dir/b.bin", true, big}, {"empty", true, ""},   {"A.TXT", false, ""},
        {"missing", false, ""},   {"../evil", false, ""},   {"/a.txt", false, ""},
    };
    for (const auto& c : cases) {
        bool found = false;
        EXPECT_EQ(read(zip, c.entry, found), c.content) << c.entry;
        EXPECT_EQ(found, c.found) << c.entry;
    }
    bool found = true;
    EXPECT_EQ(read(home_.file("none.zip"), "a.txt", found), "");
    EXPECT_FALSE(found);
    unsigned long size = 3;
    EXPECT_EQ(fu_->getFileDataFromZip("", "a.txt", &size), nullptr);
    EXPECT_EQ(fu_->getFileDataFromZip(nullptr, "a.txt", &size), nullptr);
    EXPECT_EQ(fu_->getFileDataFromZip(zip.c_str(), nullptr, &size), nullptr);
    EXPECT_EQ(size, 0u);
}

TEST_F(CCFileUtilsZipTest, ACorruptedEntryIsNotReturned) {
    const std::string zip = makeZip({{"s.txt", "stored content"}}, 0);
    std::string bytes = home_.read("pack.zip");
    const size_t at = bytes.find("stored content");
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 'X';
    home_.write("pack.zip", bytes);
    bool found = true;
    read(zip, "s.txt", found);
    EXPECT_FALSE(found);
}

}  // namespace
