// Notices the game server pushes over the connection, however long and however many: the client's
// frame loop keeps stepping and the banner shows the head of the notice on screen.
#include <gtest/gtest.h>

#include "CCDirector.h"
#include "ServerNoticeInfo.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "testsupport/HomePageTest.h"
#include "tools/CCHtmlTTF.h"

#include <mutex>
#include <string>

namespace {

class ServerNoticeBannerEndToEndTest : public testsupport::HomePageTest {
protected:
    // The world's notice of the day, pushed after the login, is left out: the banner is the test's.
    void prepareWorld() override {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        world.world().state<brel::S2C_ServerNoticeData>().clear_msg();
    }
    // The notice as the demo world pushes it, on the game connection.
    bool push(const std::string& text) {
        brel::S2C_ServerNoticeData notice;
        notice.set_code(brel::S2C_ServerNoticeData::CODE_MESSAGE);
        notice.set_msg(text);
        devserver::World::Replies frames;
        world.world().reply(notice, frames);
        bool sent = !frames.empty();
        for (const devserver::Frame& frame : frames) sent = world.server().game().sendFrame(frame) && sent;
        return sent;
    }
    ServerNoticeInfo* banner() {
        engine::CCScene* scene = driver.runningScene();
        return scene ? dynamic_cast<ServerNoticeInfo*>(scene->getChildByTag(ServerNoticeInfo::kSceneTag)) : nullptr;
    }
    unsigned frames() const { return engine::CCDirector::sharedDirector()->getTotalFrames(); }
};

TEST_F(ServerNoticeBannerEndToEndTest, AHugeNoticeAndAStreamOfThemLeaveTheLoopRunningAndTheWordsShown) {
    const std::string sentence = "<font color=\"#ffffff\">The realm restarts tonight at three.</font> ";
    std::string huge;
    while (huge.size() + sentence.size() < 60000) huge += sentence;
    ASSERT_TRUE(push(huge));
    ASSERT_TRUE(driver.stepUntil([&] { return banner() && banner()->isShowing(); }, "the banner"))
        << driver.lastError();
    const std::string shown = banner()->getLabel()->getString();
    EXPECT_LE(shown.size(), ServerNoticeInfo::kMaxNoticeBytes);
    EXPECT_EQ(huge.compare(0, shown.size(), shown), 0) << "the notice's head";
    ASSERT_GT(banner()->getLabel()->getContentSize().width, banner()->getContentSize().width);
    // The words come in from the banner's right end.
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            engine::CCNode* label = banner()->getLabel();
            const float leftEdge = label->getPositionX() - label->getContentSize().width * label->getAnchorPoint().x;
            return leftEdge < banner()->getContentSize().width / 2;
        },
        "the words in the banner"))
        << driver.lastError();
    EXPECT_GT(driver.presentedPixelsOver(banner(), 0xffffff), 100);
    shoot("banner_with_a_huge_notice.png");

    // A stream of long notices: the queue stays bounded while the loop goes on.
    const int stream = 4 * int(ServerNoticeInfo::kMaxWaiting);
    for (int i = 0; i < stream; ++i) ASSERT_TRUE(push(std::to_string(i) + ": " + std::string(6000, 'x')));
    ASSERT_TRUE(driver.stepUntil([&] { return banner()->getWaitingCount() >= ServerNoticeInfo::kMaxWaiting; },
                                 "the waiting notices"))
        << driver.lastError();
    const unsigned before = frames();
    ASSERT_TRUE(driver.step(stream * 2)) << driver.lastError();
    EXPECT_GE(frames() - before, unsigned(stream * 2));
    EXPECT_EQ(banner()->getWaitingCount(), ServerNoticeInfo::kMaxWaiting);
    EXPECT_EQ(banner()->getLabel()->getString(), shown) << "the notice on screen goes on scrolling";
    EXPECT_GT(driver.presentedPixelsOver(banner(), 0xffffff), 100);
    shoot("banner_after_a_stream_of_notices.png");
}

}  // namespace
