#include "AssetsManifest.h"

#include "Foundation/NSPathUtilities.h"
#include "cocoa/CCString.h"
#include "platform/CCFileUtils.h"
#include "platform/ios/CCUserDefault.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace {

struct FileLine {
    std::string name, version, type, size, url;
};

std::string manifestXml(const std::string& version, const std::string& remotePath, const std::vector<FileLine>& files,
                        const std::string& extraGroup = "") {
    std::string xml = "<files version=\"" + version +
                      "\" bundleversion=\"1.2\" baseurl=\"http://cdn.example/\">"
                      "<group name=\"ui\" relativepath=\"ui/\" remotepath=\"" +
                      remotePath + "\">";
    for (const FileLine& f : files) {
        xml += "<file name=\"" + f.name + "\" extend=\"\" version=\"" + f.version + "\" type=\"" + f.type +
               "\" size=\"" + f.size + "\" url=\"" + f.url + "\"/>";
    }
    return xml + "</group>" + extraGroup + "</files>";
}

class AssetsManifestTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/manifest-test-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        home = pattern;
        NSSetHomeDirectory(home);
        storage = engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "res/";
        std::filesystem::create_directories(storage + "version");
        manifest.setStorageDirectory(storage);
        manifest.setLocalPath(storage + "version/version-file-stats.plist");
    }
    void TearDown() override {
        engine::CCUserDefault::purgeSharedUserDefault();
        std::filesystem::remove_all(home);
    }

    int load(const std::string& xml) {
        const std::string path = storage + "version/version-file.xml";
        std::ofstream(path) << xml;
        return manifest.loadRemote(path);
    }

    std::set<std::string> pendingNames() {
        std::set<std::string> names;
        engine::CCDictionary* pending = manifest.getPending();
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(pending, element) {
            auto* record = static_cast<engine::CCDictionary*>(element->getObject());
            names.insert(record->valueForKey("file-name")->getCString());
        }
        return names;
    }

    std::string pendingValue(const std::string& file, const char* key) {
        auto* record = dynamic_cast<engine::CCDictionary*>(manifest.getPending()->objectForKey(storage + "ui/" + file));
        return record != nullptr ? record->valueForKey(key)->getCString() : "(not pending)";
    }

    std::string home, storage;
    AssetsManifest manifest;
};

TEST_F(AssetsManifestTest, FirstRunFetchesEverythingAndRecordsIt) {
    ASSERT_EQ(load(manifestXml("5", "", {{"a.png", "1", "", "10", ""}, {"b.zip", "2", "archive", "32", ""}})), 1);
    EXPECT_EQ(pendingNames(), (std::set<std::string>{"a.png", "b.zip"}));
    EXPECT_EQ(manifest.getPendingSize(), 42u);
    EXPECT_EQ(pendingValue("a.png", "remote-path"), "ui/a.png");

    AssetsManifest reread;
    reread.setStorageDirectory(storage);
    ASSERT_TRUE(reread.loadLocal(storage + "version/version-file-stats.plist"));
    EXPECT_EQ(reread.getFileAttribute("ui", "a.png", "updated"), "false");
    EXPECT_EQ(reread.getFileAttribute("ui", "b.zip", "updated"), "false");
    EXPECT_EQ(reread.getLocalVersion(), "5");
    EXPECT_EQ(reread.getLocalBundleVersion(), "1.2");
    EXPECT_EQ(reread.getBaseUrl(), "http://cdn.example/");
    EXPECT_EQ(engine::CCUserDefault::sharedUserDefault()->getStringForKey("current-version-code"), "5");
    EXPECT_TRUE(manifest.onFileDownloaded(storage + "ui/b.zip"));
    EXPECT_FALSE(manifest.onFileDownloaded(storage + "ui/a.png"));
}

TEST_F(AssetsManifestTest, AnArchiveIsRecordedOnlyOnceItIsUnpacked) {
    ASSERT_EQ(load(manifestXml("5", "", {{"a.png", "1", "", "10", ""}, {"b.zip", "2", "archive", "32", ""}})), 1);
    EXPECT_TRUE(manifest.onFileDownloaded(storage + "ui/b.zip"));
    EXPECT_FALSE(manifest.onFileDownloaded(storage + "ui/a.png"));
    EXPECT_EQ(pendingNames(), std::set<std::string>{"b.zip"});
    const auto recorded = [&](const char* file) {
        AssetsManifest reread;
        reread.loadLocal(storage + "version/version-file-stats.plist");
        return reread.getFileAttribute("ui", file, "updated");
    };
    EXPECT_EQ(recorded("a.png"), "true");
    EXPECT_EQ(recorded("b.zip"), "false");

    manifest.markInstalled(storage + "ui/b.zip");
    EXPECT_TRUE(manifest.isAllUpdated());
    EXPECT_EQ(recorded("b.zip"), "true");
}

