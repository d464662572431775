// The world chat reached as a player reaches it: the home page's chat bubble opens it, a typed line
// goes to the world channel and comes back from the demo world as the player's own row.
#include <gtest/gtest.h>

#include "ChatBubble.h"
#include "ChatDialog.h"
#include "ChatDialogManager.h"
#include "ChatTableViewElement.h"
#include "HomePage.h"
#include "SceneManager.h"
#include "ServerNoticeInfo.h"
#include "SimpleAudioEngine.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIResponder.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"
#include "tools/CCBOwner.h"
#include "tools/CCEditBoxExt.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCTableViewExt.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testsupport::UIDriver;

class ChatDialogEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
        SceneManager::getInstance()->relogin(false);
        ASSERT_TRUE(testsupport::enterHomePage(driver, world.frameKey())) << driver.lastError();
        // The start-up notice's alert takes every touch until it is answered.
        ASSERT_TRUE(driver.stepUntil(
            [&] {
                if (UIAlertView* alert = driver.visibleAlert(); alert && !alert->buttonTitles().empty())
                    driver.answerAlert(alert->buttonTitles().front());
                return driver.visibleAlert() == nullptr;
            },
            "the start-up notice answered"));
    }
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }

    ChatBubble* bubble() {
        CCScene* scene = driver.runningScene();
        HomePage* page = scene ? dynamic_cast<HomePage*>(scene->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
        return page ? dynamic_cast<ChatBubble*>(page->getRootNode()->getChildByTag(HomePage::kChatBubbleTag)) : nullptr;
    }
    std::vector<brel::C2S_Chat_Request> sentLines() {
        std::vector<brel::C2S_Chat_Request> lines;
        for (const devserver::Frame& frame : world.server().game().received()) {
            if (frame.command != brel::ID_C2S_Chat_Request) continue;
            lines.emplace_back();
            lines.back().ParseFromString(frame.body);
        }
        return lines;
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

TEST_F(ChatDialogEndToEndTest, ATypedWorldLineComesBackAsThePlayersOwnRow) {
    ASSERT_TRUE(driver.stepUntil([&] { return bubble() != nullptr; }, "the chat bubble")) << driver.lastError();
    ASSERT_TRUE(driver.tap(bubble())) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([] { return ChatDialogManager::getInstance()->isChatShowing(); }, "the chat"))
        << driver.lastError();
    ChatDialog* chat = ChatDialogManager::getInstance()->getChatDialog();
    EXPECT_EQ(0, chat->getCurrentTab());
    EXPECT_EQ(0u, chat->getTableView()->m_uRowCount);

    ASSERT_TRUE(driver.tap(driver.findByMember("m_pSendBtn"))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByText("Type a line first") != nullptr; }, "the tip"))
        << driver.lastError();
    EXPECT_TRUE(sentLines().empty());

    ASSERT_TRUE(driver.tap(chat->getEditBox())) << driver.lastError();
    for (char key : std::string("Hello realm")) driver.type(std::string(1, key));
    if (UIResponder* field = UIResponder::firstResponder()) field->resignFirstResponder();
    ASSERT_TRUE(driver.step(2));
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pSendBtn"))) << driver.lastError();

    ASSERT_TRUE(driver.stepUntil([&] { return chat->getTableView()->m_uRowCount == 1; }, "the line back"))
        << driver.lastError();
    ASSERT_EQ(1u, sentLines().size());
    const brel::C2S_Chat_Request sent = sentLines().front();
    EXPECT_EQ(2u, sent.type());
    EXPECT_EQ(0u, sent.content().rfind("Hello realm [", 0)) << sent.content();
    EXPECT_EQ(std::string("Hello realm").size() + 11, sent.content().size());
    EXPECT_EQ("", std::string(chat->getEditBox()->getText()));

    ASSERT_TRUE(driver.step(5));
    ChatTableViewElement* row = dynamic_cast<ChatTableViewElement*>(chat->getTableView()->cellAtIndex(0));
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->isMine());
    const std::string name = world.world().state<brel::S2C_GetRole>().role().name();
    EXPECT_EQ(name, UIDriver::labelText(dynamic_cast<CCNode*>(row->getCCBOwner()->getMemberVariable("m_pName"))));
    EXPECT_EQ(sent.content(),
              UIDriver::labelText(dynamic_cast<CCNode*>(row->getCCBOwner()->getMemberVariable("m_pText"))));
    ASSERT_TRUE(driver.saveFrame(home.file("shots/chat.png"))) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(home.file("shots/chat.png")));

    ASSERT_TRUE(driver.tap(driver.findByMember("m_pCloseBtn"))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([] { return !ChatDialogManager::getInstance()->isChatShowing(); }, "chat closed"))
        << driver.lastError();
}

TEST_F(ChatDialogEndToEndTest, TheWorldsNoticeScrollsAcrossTheHomePage) {
    const std::string notice = world.world().state<brel::S2C_ServerNoticeData>().msg();
    ServerNoticeInfo* banner = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            CCScene* scene = driver.runningScene();
            banner =
                scene ? dynamic_cast<ServerNoticeInfo*>(scene->getChildByTag(ServerNoticeInfo::kSceneTag)) : nullptr;
            return banner && notice == banner->getLabel()->getString();
        },
        "the notice on the home page"))
        << driver.lastError();
    EXPECT_EQ("homepage", SceneManager::getInstance()->getCurrentSceneName());
    const float x = banner->getLabel()->getPositionX();
    ASSERT_TRUE(driver.step(10));
    EXPECT_LT(banner->getLabel()->getPositionX(), x);
    // The notice's white text shows over the banner's dark backing once some of it is in.
    ASSERT_TRUE(driver.stepUntil([&] { return banner->getLabel()->getPositionX() < x - 120; }, "the notice in view"))
        << driver.lastError();
    EXPECT_GT(driver.presentedPixelsOver(banner->getChildByTag(ServerNoticeInfo::kClipTag), 0xffffff), 100);
    ASSERT_TRUE(driver.saveFrame(home.file("shots/servernotice.png"))) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(home.file("shots/servernotice.png")));
}

}  // namespace
