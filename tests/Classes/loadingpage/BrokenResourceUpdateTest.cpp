// A resource update that fails, as the player meets it on the assembled client against the demo
// world: the failure alert names the real cause, trying again waits longer after each failure,
// and the player can quit instead.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CCDirector.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSRunLoop.h"
#include "AssetsUpdater.h"
#include "QorvLanguage.h"
#include "ResourceUpdatePage.h"
#include "ResourceUpdater.h"
#include "UIKit/UIAlertView.h"
#include "label_nodes/CCLabelTTF.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TestPaths.h"
#include "testsupport/UIDriver.h"

namespace {

const char kManifestPath[] = "/app_package/resource/version/version-file.xml";
const char kArchivePath[] = "/app_package/resource/update-2.zip";
const unsigned kFailureTitle = 43072;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The world's manifest with its one archive at `url`, declared `size` bytes long.
std::string manifest(const std::string& url, size_t size) {
    return "<resources version=\"2\" bundleversion=\"1.0.0\"><group name=\"update\" relativepath=\"\" "
           "remotepath=\"\"><file name=\"update-2.zip\" version=\"2\" type=\"archive\" size=\"" +
           std::to_string(size) + "\" url=\"" + url + "\"/></group></resources>";
}

class BrokenResourceUpdateTest : public ::testing::Test {
protected:
    void TearDown() override {
        while (!UIAlertView::visibleAlerts().empty())
            UIAlertView::visibleAlerts().front()->dismissWithClickedButtonIndex(0);
        driver.stop();
        world.stop();
        NSFileManager::setFileSystemFreeSizeOverride(std::nullopt);
    }
    // The world offers its update, whose manifest and archive are as given; the archive lies at
    // its place in the world unless another address is given ("{port}" in it: the world's web port).
    bool start(const std::string& archive, size_t declaredSize, const std::string& elsewhere = "") {
        if (!world.start()) {
            ADD_FAILURE() << world.error();
            return false;
        }
        devserver::HttpServer& web = world.server().web();
        std::string url = elsewhere.empty() ? world.baseUrl() + kArchivePath : elsewhere;
        const size_t port = url.find("{port}");
        if (port != std::string::npos) url.replace(port, 6, std::to_string(web.port()));
        web.route(kManifestPath, {200, manifest(url, declaredSize), "text/xml"});
        web.route(kArchivePath, {200, archive, "application/zip"});
        if (!driver.start(world.clientOptions(home.file("home")))) {
            ADD_FAILURE() << driver.lastError();
            return false;
        }
        return true;
    }
    int archiveHits() { return world.server().web().hits(kArchivePath); }
    UIAlertView* failureAlert() {
        UIAlertView* alert = driver.visibleAlert();
        return alert && alert->title() == text(kFailureTitle) ? alert : nullptr;
    }
    // Confirms the update and waits for its failure alert; its message, or "" without one.
    std::string confirmAndFail() {
        if (!driver.stepUntil([&] { return driver.visibleAlert() != nullptr; }, "the update confirmation", 1000) ||
            driver.visibleAlert()->title() != text(43164) || !driver.answerAlert(text(43165)) ||
            !driver.stepUntil([&] { return failureAlert() != nullptr; }, "the failure alert", 1000)) {
            ADD_FAILURE() << driver.lastError();
            return "";
        }
        return failureAlert()->message();
    }
    std::string pageText() {
        ResourceUpdatePage* page = ResourceUpdater::getInstance()->getPage();
        return page && page->getDescription() ? page->getDescription()->getString() : "(no page)";
    }

