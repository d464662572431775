#include "AssetsManifest.h"

#include "Foundation/NSPathUtilities.h"
#include "cocoa/CCString.h"
#include "platform/CCFileUtils.h"
#include "platform/ios/CCUserDefault.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    std::filesystem::create_directories(storage + "ui");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next.version + " " + c.next.size + " " + c.next.url);
        manifest.reset(0);
        std::ofstream(storage + "ui/f") << "fffff";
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

// What the record holds as installed is checked against the disk when the record is read: a file
// that is not there whole is fetched again, and whatever is in its place goes.
TEST_F(AssetsManifestTest, DamagedInstalledFilesAreFetchedAgain) {
    namespace fs = std::filesystem;
    const std::string ui = storage + "ui/";
    const std::map<std::string, std::function<void(const std::string&)>> damages = {
        {"cut", [](const std::string& path) { fs::resize_file(path, 3); }},
        {"emptied", [](const std::string& path) { fs::resize_file(path, 0); }},
        {"grown", [](const std::string& path) { std::ofstream(path, std::ios::app) << "more"; }},
        {"missing", [](const std::string& path) { fs::remove(path); }},
        {"directory",
         [](const std::string& path) {
             fs::remove(path);
             fs::create_directories(path + "/inside");
         }},
        {"loop",
         [](const std::string& path) {
             fs::remove(path);
             fs::create_symlink(fs::path(path).filename(), path);
         }},
    };
    std::vector<FileLine> files = {{"whole", "1", "", "10", ""}};
    for (const auto& damage : damages) files.push_back({damage.first, "1", "", "10", ""});
    ASSERT_EQ(load(manifestXml("1", "", files)), 1);
    fs::create_directories(ui);
    for (const FileLine& file : files) {
        std::ofstream(ui + file.name) << "0123456789";
        manifest.onFileDownloaded(ui + file.name);
    }
    ASSERT_TRUE(manifest.isAllUpdated());
    for (const auto& damage : damages) damage.second(ui + damage.first);

    AssetsManifest restarted;
    restarted.setStorageDirectory(storage);
    ASSERT_TRUE(restarted.loadLocal(storage + "version/version-file-stats.plist"));
    restarted.rebuildPending();
    std::set<std::string> pending;
    for (const auto& damage : damages) {
        EXPECT_EQ(restarted.getFileAttribute("ui", damage.first, "updated"), "false") << damage.first;
        EXPECT_FALSE(fs::exists(fs::symlink_status(ui + damage.first)))
            << damage.first << " is cleared for its download";
        pending.insert(damage.first);
    }
    EXPECT_EQ(restarted.getFileAttribute("ui", "whole", "updated"), "true");
    EXPECT_EQ(restarted.getPendingCount(), static_cast<int>(damages.size()));
    EXPECT_EQ(readFile(ui + "whole"), "0123456789");
}

// A record too large to be read whole is not read: the update starts as without a record.
TEST_F(AssetsManifestTest, AnOversizedRecordIsTakenAsDamaged) {
    ASSERT_EQ(load(manifestXml("7", "", {{"a.png", "1", "", "1", ""}})), 1);
    const std::string recordPath = storage + "version/version-file-stats.plist";
    std::string record = readFile(recordPath);
    const size_t dict = record.find("<dict>") + 6;
    record.insert(dict, std::string(AssetsManifest::kMostFileBytes, ' '));
    std::ofstream(recordPath, std::ios::binary) << record;
    engine::CCUserDefault::sharedUserDefault()->setStringForKey("current-version-code", "6");

    AssetsManifest restarted;
    restarted.setStorageDirectory(storage);
    EXPECT_FALSE(restarted.loadLocal(recordPath));
    restarted.setLocalPath(recordPath);
    EXPECT_EQ(restarted.getLocalVersion(), "6") << "the record's own version is not read";
}

TEST_F(AssetsManifestTest, UnreadableManifestIsRefused) {
    for (const std::string& xml : {std::string("not xml"), std::string("<files version=\"1\"/>")}) {
        EXPECT_EQ(load(xml), 0) << xml;
    }
    EXPECT_EQ(manifest.loadRemote(""), 0);
}

}  // namespace