TEST_F(AssetsManifestTest, MergeChoosesChangedFilesOnly) {
    struct Case {
        FileLine next;
        bool pending;
    };
    const std::vector<Case> cases = {
        {{"f", "10", "", "5", ""}, true},                       // 3 -> 10 is newer, numerically
        {{"f", "2", "", "5", ""}, false},                       // older version
        {{"f", "03", "", "5", ""}, false},                      // same number
        {{"f", "3", "", "6", ""}, true},                        // size changed
        {{"f", "3", "", "5", "http://other.example/f"}, true},  // url changed
        {{"f", "3", "", "5", ""}, false},                       // unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next.version + " " + c.next.size + " " + c.next.url);
        manifest.reset(0);
        ASSERT_EQ(load(manifestXml("1", "", {{"f", "3", "", "5", ""}})), 1);
        manifest.setFileUpdated("ui", "f", true);
        manifest.saveLocal();
        ASSERT_EQ(load(manifestXml("2", "", {c.next})), 1);
        EXPECT_EQ(pendingNames().count("f") == 1, c.pending);
    }
}

TEST_F(AssetsManifestTest, RemotePathJoinsTheGroupPathAndTheName) {
    ASSERT_EQ(load(manifestXml("1", "res/", {{"a.png", "1", "", "1", ""}})), 1);
    EXPECT_EQ(pendingValue("a.png", "remote-path"), "res/a.png");
    EXPECT_EQ(pendingValue("a.png", "relative-path"), "ui/a.png");
}

TEST_F(AssetsManifestTest, GroupsDroppedByTheManifestChooseNothing) {
    const std::string extra =
        "<group name=\"fx\" relativepath=\"fx/\" remotepath=\"\"><file name=\"x\" version=\"1\"/></group>";
    ASSERT_EQ(load(manifestXml("1", "", {{"a", "1", "", "1", ""}}, extra)), 1);
    EXPECT_EQ(pendingNames().size(), 2u);
    ASSERT_EQ(load(manifestXml("2", "", {{"a", "2", "", "1", ""}})), 1);
    EXPECT_TRUE(pendingNames().empty());
}

TEST_F(AssetsManifestTest, NamesLeadingOutOfTheWritableDirectoryAreNotFetched) {
    ASSERT_EQ(load(manifestXml("1", "", {{"../../../escape.txt", "1", "", "1", ""}, {"ok.png", "1", "", "1", ""}})), 1);
    EXPECT_EQ(pendingNames(), std::set<std::string>{"ok.png"});
}

TEST_F(AssetsManifestTest, ResetRemovesFilesRecordAndVersion) {
    ASSERT_EQ(load(manifestXml("7", "", {{"a.png", "1", "", "1", ""}})), 1);
    std::filesystem::create_directories(storage + "ui");
    std::ofstream(storage + "ui/a.png") << "x";
    manifest.reset(1);
    EXPECT_FALSE(std::filesystem::exists(storage + "ui/a.png"));
    EXPECT_FALSE(std::filesystem::exists(storage + "version/version-file-stats.plist"));
    EXPECT_FALSE(std::filesystem::exists(storage + "version/version-file.xml"));
    EXPECT_EQ(manifest.getLocalVersion(), "");
}

// The local record is read back from disk: a damaged one may hold other values where groups and
// files belong. Those entries are left out; the manifest's own files are still fetched.
TEST_F(AssetsManifestTest, DamagedLocalRecordEntriesAreLeftOut) {
    const std::string head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
        "<key>metadata</key><dict><key>version</key><string>1</string></dict><key>groups</key><dict>"
        "<key>ui</key><dict><key>name</key><string>ui</string><key>relative-path</key><string>ui/</string>"
        "<key>files</key><dict><key>stray</key><string>not a file</string></dict></dict>";
    const std::string recordPath = storage + "version/version-file-stats.plist";
    std::ofstream(recordPath) << head + "</dict></dict></plist>";
    ASSERT_EQ(load(manifestXml("2", "", {{"a.png", "1", "", "1", ""}})), 1);
    EXPECT_EQ(pendingNames(), std::set<std::string>{"a.png"});

    std::ofstream(recordPath) << head + "<key>zz</key><string>not a group</string></dict></dict></plist>";
    AssetsManifest reread;
    reread.setStorageDirectory(storage);
    ASSERT_TRUE(reread.loadLocal(recordPath));
    engine::CCArray* paths = engine::CCArray::create();
    reread.rebuildPending(paths);
    EXPECT_EQ(paths->count(), 0u);
    EXPECT_EQ(reread.getPendingCount(), 0);
}

TEST_F(AssetsManifestTest, UnreadableManifestIsRefused) {
    for (const std::string& xml : {std::string("not xml"), std::string("<files version=\"1\"/>")}) {
        EXPECT_EQ(load(xml), 0) << xml;
    }
    EXPECT_EQ(manifest.loadRemote(""), 0);
}

}  // namespace