    TempDirectory home;
    testsupport::DevServerFixture world{[] {
        devserver::WorldSwitches switches;
        switches.resourceUpdate = true;
        return switches;
    }()};
    testsupport::UIDriver driver;
};

struct Failure {
    const char* name;
    unsigned message;
};

class BrokenResourceUpdateCauseTest : public BrokenResourceUpdateTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(BrokenResourceUpdateCauseTest, TheAlertTellsTheCause) {
    const std::string name = GetParam().name;
    const std::string garbage(4096, 'z');
    if (name == "damaged") {
        ASSERT_TRUE(start(garbage, garbage.size()));
    } else if (name == "larger than declared") {
        ASSERT_TRUE(start(std::string(200000, 'z'), 100));
    } else if (name == "unreachable") {
        ASSERT_TRUE(start(garbage, garbage.size(), "http://127.0.0.1:1/update-2.zip"));
    } else if (name == "on another host") {
        ASSERT_TRUE(start(garbage, garbage.size(), std::string("http://localhost:{port}") + kArchivePath));
    } else if (name == "over ftp") {
        ASSERT_TRUE(start(garbage, garbage.size(), std::string("ftp://127.0.0.1:{port}") + kArchivePath));
    } else {
        NSFileManager::setFileSystemFreeSizeOverride(1000);
        ASSERT_TRUE(start(garbage, garbage.size()));
    }
    EXPECT_EQ(confirmAndFail(), text(GetParam().message));
    ASSERT_NE(failureAlert(), nullptr);
    EXPECT_EQ(failureAlert()->buttonTitles(), (std::vector<std::string>{text(43080), text(10018)}));
    if (name == "on another host" || name == "over ftp") EXPECT_EQ(archiveHits(), 0) << "never asked for";
}

INSTANTIATE_TEST_SUITE_P(Causes, BrokenResourceUpdateCauseTest,
                         ::testing::Values(Failure{"damaged", 920592}, Failure{"larger than declared", 920594},
                                           Failure{"unreachable", 43077}, Failure{"no space", 920595},
                                           Failure{"on another host", 920596}, Failure{"over ftp", 920596}),
                         [](const ::testing::TestParamInfo<Failure>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// Each try after a failure waits longer than the one before, the page saying how long; the player
// may quit instead.
TEST_F(BrokenResourceUpdateTest, TriesWaitLongerEachTimeAndThePlayerCanQuit) {
    const std::string garbage(4096, 'z');
    ASSERT_TRUE(start(garbage, garbage.size()));
    ASSERT_EQ(confirmAndFail(), text(920592));
    EXPECT_EQ(archiveHits(), 1);
    ASSERT_TRUE(driver.saveFrame(TestPaths::binaryDir() + "/screenshots/resource_update_failure.png"))
        << driver.lastError();
    const int frameRate =
        static_cast<int>(std::lround(1.0 / engine::CCDirector::sharedDirector()->getAnimationInterval()));
    for (int wait : {2, 4}) {
        SCOPED_TRACE(wait);
        const int hits = archiveHits();
        ASSERT_TRUE(driver.answerAlert(text(10018))) << driver.lastError();
        ASSERT_TRUE(driver.step());
        EXPECT_EQ(pageText(), "Trying again in " + std::to_string(wait) + " s");
        if (wait == 2)
            ASSERT_TRUE(driver.saveFrame(TestPaths::binaryDir() + "/screenshots/resource_update_retry_wait.png"))
                << driver.lastError();
        ASSERT_TRUE(driver.step((wait - 1) * frameRate));
        EXPECT_EQ(archiveHits(), hits) << "nothing is fetched before the wait is over";
        ASSERT_TRUE(driver.stepUntil([&] { return failureAlert() != nullptr; }, "the next failure", 2 * frameRate))
            << driver.lastError();
        EXPECT_EQ(archiveHits(), hits + 1);
    }
    EXPECT_FALSE(NSRunLoop::mainRunLoop().stopped());
    ASSERT_TRUE(driver.answerAlert(text(43080))) << driver.lastError();
    EXPECT_TRUE(NSRunLoop::mainRunLoop().stopped()) << "the app ends";
}

// The resource check's outcomes that cannot be decided end in an alert that names the cause and
// offers to ask again: a manifest that arrives unreadable, or one offered from a host the package
// configuration does not name (which is never asked for).
class UndecidedCheckTest : public ::testing::Test {
protected:
    void TearDown() override {
        while (!UIAlertView::visibleAlerts().empty())
            UIAlertView::visibleAlerts().front()->dismissWithClickedButtonIndex(0);
        driver.stop();
        if (world) world->stop();
    }
    // The world with its update offered, its manifest answered as given unless empty.
    bool start(devserver::WorldSwitches switches, const std::string& manifestBody = "") {
        switches.resourceUpdate = true;
        world = std::make_unique<testsupport::DevServerFixture>(switches);
        if (!world->start()) {
            ADD_FAILURE() << world->error();
            return false;
        }
        if (!manifestBody.empty()) web().route(kManifestPath, {200, manifestBody, "text/xml"});
        if (!driver.start(world->clientOptions(home.file("home")))) {
            ADD_FAILURE() << driver.lastError();
            return false;
        }
        return true;
    }
    devserver::HttpServer& web() { return world->server().web(); }
    // The alert shown once the check ends, or null when none came.
    UIAlertView* checkAlert() {
        if (!driver.stepUntil([&] { return driver.visibleAlert() != nullptr; }, "the check's alert", 1000))
            return nullptr;
        return driver.visibleAlert();
    }
    TempDirectory home;
    std::unique_ptr<testsupport::DevServerFixture> world;
    testsupport::UIDriver driver;
};

TEST_F(UndecidedCheckTest, AnUnreadableManifestIsToldAndAskedForAgain) {
    ASSERT_TRUE(start({}, "{}"));
    UIAlertView* alert = checkAlert();
    ASSERT_NE(alert, nullptr) << driver.lastError();
    EXPECT_EQ(alert->title(), text(kFailureTitle));
    EXPECT_EQ(alert->message(), text(920597));
    ASSERT_TRUE(driver.saveFrame(TestPaths::binaryDir() + "/screenshots/resource_manifest_unreadable.png"))
        << driver.lastError();
    // The world mends its manifest: asking again reaches the update's confirmation.
    web().route(kManifestPath, {200, manifest(world->baseUrl() + kArchivePath, 10), "text/xml"});
    ASSERT_TRUE(driver.answerAlert(text(10018))) << driver.lastError();
    alert = checkAlert();
    ASSERT_NE(alert, nullptr) << driver.lastError();
    EXPECT_EQ(alert->title(), text(43164));
    EXPECT_EQ(web().hits(kManifestPath), 2);
}

TEST_F(UndecidedCheckTest, AManifestOnAnotherHostIsRefusedSayingWhy) {
    devserver::WorldSwitches switches;
    switches.resourceLinkHost = "localhost";
    ASSERT_TRUE(start(switches));
    UIAlertView* alert = checkAlert();
    ASSERT_NE(alert, nullptr) << driver.lastError();
    EXPECT_EQ(alert->title(), text(kFailureTitle));
    EXPECT_EQ(alert->message(), text(920596));
    EXPECT_EQ(web().hits(kManifestPath), 0);
}

// An installed archive, or a file unpacked from it, damaged between two runs is fetched again at
// the next start: the player is asked to confirm the download again and the road goes on once
// every file is whole.
class DamagedInstallTest : public BrokenResourceUpdateTest, public ::testing::WithParamInterface<const char*> {
protected:
    bool updateDone() {
        return driver.stepUntil([&] { return driver.visibleAlert() != nullptr; }, "the update confirmation", 1000) &&
               driver.visibleAlert()->title() == text(43164) && driver.answerAlert(text(43165)) &&
               driver.stepUntil([&] { return ResourceUpdater::getInstance()->getAssetsUpdater()->isAllUpdated(); },
                                "the update", 1000);
    }
    std::string installed(const std::string& name) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.file("home")))
            if (entry.path().filename() == name) return entry.path();
        return "";
    }
};

