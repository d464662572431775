#include "AssetsUpdater.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "Foundation/BackgroundWork.h"
#include "Foundation/NSPathUtilities.h"
#include "ZipTestSupport.h"
#include "platform/CCFileUtils.h"
#include "devserver/http_server.h"
#include "testsupport/EndlessBodyServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

std::string zipBytes(const std::string& path) {
    writeZip(path, {{"pack/", ""}, {"pack/in.txt", "inside"}});
    return readFile(path);
}

class Recorder : public AssetsUpdaterDelegateProtocol {
public:
    void onNewVersion(int count, unsigned bytes) override {
        events.push_back("new " + std::to_string(count) + " " + std::to_string(bytes));
    }
    void onNoNewVersion() override { events.push_back("none"); }
    void onCheckFailed(int code) override { events.push_back("check failed " + std::to_string(code)); }
    void onUpdateError(int code) override { events.push_back("error " + std::to_string(code)); }
    void onUpdateProgress(int percent) override { percents.push_back(percent); }
    void onDownloadProgress(unsigned, unsigned, double) override {}
    void onUpdateSuccess() override { events.push_back("success"); }
    void onUnzipProgress(const char*, int, const char*) override {}
    void onUnzipSuccess(const char* name, const char*) override { events.push_back(std::string("unzipped ") + name); }
    void onUnzipError(const char* name, const char*) override { events.push_back(std::string("unzip error ") + name); }
    std::vector<std::string> events;
    std::vector<int> percents;
};

class AssetsUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/updater-test-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        home = pattern;
        NSSetHomeDirectory(home);
        storage = engine::CCFileUtils::sharedFileUtils()->getWritablePath() + "res/";
        const std::string archive = zipBytes(home + "/built.zip");
        web.route("/files/a.txt", {200, std::string(100, 'a'), "application/octet-stream"});
        web.route("/files/pack.zip", {200, archive, "application/octet-stream"});
        ASSERT_TRUE(web.start());
        archiveSize = std::to_string(archive.size());
    }
    void TearDown() override {
        web.stop();
        std::filesystem::remove_all(home);
    }

    std::string manifest(const std::string& archiveName) {
        return "<files version=\"2\" bundleversion=\"1.0\"><group name=\"g\" relativepath=\"\" remotepath=\"files/\">"
               "<file name=\"a.txt\" version=\"1\" type=\"\" size=\"100\"/>"
               "<file name=\"" +
               archiveName + "\" version=\"1\" type=\"archive\" size=\"" + archiveSize +
               "\"/>"
               "</group></files>";
    }

    // Steps the main loop until done, each step once the updater's downloads and unpacking have
    // brought what they have on their way: the bound is in steps, far beyond what any check or
    // update here takes, so the machine's speed decides nothing.
    bool runUntil(const std::function<bool()>& done) {
        for (int step = 0; step < kMaxSteps; ++step) {
            if (done()) return true;
            BackgroundWork::waitUntilSettled();
            engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 30);
        }
        return done();
    }
    static constexpr int kMaxSteps = 30000;

    // The updater takes files from the test server's host only.
    AssetsUpdater* trusted(AssetsUpdater* updater) {
        updater->setSourceFilter(UpdateSourceFilter({web.url("/")}));
        return updater;
    }

    // An updater of the manifest at /version.xml that has heard what the manifest holds.
    AssetsUpdater* decidedUpdater() {
        auto* updater =
            trusted(new AssetsUpdater(storage.c_str(), web.url("/version.xml").c_str(), web.url("/").c_str()));
        updater->setDelegate(&recorder);
        EXPECT_EQ(updater->downloadVersionFile(), 1);
        EXPECT_TRUE(runUntil([&] { return !recorder.events.empty(); }));
        return updater;
    }

    bool heard(const std::string& event) {
        return std::find(recorder.events.begin(), recorder.events.end(), event) != recorder.events.end();
    }

    std::string home, storage, archiveSize;
    devserver::HttpServer web;
    Recorder recorder;
};

