// The network-broken dialog over the pages and dialogs of a scene, and the network alert.
#include <gtest/gtest.h>

#include <vector>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "ExpandBagDialog.h"
#include "LoadingPage.h"
#include "NetworkAlert.h"
#include "NetworkBrokenDialog.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "UIKit/UIAlertView.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCSet.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/CountingConnection.h"
#include "testsupport/DemoSceneTest.h"
#include "tools/CCBOwner.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

namespace {

using namespace engine;

bool g_reachable = true;
bool reachable() { return g_reachable; }

// Records the reconnects the dialog asks for.
struct ReconnectRecorder : CountingConnection {
    std::vector<std::pair<uint32_t, uint32_t>> reconnects;
    int reconnect(uint32_t id, uint32_t delay) override {
        reconnects.emplace_back(id, delay);
        return 1;
    }
};

class NetworkBrokenDialogTest : public testsupport::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        if (HasFatalFailure()) return;
        g_reachable = true;
        setNetworkReachabilityCheck(reachable);
        MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
        dispatcher->setConnection(&connection);
        dispatcher->setServerDirectory(&servers);
        dispatcher->setFrameKey("{00000000-0000-0000-0000-000000000000}");
        ASSERT_TRUE(dispatcher->connectToDefaultServer());
    }
    void TearDown() override {
        while (!UIAlertView::visibleAlerts().empty())
            UIAlertView::visibleAlerts().front()->dismissWithClickedButtonIndex(0);
        setNetworkReachabilityCheck(nullptr);
        MessageDispatcher::getInstance()->setConnection(nullptr);
        DemoSceneTest::TearDown();
    }
    std::vector<NetworkBrokenDialog*> dialogs() const {
        std::vector<NetworkBrokenDialog*> found;
        CCArray* children = scene->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (auto* dialog = dynamic_cast<NetworkBrokenDialog*>(children->objectAtIndex(i))) found.push_back(dialog);
        return found;
    }
    // Lets the opening action finish, so that the dialog is on screen at its size.
    void settle() {
        for (int frame = 0; frame < 20; ++frame) director->getScheduler()->update(1.0f / 30);
        director->mainLoop();
    }
    static CCNode* member(NetworkBrokenDialog* dialog, const char* name) { return dialog->boundMember(name); }
    // A finger down and up on the middle of the node, through the touch dispatcher.
    void tap(CCNode* node) {
        const CCPoint centre =
            node->convertToWorldSpace(CCPoint(node->getContentSize().width / 2, node->getContentSize().height / 2));
        CCTouch* touch = new CCTouch();
        touch->setTouchInfo(1, centre.x, 960 - centre.y);
        CCSet touches;
        touches.addObject(touch);
        director->getTouchDispatcher()->touches(&touches, nullptr, CCTOUCHBEGAN);
        director->getTouchDispatcher()->touches(&touches, nullptr, CCTOUCHENDED);
        touch->release();
    }

    ReconnectRecorder connection;
    OneServer servers;
};

TEST_F(NetworkBrokenDialogTest, ShowsItsTextsAboveEverythingAndANewerBreakReplacesIt) {
    NetworkBrokenDialog* first = NetworkBrokenDialog::show(7);
    ASSERT_NE(first, nullptr);
    NetworkBrokenDialog* second = NetworkBrokenDialog::show(9);
    ASSERT_NE(second, nullptr);
    director->mainLoop();

    ASSERT_EQ(dialogs(), std::vector<NetworkBrokenDialog*>{second}) << "exactly one dialog, the newer one";
    EXPECT_EQ(NetworkBrokenDialog::current(), second);
    EXPECT_EQ(second->getConnectionId(), 9u);
    EXPECT_EQ(second->getZOrder(), NetworkBrokenDialog::kZOrder);
    EXPECT_EQ(second->getTouchPriority(), NetworkBrokenDialog::kTouchPriority);
    QorvLanguage* language = QorvLanguage::getInstance();
    EXPECT_EQ(static_cast<CCLabelTTF*>(member(second, "m_pMessage1"))->getString(), language->getText(49007));
    EXPECT_EQ(static_cast<CCLabelTTF*>(member(second, "m_pMessage"))->getString(), language->getText(49010));
    EXPECT_FALSE(language->getText(49007).empty());
}

TEST_F(NetworkBrokenDialogTest, TakesTheTouchesOfAnOpenDialogBelowIt) {
    ExpandBagDialog* below = ExpandBagDialog::createWithCCBI(ExpandBagDialog::noticeFile());
    ASSERT_NE(below, nullptr);
    below->showWithMode(0);
    NetworkBrokenDialog* dialog = NetworkBrokenDialog::show(7);
    ASSERT_NE(dialog, nullptr);
    settle();
    CCMenuItem* retry = dynamic_cast<CCMenuItem*>(member(dialog, "m_pLeftBtn"));
    ASSERT_NE(retry, nullptr);
    EXPECT_EQ(static_cast<CCMenu*>(retry->getParent())->getTouchPriority(), NetworkBrokenDialog::kTouchPriority);
    EXPECT_GT(dialog->getZOrder(), below->getZOrder());

    tap(retry);
    EXPECT_EQ(connection.reconnects, (std::vector<std::pair<uint32_t, uint32_t>>{{7, 1}}));
    EXPECT_TRUE(dialogs().empty()) << "a retry with network closes the dialog";
    // The loading page covers the reconnect, in the mode that the refresh after the login ends.
    LoadingPage* wait = LoadingPage::getInstance();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->getParent(), scene);
    EXPECT_EQ(wait->getRemainingTime(), 15);
    NotificationManager::getInstance()->postNotification(kFullRefreshDone);
    EXPECT_FALSE(wait->isShown());
    EXPECT_EQ(NetworkBrokenDialog::current(), nullptr);
    EXPECT_NE(below->getParent(), nullptr) << "the dialog below stays";
}

TEST_F(NetworkBrokenDialogTest, RetryWithoutNetworkShowsTheAlertAndKeepsTheDialog) {
    NetworkBrokenDialog* dialog = NetworkBrokenDialog::show(3);
    ASSERT_NE(dialog, nullptr);
    settle();
    g_reachable = false;
    tap(member(dialog, "m_pLeftBtn"));

    EXPECT_TRUE(connection.reconnects.empty());
    EXPECT_EQ(dialogs(), std::vector<NetworkBrokenDialog*>{dialog});
    const auto& alerts = UIAlertView::visibleAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    QorvLanguage* language = QorvLanguage::getInstance();
    EXPECT_EQ(alerts[0]->title(), language->getText(910310));
    EXPECT_EQ(alerts[0]->message(), language->getText(910311));
    EXPECT_EQ(alerts[0]->buttonTitles(), std::vector<std::string>{"OK"});

    g_reachable = true;
    tap(member(dialog, "m_pLeftBtn"));
    EXPECT_EQ(connection.reconnects, (std::vector<std::pair<uint32_t, uint32_t>>{{3, 1}}));
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(NetworkBrokenDialogTest, ADialogGoneWithItsSceneIsForgotten) {
    ASSERT_NE(NetworkBrokenDialog::show(4), nullptr);
    director->replaceScene(CCScene::create());
    director->mainLoop();
    director->mainLoop();
    EXPECT_EQ(NetworkBrokenDialog::current(), nullptr);
    scene = director->getRunningScene();
    ASSERT_NE(NetworkBrokenDialog::show(5), nullptr) << "a later break shows a fresh dialog";
    EXPECT_EQ(dialogs().size(), 1u);
}

}  // namespace
