// The share pictures' store on its own: which replies of the web endpoint it accepts, where it
// keeps the pictures, and the hour in which it asks nothing.
#include <gtest/gtest.h>

#include "Foundation/NSPathUtilities.h"
#include "NotificationIds.h"
#include "SocialShareModel.h"
#include "cocoa/CCString.h"
#include "testsupport/GameStateFixture.h"
#include "testsupport/TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace gamestate_test {
namespace {

const char* const kTag = "DOWN|social_share";
int64_t g_now = 0;
int64_t fakeClock() { return g_now; }

class SocialShareModelTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher&) override {}
    void SetUp() override {
        NSSetHomeDirectory(home.path());
        GameStateTest::SetUp();
        g_now = 1000000;
        SocialShareModel::getInstance()->setClock(&fakeClock);
    }
    void TearDown() override {
        SocialShareModel::purgeInstance();
        GameStateTest::TearDown();
    }
    void reply(const std::string& body) {
        SocialShareModel::getInstance()->onHttpMessage(kTag, 0, body.data(), int(body.size()));
    }
    size_t readyCount() {
        size_t count = 0;
        for (const Posted& posted : observer.posted)
            if (posted.id == kPicturesReady) ++count;
        return count;
    }
    // A reply that is accepted with two pictures already on the device.
    void acceptTwoPictures() {
        for (const char* name : {"a.png", "b.png"}) std::ofstream(SocialShareModel::localPathOf(name)) << "png";
        reply(R"({"code":0,"img":["http://h/x/a.png","http://h/x/b.png"]})");
    }
    TempDirectory home;
};

TEST_F(SocialShareModelTest, TheEndpointIsJoinedToTheBaseWithOneSlash) {
    const struct {
        const char *base, *url;
    } cases[] = {
        {"http://h:8080", "http://h:8080/images/share/getimages.php"},
        {"http://h:8080/", "http://h:8080/images/share/getimages.php"},
        {"http://h:8080///", "http://h:8080/images/share/getimages.php"},
        {"", "/images/share/getimages.php"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.url, SocialShareModel::joinUrlPath(c.base, "images/share/getimages.php")) << c.base;
}

TEST_F(SocialShareModelTest, APictureIsKeptUnderItsPlainNameInTheShareFolder) {
    EXPECT_EQ(home.file("Documents/social/share/castle.png"), SocialShareModel::localPathOf("http://h/a/castle.png"));
    EXPECT_TRUE(std::filesystem::is_directory(home.file("Documents/social/share")));
    for (const char* unsafe : {"http://h/", "http://h/..", "http://h/.", "..\\..\\Library\\x.png"})
        EXPECT_EQ("", SocialShareModel::localPathOf(unsafe)) << unsafe;
}

TEST_F(SocialShareModelTest, PicturesOnTheDeviceAreReadyAtOnceAndInReplyOrder) {
    acceptTwoPictures();
    SocialShareModel* model = SocialShareModel::getInstance();
    ASSERT_EQ(2u, model->getLocalImageCount());
    EXPECT_EQ(SocialShareModel::localPathOf("a.png"), model->getLocalImagePath(0)->getCString());
    EXPECT_EQ("http://h/x/b.png", std::string(model->getImageUrl(1)->getCString()));
    EXPECT_EQ(nullptr, model->getImageUrl(2));
    EXPECT_EQ(1u, readyCount());
    // Within the hour nothing is asked.
    g_now += SocialShareModel::kReuseSeconds - 1;
    EXPECT_EQ(0, model->refresh());
}

TEST_F(SocialShareModelTest, OnlyACodeOfZeroReplacesTheList) {
    acceptTwoPictures();
    observer.clear();
    const struct {
        const char* body;
        bool accepted;
    } cases[] = {
        {R"({"code":1,"img":[]})", false},    {R"({"code":"7","img":[]})", false}, {R"({"code":"0x","img":[]})", false},
        {R"({"code":true,"img":[]})", false}, {R"({"code":"0","img":[]})", true},
    };
    for (const auto& c : cases) {
        reply(c.body);
        EXPECT_EQ(c.accepted ? 0u : 2u, SocialShareModel::getInstance()->getImageUrlCount()) << c.body;
        EXPECT_EQ(c.accepted ? 1u : 0u, readyCount()) << c.body;
    }
}

TEST_F(SocialShareModelTest, RepliesToOtherRequestsAreNotItsConcern) {
    acceptTwoPictures();
    const std::string body = R"({"code":0,"img":[]})";
    SocialShareModel::getInstance()->onHttpMessage("pull_server_list", 0, body.data(), int(body.size()));
    EXPECT_EQ(2u, SocialShareModel::getInstance()->getImageUrlCount());
}

}  // namespace
}  // namespace gamestate_test