TEST_F(AssetsUpdaterTest, DownloadsTheManifestThenItsFilesAndUnpacksTheArchive) {
    web.route("/version.xml", {200, manifest("pack.zip"), "text/xml"});
    AssetsUpdater* updater =
        trusted(new AssetsUpdater(storage.c_str(), web.url("/version.xml").c_str(), web.url("/").c_str()));
    updater->setDelegate(&recorder);
    ASSERT_EQ(updater->downloadVersionFile(), 1);
    const std::string announced = "new 2 " + std::to_string(100 + std::stoul(archiveSize));
    ASSERT_TRUE(runUntil([&] { return !recorder.events.empty(); }));
    ASSERT_EQ(recorder.events.front(), announced);

    ASSERT_EQ(updater->startUpdate(), 1);
    ASSERT_TRUE(runUntil([&] { return heard("success") || heard("error 2") || heard("error 8"); }));
    EXPECT_EQ(recorder.events.back(), "success");
    EXPECT_TRUE(heard("unzipped pack.zip"));
    EXPECT_EQ(recorder.percents.back(), 100);
    EXPECT_EQ(readFile(storage + "a.txt"), std::string(100, 'a'));
    EXPECT_EQ(readFile(storage + "pack/in.txt"), "inside");
    EXPECT_EQ(engine::CCFileUtils::sharedFileUtils()->getSearchPaths().front(), storage);
    EXPECT_TRUE(updater->isAllUpdated());
    EXPECT_EQ(updater->getLocalVersion(), "2");

    // Another try with nothing left to fetch ends at once.
    recorder.events.clear();
    ASSERT_EQ(updater->startUpdate(), 1);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"success"});
    updater->release();
}

TEST_F(AssetsUpdaterTest, FailedDownloadReportsItsErrorAndStaysPending) {
    web.route("/version.xml", {200, manifest("missing.zip"), "text/xml"});
    AssetsUpdater* updater =
        trusted(new AssetsUpdater(storage.c_str(), web.url("/version.xml").c_str(), web.url("").c_str()));
    updater->setDelegate(&recorder);
    ASSERT_EQ(updater->downloadVersionFile(), 1);
    ASSERT_TRUE(runUntil([&] { return !recorder.events.empty(); }));
    ASSERT_EQ(updater->startUpdate(), 1);
    ASSERT_TRUE(runUntil([&] { return heard("success") || heard("error 2"); }));
    EXPECT_EQ(recorder.events.back(), "error 2");
    EXPECT_EQ(updater->getPendingFileCount(), 1);
    EXPECT_EQ(readFile(storage + "a.txt"), std::string(100, 'a'));
    updater->release();
}

// An update whose files are all empty has a total of 0 bytes: its progress is whole, never a
// percentage of nothing.
TEST_F(AssetsUpdaterTest, AnUpdateOfEmptyFilesOnlyReportsItsProgressAsComplete) {
    web.route("/files/empty.txt", {200, "", "application/octet-stream"});
    web.route("/version.xml", {200,
                               "<files version=\"3\" bundleversion=\"1.0\"><group name=\"g\" relativepath=\"\" "
                               "remotepath=\"files/\"><file name=\"empty.txt\" version=\"1\" type=\"\" "
                               "size=\"0\"/></group></files>",
                               "text/xml"});
    AssetsUpdater* updater =
        trusted(new AssetsUpdater(storage.c_str(), web.url("/version.xml").c_str(), web.url("/").c_str()));
    updater->setDelegate(&recorder);
    ASSERT_EQ(updater->downloadVersionFile(), 1);
    ASSERT_TRUE(runUntil([&] { return !recorder.events.empty(); }));
    ASSERT_EQ(recorder.events.front(), "new 1 0");
    ASSERT_EQ(updater->startUpdate(), 1);
    ASSERT_TRUE(runUntil([&] { return heard("success") || heard("error 1") || heard("error 2"); }));
    EXPECT_EQ(recorder.events.back(), "success");
    ASSERT_FALSE(recorder.percents.empty());
    for (int percent : recorder.percents) EXPECT_TRUE(percent >= 0 && percent <= 100) << percent;
    EXPECT_EQ(recorder.percents.back(), 100);
    updater->release();
}

TEST_F(AssetsUpdaterTest, AFileIsCutOffAtItsManifestSize) {
    EndlessBodyServer endless("HTTP/1.1 200 OK\r\nContent-Length: 1000000000000\r\n\r\n", false);
    web.route("/version.xml", {200,
                               "<files version=\"2\" bundleversion=\"1.0\"><group name=\"g\" relativepath=\"\" "
                               "remotepath=\"\"><file name=\"a.txt\" version=\"1\" size=\"100\" url=\"" +
                                   endless.url() + "\"/></group></files>",
                               "text/xml"});
    AssetsUpdater* updater = decidedUpdater();
    ASSERT_EQ(updater->startUpdate(), 1);
    ASSERT_TRUE(runUntil([&] { return heard("success") || heard("error 2") || heard("error 5"); }));
    EXPECT_EQ(recorder.events.back(), "error 5") << "a file larger than its declared size";
    EXPECT_FALSE(endless.reachedCap());
    EXPECT_EQ(updater->getPendingFileCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(storage + "a.txt"));
    EXPECT_FALSE(std::filesystem::exists(storage + "a.txt.download"));
    updater->release();
}