TEST_P(DamagedInstallTest, IsFetchedAgainAtTheNextStart) {
    const std::string damage = GetParam();
    ASSERT_TRUE(world.start()) << world.error();
    ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
    ASSERT_TRUE(updateDone()) << driver.lastError();
    const std::string archive = installed("update-2.zip");
    const std::string notice = installed("notice.txt");
    ASSERT_FALSE(archive.empty());
    ASSERT_FALSE(notice.empty());
    const uintmax_t archiveSize = std::filesystem::file_size(archive);
    const std::string noticeText = readFile(notice);
    driver.stop();

    if (damage == "archive cut") {
        std::filesystem::resize_file(archive, archiveSize / 2);
    } else if (damage == "unpacked file cut") {
        std::filesystem::resize_file(notice, noticeText.size() / 2);
    } else if (damage == "unpacked file a folder") {
        std::filesystem::remove(notice);
        std::filesystem::create_directories(notice + "/inside");
    } else {
        std::filesystem::remove(notice);
        std::filesystem::create_symlink(notice, notice);
    }
    ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
    ASSERT_TRUE(updateDone()) << driver.lastError();
    EXPECT_EQ(std::filesystem::file_size(archive), archiveSize);
    EXPECT_EQ(readFile(notice), noticeText);
    EXPECT_EQ(archiveHits(), 2);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedInstallTest,
                         ::testing::Values("archive cut", "unpacked file cut", "unpacked file a folder",
                                           "unpacked file a link loop"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
