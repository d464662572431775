#include "Foundation/NSBundle.h"
#include "Foundation/NSPathUtilities.h"

#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(NSBundle, FindsResourcesByNameTypeAndDirectory) {
    TempDirectory dir;
    dir.write("Info.plist", "<plist><dict><key>CFBundleVersion</key><string>1.2.0</string></dict></plist>");
    const std::string top = dir.write("icon.png", "x");
    const std::string nested = dir.write("ui_res/sub/a.png", "x");
    dir.write("ui_ccb/b.ccbi", "x");
    NSBundle::setMainBundlePath(dir.path() + "/");
    const NSBundle& bundle = NSBundle::mainBundle();
    EXPECT_EQ(bundle.bundlePath(), dir.path());

    const struct {
        const char* name;
        const char* type;
        const char* directory;
        std::string expected;
    } cases[] = {
        {"icon.png", "", "", top},
        {"icon", "png", "", top},
        {"a.png", "", "ui_res/sub/", nested},
        {"a.png", "", "ui_res/sub", nested},
        {"a.png", "", "ui_res", ""},
        {"b.ccbi", "", "ui_res/sub/", ""},
        {"sub", "", "ui_res/", dir.path() + "/ui_res/sub"},
        {"", "", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bundle.pathForResource(c.name, c.type, c.directory), c.expected) << c.name << " in " << c.directory;

    ASSERT_NE(bundle.objectForInfoDictionaryKey("CFBundleVersion"), nullptr);
    EXPECT_EQ(bundle.objectForInfoDictionaryKey("CFBundleVersion")->stringValue(), "1.2.0");
    EXPECT_EQ(bundle.bundleIdentifier(), "");
}

TEST(NSBundle, ABundleWithoutInfoPlistHasAnEmptyInfoDictionary) {
    TempDirectory dir;
    NSBundle::setMainBundlePath(dir.path());
    EXPECT_EQ(NSBundle::mainBundle().infoDictionary().kind(), NSPropertyList::Kind::Dictionary);
    EXPECT_TRUE(NSBundle::mainBundle().infoDictionary().keys().empty());
}

TEST(NSPathUtilities, SandboxDirectoriesLiveUnderTheHome) {
    TempDirectory home;
    NSSetHomeDirectory(home.path() + "/");
    EXPECT_EQ(NSHomeDirectory(), home.path());
    const struct {
        NSSearchPathDirectory directory;
        std::string path;
    } cases[] = {
        {NSDocumentDirectory, home.file("Documents")},
        {NSCachesDirectory, home.file("Library/Caches")},
        {NSLibraryDirectory, home.file("Library")},
    };
    for (const auto& c : cases) {
        const auto paths = NSSearchPathForDirectoriesInDomains(c.directory, NSUserDomainMask, true);
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths[0], c.path);
        struct stat info;
        ASSERT_EQ(::stat(c.path.c_str(), &info), 0) << c.path;
        EXPECT_TRUE(S_ISDIR(info.st_mode));
    }
    EXPECT_EQ(NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, false)[0], "~/Documents");
    EXPECT_EQ(NSExpandTildeInPath("~/x"), home.file("x"));
    EXPECT_EQ(NSExpandTildeInPath("~x"), "~x");
    EXPECT_EQ(NSTemporaryDirectory(), home.file("tmp/"));
}

}  // namespace
