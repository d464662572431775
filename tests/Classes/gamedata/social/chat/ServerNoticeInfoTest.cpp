// The server's notices on the banner: queued by priority, each scrolled once from the right edge
// to the left, the banner on the running scene while one shows and gone after the last.
#include "CCDirector.h"
#include "ServerNoticeInfo.h"
#include "ServerNoticeReceivers.h"
#include "brel.pb.h"
#include "cocoa/CCAutoreleasePool.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/SceneTestSupport.h"
#include "tools/CCHtmlTTF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class ServerNoticeInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCPoolManager::sharedPoolManager()->push();
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        scene = CCScene::create();
        director->runWithScene(scene);
        director->mainLoop();
    }
    void TearDown() override {
        ServerNoticeInfo::destroyInstance();
        if (director) {
            director->end();
            director->mainLoop();
        }
        CCPoolManager::sharedPoolManager()->pop();
    }
    void deliver(uint32_t code, const char* msg) {
        brel::S2C_ServerNoticeData notice;
        notice.set_code(code);
        if (msg) notice.set_msg(msg);
        const std::string body = notice.SerializeAsString();
        GameHandler::recvServerNoticeData(body.data(), int(body.size()));
    }
    ServerNoticeInfo* banner() {
        return dynamic_cast<ServerNoticeInfo*>(scene->getChildByTag(ServerNoticeInfo::kSceneTag));
    }
    // The notices in the order they scroll, each recorded when it starts; the banner's frames end
    // when it leaves the scene.
    std::vector<std::string> shownInOrder(int maxFrames = 5000) {
        std::vector<std::string> shown;
        for (int frame = 0; frame < maxFrames && banner(); ++frame) {
            const std::string text = banner()->getLabel()->getString();
            if (shown.empty() || shown.back() != text) shown.push_back(text);
            director->mainLoop();
        }
        return shown;
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
    CCScene* scene = nullptr;
};

TEST_F(ServerNoticeInfoTest, UrgentNoticesGoBeforeTheWaitingOnesAndTheBannerGoesAfterTheLast) {
    deliver(brel::S2C_ServerNoticeData::CODE_MESSAGE, "first");
    ASSERT_TRUE(banner());
    EXPECT_FLOAT_EQ(director->getWinSize().height * 4 / 5, banner()->getPositionY());
    deliver(brel::S2C_ServerNoticeData::CODE_MESSAGE, "second");
    deliver(brel::S2C_ServerNoticeData::CODE_SERVER_WOULD_RESTART, "restart");
    deliver(4, "unknown code");
    deliver(brel::S2C_ServerNoticeData::CODE_HIGH_PRIORITY_MSG, nullptr);  // no text
    EXPECT_EQ(2u, banner()->getWaitingCount());

    const float start = banner()->getLabel()->getPositionX();
    EXPECT_GE(start, banner()->getContentSize().width);  // just outside the right edge
    director->mainLoop();
    director->mainLoop();
    EXPECT_LT(banner()->getLabel()->getPositionX(), start);

    EXPECT_EQ((std::vector<std::string>{"first", "restart", "second"}), shownInOrder());
    EXPECT_EQ(nullptr, banner());
    deliver(brel::S2C_ServerNoticeData::CODE_MESSAGE, "again");
    EXPECT_TRUE(banner()) << "a new banner comes with the next notice";
}

// Whatever the server sends, the banner holds a bounded text, cut between whole characters, and a
// bounded queue, from which the notice that arrived first goes; the others keep their order.
TEST_F(ServerNoticeInfoTest, ANoticeIsCutToItsBoundAndTheQueueDropsTheOldest) {
    const size_t bound = ServerNoticeInfo::kMaxNoticeBytes;
    // "é" takes two bytes: the bound falls inside one of them, which is left out whole.
    const std::string head = std::string(bound - 1, 'a');
    deliver(brel::S2C_ServerNoticeData::CODE_MESSAGE, (head + "\xc3\xa9" + std::string(60000, 'b')).c_str());
    ASSERT_TRUE(banner());
    EXPECT_EQ(head, banner()->getLabel()->getString());
    ServerNoticeInfo::destroyInstance();

    const size_t count = ServerNoticeInfo::kMaxWaiting + 4;
    for (size_t i = 0; i < count; ++i) {
        const std::string text = "n" + std::to_string(i);
        deliver(i == count - 3 ? brel::S2C_ServerNoticeData::CODE_HIGH_PRIORITY_MSG
                               : brel::S2C_ServerNoticeData::CODE_MESSAGE,
                text.c_str());
        EXPECT_LE(banner()->getWaitingCount(), ServerNoticeInfo::kMaxWaiting);
    }
    std::vector<std::string> expected{"n0", "n" + std::to_string(count - 3)};
    for (size_t i = 4; i < count; ++i)
        if (i != count - 3) expected.push_back("n" + std::to_string(i));
    EXPECT_EQ(expected, shownInOrder(20000));
}

}  // namespace
