// The notice pad's store: the server's list replaces the notices and pictures, a missing picture is
// downloaded into the writable folder under its url's file name, and each finished download of a
// pending picture is announced once.
#include "NoticePadImageInfo.h"
#include "NoticePadInfo.h"
#include "NoticePadModel.h"
#include "NoticePadReceivers.h"
#include "Foundation/NSPathUtilities.h"
#include "NotificationIds.h"
#include "base/net/Downloader.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "testsupport/GameStateFixture.h"
#include "testsupport/TempDirectory.h"

#include <filesystem>
#include <string>

namespace gamestate_test {
namespace {

// Nothing listens there: a queued download can only fail.
const char* const kUnreachable = "http://127.0.0.1:1/ads/";

class NoticePadModelTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerNoticePadReceivers(dispatcher); }
    void SetUp() override {
        NSSetHomeDirectory(home.path());
        GameStateTest::SetUp();
        NoticePadModel::destroyInstance();
    }
    void TearDown() override {
        NoticePadModel::destroyInstance();
        GameStateTest::TearDown();
    }
    static void addUnit(brel::S2C_GetNoticePad& message, uint32_t type, const std::string& title,
                        const std::string& content) {
        out_base::NoticePadUnit* unit = message.add_notice_infos();
        unit->set_type(type);
        unit->set_title(title);
        unit->set_content(content);
    }
    std::string adFile(const std::string& name) { return home.file("Documents/noticepad/ad/" + name); }
    static net::stDownloadUrl finished(const std::string& path, int result) {
        net::stDownloadUrl item;
        item.path = path;
        item.key = path;
        item.result = result;
        return item;
    }
    std::vector<int> downloadsAnnounced() {
        std::vector<int> found;
        for (const Posted& posted : observer.posted)
            if (posted.id == kPictureDownloaded) found.push_back(posted.id);
        return found;
    }

    TempDirectory home;
};

TEST_F(NoticePadModelTest, AUrlsFileNameIsWhatFollowsItsLastSlash) {
    const struct {
        const char* url;
        const char* name;
    } cases[] = {
        {"http://cdn.example/ads/spring.png", "spring.png"},
        {"spring.png", "spring.png"},
        {"http://cdn.example/ads/", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.name, NoticePadModel::getFileNameOfUrl(c.url)) << c.url;
}

TEST_F(NoticePadModelTest, APictureFileStaysAPlainNameInsideTheAdFolder) {
    EXPECT_EQ(adFile("spring.png"), NoticePadModel::getAdImagePath("spring.png"));
    EXPECT_TRUE(std::filesystem::is_directory(home.file("Documents/noticepad/ad")));
    for (const char* unsafe : {"", ".", "..", "..\\..\\Library\\x.png"})
        EXPECT_EQ("", NoticePadModel::getAdImagePath(unsafe)) << unsafe;
}

TEST_F(NoticePadModelTest, TheServersListReplacesNoticesAndPictures) {
    home.write("Documents/noticepad/ad/kept.png", "png");
    brel::S2C_GetNoticePad message;
    message.set_ret(0);
    addUnit(message, 2, "Event", "Join the <a href='1:4'>event</a>");
    addUnit(message, 1, "Kept", std::string(kUnreachable) + "kept.png");
    addUnit(message, 3, "Shop", "Sale");
    addUnit(message, 1, "Bare", "bare.png");
    deliver(brel::ID_S2C_GetNoticePad, message);

    NoticePadModel* model = NoticePadModel::getInstance();
    ASSERT_EQ(2u, model->getNoticeInfoCount());
    EXPECT_EQ("Event", model->getNoticeInfo(0)->title);
    EXPECT_EQ("Join the <a href='1:4'>event</a>", model->getNoticeInfo(0)->comment);
    EXPECT_EQ("Shop", model->getNoticeInfo(1)->title);
    EXPECT_EQ(nullptr, model->getNoticeInfo(2));
    ASSERT_EQ(2u, model->getImageInfoCount());
    EXPECT_EQ(adFile("kept.png"), model->getImageInfo(0)->localPath);
    EXPECT_EQ("bare.png", model->getImageInfo(1)->url);
    EXPECT_EQ(adFile("bare.png"), model->getImageInfo(1)->localPath);
    EXPECT_EQ(nullptr, model->getImageInfo(2));

    // A picture already on disk is not fetched: its finish is another delegate's.
    model->onDownloadFinished(finished(adFile("kept.png"), 0));
    EXPECT_TRUE(downloadsAnnounced().empty());

    brel::S2C_GetNoticePad next;
    next.set_ret(0);
    addUnit(next, 2, "Only", "one");
    deliver(brel::ID_S2C_GetNoticePad, next);
    EXPECT_EQ(1u, model->getNoticeInfoCount());
    EXPECT_EQ(0u, model->getImageInfoCount());
}

TEST_F(NoticePadModelTest, ARefusedListIsReportedAndLeavesTheStoreAsItWas) {
    brel::S2C_GetNoticePad first;
    first.set_ret(0);
    addUnit(first, 2, "Kept", "kept");
    deliver(brel::ID_S2C_GetNoticePad, first);
    brel::S2C_GetNoticePad refused;
    refused.set_ret(2);
    addUnit(refused, 2, "Dropped", "dropped");
    deliver(brel::ID_S2C_GetNoticePad, refused);
    EXPECT_EQ(std::vector<int>{2}, ui.errors);
    ASSERT_EQ(1u, NoticePadModel::getInstance()->getNoticeInfoCount());
    EXPECT_EQ("Kept", NoticePadModel::getInstance()->getNoticeInfo(0)->title);
}

TEST_F(NoticePadModelTest, OnlyTheFirstSuccessfulFinishOfAPendingPictureIsAnnounced) {
    brel::S2C_GetNoticePad message;
    message.set_ret(0);
    // Two urls with one file name share one file.
    addUnit(message, 1, "Spring", std::string(kUnreachable) + "a/spring.png");
    addUnit(message, 1, "Spring again", std::string(kUnreachable) + "b/spring.png");
    deliver(brel::ID_S2C_GetNoticePad, message);
    NoticePadModel* model = NoticePadModel::getInstance();
    const std::string path = adFile("spring.png");

    model->onDownloadFinished(finished(path, -2));
    model->onDownloadFinished(finished(adFile("other.png"), 0));
    EXPECT_TRUE(downloadsAnnounced().empty()) << "a failure and another file are not announced";

    model->onDownloadFinished(finished(path, 0));
    ASSERT_EQ(1u, downloadsAnnounced().size());
    const Posted& announced = observer.posted.back();
    ASSERT_TRUE(dynamic_cast<engine::CCInteger*>(announced.first));
    EXPECT_EQ(0, static_cast<engine::CCInteger*>(announced.first)->getValue());
    ASSERT_TRUE(dynamic_cast<engine::CCString*>(announced.second));
    EXPECT_EQ(path, static_cast<engine::CCString*>(announced.second)->getCString());

    model->onDownloadFinished(finished(path, 0));
    EXPECT_EQ(1u, downloadsAnnounced().size()) << "the second download into the path is no longer pending";
}

}  // namespace
}  // namespace gamestate_test