// The frames an update of one archive of many entries takes, each frame seeing what the other
// threads had on its way by then: the unpacking's progress coalesces, and its end is taken in the
// frame after it came.
TEST_F(AssetsUpdaterTest, AnArchiveOfManyEntriesEndsWithinAFewFrames) {
    std::vector<ZipEntry> entries;
    for (int i = 0; i < 1000; ++i) entries.push_back({"many/" + std::to_string(i), "x"});
    writeZip(home + "/many.zip", entries);
    const std::string archive = readFile(home + "/many.zip");
    web.route("/files/many.zip", {200, archive, "application/zip"});
    web.route("/version.xml", {200,
                               "<files version=\"2\" bundleversion=\"1.0\"><group name=\"g\" relativepath=\"\" "
                               "remotepath=\"files/\"><file name=\"many.zip\" version=\"1\" type=\"archive\" size=\"" +
                                   std::to_string(archive.size()) + "\"/></group></files>",
                               "text/xml"});
    AssetsUpdater* updater = decidedUpdater();
    ASSERT_EQ(updater->startUpdate(), 1);
    int frames = 0;
    for (; frames < 2000 && !heard("success") && !heard("error 8"); ++frames) {
        BackgroundWork::waitUntilSettled();
        engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 60);
    }
    EXPECT_EQ(recorder.events.back(), "success");
    EXPECT_LE(frames, 120) << "the download, at most a frame per percent, and the end";
    EXPECT_TRUE(std::filesystem::exists(storage + "many/999"));
    updater->release();
}

TEST_F(AssetsUpdaterTest, EmptyManifestUrlRequestsNothing) {
    AssetsUpdater* updater = new AssetsUpdater(storage.c_str(), "", "");
    updater->setDelegate(&recorder);
    EXPECT_EQ(updater->downloadVersionFile(), 0);
    EXPECT_TRUE(recorder.events.empty());
    updater->release();
}

// A manifest that arrives but cannot be read ends the check with its cause; its copy does not stay
// for the next start to take.
TEST_F(AssetsUpdaterTest, AnUnreadableManifestEndsTheCheckWithItsCause) {
    const std::string whole = manifest("pack.zip");
    for (const std::string& body :
         {std::string("{}"), std::string(), whole.substr(0, whole.size() / 2), std::string("<files version=\"2\"/>")}) {
        SCOPED_TRACE(body);
        recorder.events.clear();
        web.route("/version.xml", {200, body, "text/xml"});
        AssetsUpdater* updater = decidedUpdater();
        EXPECT_EQ(recorder.events, std::vector<std::string>{"check failed 10"});
        EXPECT_FALSE(std::filesystem::exists(storage + "version/version-file.xml"));
        EXPECT_EQ(updater->getPendingFileCount(), 0);
        updater->release();
    }
}

// The test server answers as 127.0.0.1 and as localhost: the second is another host, one the
// updater was not given.
TEST_F(AssetsUpdaterTest, AManifestOnAnotherHostIsNotFetched) {
    web.route("/version.xml", {200, manifest("pack.zip"), "text/xml"});
    const std::string elsewhere = "http://localhost:" + std::to_string(web.port()) + "/version.xml";
    AssetsUpdater* updater = trusted(new AssetsUpdater(storage.c_str(), elsewhere.c_str(), web.url("/").c_str()));
    updater->setDelegate(&recorder);
    EXPECT_EQ(updater->downloadVersionFile(), 1);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"check failed 11"});
    EXPECT_EQ(web.hits("/version.xml"), 0);
    updater->release();
}

