#include "AssetsUpdater.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "Foundation/NSPathUtilities.h"
#include "platform/CCFileUtils.h"
#include "devserver/http_server.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace {

std::string zipBytes(const std::string& path) {
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] :
         std::vector<std::pair<std::string, std::string>>{{"pack/", ""}, {"pack/in.txt", "inside"}}) {
        zip_fileinfo info = {};
        zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION);
        if (!content.empty()) zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class Recorder : public AssetsUpdaterDelegateProtocol {
public:
    void onNewVersion(int count, unsigned bytes) override {
        events.push_back("new " + std::to_string(count) + " " + std::to_string(bytes));
    }
    void onNoNewVersion() override { events.push_back("none"); }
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

    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 30);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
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
    AssetsUpdater* updater = new AssetsUpdater(storage.c_str(), web.url("/version.xml").c_str(), web.url("/").c_str());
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
    updater->release();
}

TEST_F(AssetsUpdaterTest, FailedDownloadReportsItsErrorAndStaysPending) {
    web.route("/version.xml", {200, manifest("missing.zip"), "text/xml"});
    AssetsUpdater* updater = new AssetsUpdater(storage.c_str(), web.url("/version.xml").c_str(), web.url("").c_str());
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

TEST_F(AssetsUpdaterTest, EmptyManifestUrlRequestsNothing) {
    AssetsUpdater* updater = new AssetsUpdater(storage.c_str(), "", "");
    updater->setDelegate(&recorder);
    EXPECT_EQ(updater->downloadVersionFile(), 0);
    EXPECT_TRUE(recorder.events.empty());
    updater->release();
}

}  // namespace
