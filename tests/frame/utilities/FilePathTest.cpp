#include "utilities/FilePath.h"

#include "Foundation/NSPathUtilities.h"
#include "platform/CCFileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class FilePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/filepath-test-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        home = pattern;
        NSSetHomeDirectory(home);
        writable = engine::CCFileUtils::sharedFileUtils()->getWritablePath();
        ASSERT_EQ(home + "/Documents/", writable);
    }
    void TearDown() override { ASSERT_EQ(0, std::system(("rm -rf '" + home + "'").c_str())); }

    bool isDirectory(const std::string& path) {
        struct stat info;
        return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }

    std::string home, writable;
};

TEST_F(FilePathTest, CreatesEveryDirectoryBelowTheWritableDirectory) {
    struct Case {
        std::string path;
        std::vector<std::string> made;
    };
    const std::vector<Case> cases = {
        {"ab/c/dd", {"ab", "ab/c", "ab/c/dd"}},
        {"W:x/y/", {"x", "x/y"}},
        {"ab\\cd", {"ab", "ab/cd"}},
        {"./res//img", {".", "res", "res/img"}},
        {"z", {}},
        // A path outside the writable directory is made inside it, under the same names.
        {"/etc/evil", {"etc", "etc/evil"}},
        {"\\abs\\evil", {"abs", "abs/evil"}},
        {"H:/outside/x", {"outside", "outside/x"}},
    };
    for (const Case& c : cases) {
        std::string path = c.path;
        if (c.path.compare(0, 2, "W:") == 0) path = writable + c.path.substr(2);
        if (c.path.compare(0, 2, "H:") == 0) path = home + c.path.substr(2);
        const std::string below = c.path.compare(0, 2, "H:") == 0 ? writable + home.substr(1) + "/" : writable;
        EXPECT_TRUE(createDirectories(path.c_str())) << c.path;
        for (const std::string& made : c.made) EXPECT_TRUE(isDirectory(below + made)) << c.path << " " << made;
    }
    EXPECT_FALSE(isDirectory(writable + "z"));
    EXPECT_FALSE(isDirectory(home + "/outside")) << "nothing is made outside the writable directory";
    EXPECT_TRUE(createDirectories("ab/c"));  // existing directories count as success
    EXPECT_FALSE(createDirectories(nullptr));
}

TEST_F(FilePathTest, RefusesPathsThatLeaveTheWritableDirectory) {
    const std::vector<std::string> escapes = {"../out", "a/../../out", "a\\..\\..\\out",
                                              "..",     "W:../out",    "/a/../../out"};
    for (std::string path : escapes) {
        if (path.compare(0, 2, "W:") == 0) path = writable + path.substr(2);
        EXPECT_FALSE(isInsideWritablePath(path.c_str())) << path;
        EXPECT_FALSE(createDirectories(path.c_str())) << path;
    }
    for (const std::string path : {"/etc/evil", "\\abs\\evil"})
        EXPECT_FALSE(isInsideWritablePath(path.c_str())) << path << ": opened as it stands, it is outside";
    EXPECT_FALSE(isDirectory(home + "/out"));
    EXPECT_FALSE(isDirectory(writable + "a"));
    const std::vector<std::string> inside = {"a/b", "a..b/c", "...", "./a", "x/y"};
    for (const std::string& path : inside) {
        EXPECT_TRUE(isInsideWritablePath((writable + path).c_str())) << path;
        EXPECT_FALSE(isInsideWritablePath(path.c_str())) << path << ": relative paths open from the working directory";
    }
    EXPECT_FALSE(isInsideWritablePath((writable.substr(0, writable.size() - 1) + "2/x").c_str()))
        << "a sibling whose name starts alike";
    EXPECT_FALSE(isInsideWritablePath(""));
}

TEST_F(FilePathTest, AFolderFileIsAPlainNameInsideItsFolder) {
    EXPECT_EQ(writable + "pics/a.png", writableFolderFile("pics", "a.png"));
    EXPECT_TRUE(isDirectory(writable + "pics"));
    EXPECT_EQ(writable + "pics/..a", writableFolderFile("pics", "..a"));
    for (const std::string name : {"", ".", "..", "../a.png", "a/b.png", "a\\b.png", "/etc/evil"})
        EXPECT_EQ("", writableFolderFile("pics", name)) << name;
}

TEST(PathTextTest, JoinTrimAndReplace) {
    EXPECT_EQ("a/b/c", joinPath("a/", "/b/", "", "c", nullptr));
    EXPECT_EQ("a/b//c", joinPathKeepEmpty("a/", "/b/", "", "c", nullptr));
    EXPECT_EQ("a/b", joinPathKeepEmpty("a//", "b", nullptr));
    EXPECT_EQ("x", joinPath("x", nullptr));
    EXPECT_EQ("/x/", trimPathSeparators("//x//"));
    EXPECT_EQ("", trimPathSeparators(nullptr));
    EXPECT_EQ("/a/b", replacePathSeparators("\\a\\b", nullptr));
    EXPECT_EQ("\\a\\b", replacePathSeparators("/a/b", "\\"));
    EXPECT_EQ("::a::b", replacePathSeparators("\\a\\b", "::"));
    EXPECT_EQ("", replacePathSeparators(nullptr, "/"));
    EXPECT_EQ("a.b.c", joinWithSeparator('.', "a.", ".b.", "c", nullptr));
    EXPECT_EQ("a..c", joinWithSeparator('.', "a", "", "c", nullptr));
    EXPECT_EQ("a.", joinWithSeparator(0, "a.", "b", nullptr));
}

TEST(PathTextTest, FileAccess) {
    EXPECT_TRUE(isFileAccessible("/", F_OK));
    EXPECT_FALSE(isFileAccessible("/no/such/file", F_OK));
    EXPECT_FALSE(isFileAccessible(nullptr, F_OK));
}

}  // namespace
