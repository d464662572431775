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

}  // namespace
