#include "platform/CCDamagedFiles.h"

#include "Foundation/NSBundle.h"
#include "Foundation/NSPathUtilities.h"
#include "cocoa/CCAutoreleasePool.h"
#include "platform/CCFileUtils.h"

#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

class CCDamagedFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        NSBundle::setMainBundlePath(bundle.path());
        NSSetHomeDirectory(home.path());
        CCFileUtils::purgeFileUtils();
        files = CCFileUtils::sharedFileUtils();
        downloads = files->getWritablePath();
        files->setSearchPaths({downloads, ""});
        CCDamagedFiles::reset();
        CCDamagedFiles::setListener([this](const std::string& name) { told.push_back(name); });
    }
    void TearDown() override {
        CCDamagedFiles::setListener(nullptr);
        CCFileUtils::purgeFileUtils();
        CCPoolManager::sharedPoolManager()->pop();
    }
    std::string download(const std::string& name) {
        std::filesystem::create_directories(std::filesystem::path(downloads + name).parent_path());
        std::ofstream(downloads + name) << "damaged";
        return downloads + name;
    }

    TempDirectory bundle;
    TempDirectory home;
    CCFileUtils* files = nullptr;
    std::string downloads;
    std::vector<std::string> told;
};

// A damaged download gives way to the bundle's copy, silently; it is removed either way, and a
// file without another copy is told once by its name.
TEST_F(CCDamagedFilesTest, ADownloadGivesWayToTheBundleAndAFileWithoutACopyIsToldOnce) {
    bundle.write("ui/a.ccbi", "bundle");
    const std::string downloaded = download("ui/a.ccbi");
    ASSERT_EQ(files->fullPathForFilename("ui/a.ccbi"), downloaded);
    EXPECT_EQ(CCDamagedFiles::report(downloaded, "layout"), bundle.file("ui/a.ccbi"));
    EXPECT_FALSE(std::filesystem::exists(downloaded));
    EXPECT_EQ(files->fullPathForFilename("ui/a.ccbi"), bundle.file("ui/a.ccbi"));
    EXPECT_TRUE(told.empty());

    const std::string alone = download("ui/new.plist");
    EXPECT_EQ(CCDamagedFiles::report(alone, "sprite sheet"), "");
    EXPECT_FALSE(std::filesystem::exists(alone));
    EXPECT_EQ(told, std::vector<std::string>{"ui/new.plist"});

    bundle.write("zconfig/words_info.xml", "cut");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(CCDamagedFiles::report(bundle.file("zconfig/words_info.xml"), "table"), "");
    EXPECT_TRUE(std::filesystem::exists(bundle.file("zconfig/words_info.xml"))) << "the bundle is never changed";
    EXPECT_EQ(told, (std::vector<std::string>{"ui/new.plist", "zconfig/words_info.xml"}));
}

}  // namespace
