#include <gtest/gtest.h>

#include "CCDirector.h"
#include "GameConfig.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "ServerListItem.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"

#include <json/json.h>

namespace {

using namespace engine;

struct ChosenServers : ObserverProtocol {
    std::vector<int> ids;
    ChosenServers() { NotificationManager::getInstance()->addObserver(this); }
    ~ChosenServers() { NotificationManager::getInstance()->removeObserver(this); }
    void onNotification(NotificationMsg* message) override {
        if (message->id != kServerChosen) return;
        CCInteger* id = dynamic_cast<CCInteger*>(message->first);
        ids.push_back(id ? id->getValue() : -1);
    }
};

class ServerListItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
        // Five servers: ids 11 to 15, the second one new.
        Json::Value list(Json::arrayValue);
        for (int i = 0; i < 5; ++i) {
            Json::Value server;
            server["index"] = 11 + i;
            server["name"] = "Realm " + std::to_string(i + 1);
            server["state"] = i == 1 ? 1 : 2;
            server["ip"] = "127.0.0.1";
            server["port"] = 9000;
            list.append(server);
        }
        ASSERT_TRUE(GameConfig::getInstance()->parseServerList(list));
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("ui_login.plist");
        item = ServerListItem::createWithCCBI("ui_ccb/selserver2.ccbi");
        ASSERT_NE(item, nullptr);
        item->retain();
    }
    void TearDown() override {
        if (item) item->release();
        if (director) {
            director->end();
            director->mainLoop();
        }
    }
    bool showsSign(int half, const char* frame) const {
        return item->getServerState(half)->isFrameDisplayed(
            CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame));
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
    ServerListItem* item = nullptr;
};

TEST_F(ServerListItemTest, RowsShowTwoServersWithTheirSigns) {
    item->updateItem(nullptr, 0);
    EXPECT_STREQ(item->getServerName(0)->getString(), "Realm 1");
    EXPECT_STREQ(item->getServerName(1)->getString(), "Realm 2");
    EXPECT_TRUE(showsSign(0, "login_fire_sign.png"));
    EXPECT_TRUE(showsSign(1, "login_new_sign.png"));
    EXPECT_EQ(item->getServerButton(1)->getTag(), 12);
}

TEST_F(ServerListItemTest, LastRowOfAnOddListHasAnEmptyRightHalf) {
    item->updateItem(nullptr, 2);
    EXPECT_STREQ(item->getServerName(0)->getString(), "Realm 5");
    EXPECT_TRUE(item->getServerButton(0)->isVisible());
    EXPECT_STREQ(item->getServerName(1)->getString(), "");
    EXPECT_FALSE(item->getServerButton(1)->isVisible());
    EXPECT_FALSE(item->getServerState(1)->isVisible());
    // The same cell reused for a full row shows its right half again.
    item->updateItem(nullptr, 1);
    EXPECT_TRUE(item->getServerButton(1)->isVisible());
    EXPECT_STREQ(item->getServerName(1)->getString(), "Realm 4");
}

TEST_F(ServerListItemTest, PressingAServerPostsItsIdNotItsPosition) {
    ChosenServers chosen;
    item->updateItem(nullptr, 1);
    item->getServerButton(0)->activate();
    item->getServerButton(1)->activate();
    EXPECT_EQ(chosen.ids, (std::vector<int>{13, 14}));
}

TEST_F(ServerListItemTest, LayoutWithoutTheMembersMakesNoRow) {
    EXPECT_EQ(ServerListItem::createWithCCBI("ui_ccb/message_tips.ccbi"), nullptr);
}

}  // namespace