// A file is fetched only from a trusted host over http(s): a manifest base URL elsewhere is not
// taken (the files come from the configured one), a file address elsewhere or over another
// scheme fails the update with its cause and is never asked for.
TEST_F(AssetsUpdaterTest, FilesComeOnlyFromTrustedHosts) {
    const std::string port = std::to_string(web.port());
    web.route("/elsewhere/files/a.txt", {200, std::string(100, 'a'), "application/octet-stream"});
    const struct {
        const char* name;
        std::string baseUrl;
        std::string fileUrl;
        const char* outcome;
    } cases[] = {
        {"base URL on another host", "http://localhost:" + port + "/elsewhere/", "", "success"},
        {"file URL on another host", "", "http://localhost:" + port + "/elsewhere/files/a.txt", "error 11"},
        {"file URL over ftp", "", "ftp://127.0.0.1:" + port + "/elsewhere/files/a.txt", "error 11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(storage);
        recorder.events.clear();
        web.route("/version.xml", {200,
                                   "<files version=\"2\" bundleversion=\"1.0\" baseurl=\"" + c.baseUrl +
                                       "\"><group name=\"g\" relativepath=\"\" remotepath=\"files/\"><file "
                                       "name=\"a.txt\" version=\"1\" size=\"100\" url=\"" +
                                       c.fileUrl + "\"/></group></files>",
                                   "text/xml"});
        const int trustedHits = web.hits("/files/a.txt");
        AssetsUpdater* updater = decidedUpdater();
        ASSERT_EQ(updater->startUpdate(), 1);
        ASSERT_TRUE(runUntil([&] { return heard("success") || heard("error 2") || heard("error 11"); }));
        EXPECT_EQ(recorder.events.back(), c.outcome);
        EXPECT_EQ(web.hits("/elsewhere/files/a.txt"), 0);
        EXPECT_EQ(web.hits("/files/a.txt") - trustedHits, c.fileUrl.empty() ? 1 : 0);
        updater->release();
    }
}

// The archive's download succeeds but its directory cannot be made: a file is in the way, and the
// update cannot be written (error 1).
class FailedUnpackTest : public AssetsUpdaterTest {
protected:
    void SetUp() override {
        AssetsUpdaterTest::SetUp();
        web.route("/version.xml", {200, manifest("pack.zip"), "text/xml"});
        std::filesystem::create_directories(storage);
        std::ofstream(storage + "pack") << "in the way";
    }

    AssetsUpdater* newUpdater() {
        auto* updater =
            trusted(new AssetsUpdater(storage.c_str(), web.url("/version.xml").c_str(), web.url("/").c_str()));
        updater->setDelegate(&recorder);
        return updater;
    }

    // Runs the first update up to its failure; the archive is still to be installed.
    AssetsUpdater* failFirstUnpack() {
        AssetsUpdater* updater = newUpdater();
        EXPECT_EQ(updater->downloadVersionFile(), 1);
        EXPECT_TRUE(runUntil([&] { return !recorder.events.empty(); }));
        EXPECT_EQ(updater->startUpdate(), 1);
        EXPECT_TRUE(runUntil([&] { return heard("success") || heard("error 1"); }));
        EXPECT_EQ(recorder.events.back(), "error 1");
        EXPECT_TRUE(heard("unzip error pack.zip"));
        EXPECT_EQ(updater->getPendingFileCount(), 1);
        EXPECT_FALSE(updater->isAllUpdated());
        std::filesystem::remove(storage + "pack");
        recorder.events.clear();
        return updater;
    }

    void expectInstalledBy(AssetsUpdater* updater) {
        ASSERT_EQ(updater->startUpdate(), 1);
        ASSERT_TRUE(runUntil([&] { return heard("success") || heard("error 2") || heard("error 8"); }));
        EXPECT_EQ(recorder.events.back(), "success");
        EXPECT_TRUE(heard("unzipped pack.zip"));
        EXPECT_EQ(readFile(storage + "pack/in.txt"), "inside");
        EXPECT_TRUE(updater->isAllUpdated());
        EXPECT_EQ(web.hits("/files/pack.zip"), 2);
        EXPECT_EQ(web.hits("/files/a.txt"), 1) << "what was installed is not fetched again";
    }
};

TEST_F(FailedUnpackTest, TryingAgainFetchesAndUnpacksTheArchiveAgain) {
    AssetsUpdater* updater = failFirstUnpack();
    expectInstalledBy(updater);
    updater->release();

    AssetsUpdater* restarted = newUpdater();
    EXPECT_EQ(restarted->checkLocalVersion(), 0);
    EXPECT_EQ(recorder.events.back(), "none");
    restarted->release();
}

TEST_F(FailedUnpackTest, TheNextStartStillAppliesTheArchive) {
    failFirstUnpack()->release();

    AssetsUpdater* restarted = newUpdater();
    EXPECT_EQ(restarted->checkLocalVersion(), 1);
    ASSERT_FALSE(recorder.events.empty());
    EXPECT_EQ(recorder.events.front(), "new 1 " + archiveSize);
    recorder.events.clear();
    expectInstalledBy(restarted);
    restarted->release();
}

}  // namespace
