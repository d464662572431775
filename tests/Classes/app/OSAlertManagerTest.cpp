#include "OSAlertManager.h"
#include "NetworkReachability.h"

#include "SystemConfiguration/SCNetworkReachability.h"
#include "UIKit/UIAlertView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Receiver : public engine::CCObject {
public:
    void onFirst() { calls.push_back("first"); }
    void onSecond() { calls.push_back("second"); }
    std::vector<std::string> calls;
};

UIAlertView& alertWithMessage(const std::string& message) {
    for (const auto& alert : UIAlertView::visibleAlerts()) {
        if (alert->message() == message) return *alert;
    }
    ADD_FAILURE() << "no alert " << message;
    return *UIAlertView::visibleAlerts().front();
}

class OSAlertManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        while (!UIAlertView::visibleAlerts().empty())
            UIAlertView::visibleAlerts().front()->dismissWithClickedButtonIndex(0);
        OSAlertManager::getInstance()->clear();
        SCNetworkReachability::clearOverride();
    }
    Receiver receiver;
};

TEST_F(OSAlertManagerTest, AlertsShowWithOneButtonAndCallTheirOwnCallbacks) {
    OSAlertManager* manager = OSAlertManager::getInstance();
    EXPECT_TRUE(manager->showAlert("Title A", "Message A", "OK", &receiver, callfunc_selector(Receiver::onFirst)));
    EXPECT_TRUE(manager->showAlert("", "Message B", "Cancel", &receiver, callfunc_selector(Receiver::onSecond)));
    ASSERT_EQ(UIAlertView::visibleAlerts().size(), 2u);
    UIAlertView& first = alertWithMessage("Message A");
    EXPECT_EQ(first.title(), "Title A");
    EXPECT_EQ(first.buttonTitles(), std::vector<std::string>{"OK"});

    alertWithMessage("Message B").dismissWithClickedButtonIndex(0);
    EXPECT_EQ(receiver.calls, std::vector<std::string>{"second"});
    alertWithMessage("Message A").dismissWithClickedButtonIndex(0);
    EXPECT_EQ(receiver.calls, (std::vector<std::string>{"second", "first"}));
    EXPECT_TRUE(UIAlertView::visibleAlerts().empty());
}

TEST_F(OSAlertManagerTest, IdsFollowOneAnotherAndEachDismissalCallsOnce) {
    OSAlertManager* manager = OSAlertManager::getInstance();
    manager->showAlert("", "n", "OK", &receiver, callfunc_selector(Receiver::onFirst));
    manager->showAlert("", "n+1", "OK", &receiver, callfunc_selector(Receiver::onSecond));
    alertWithMessage("n+1").dismissWithClickedButtonIndex(0);
    ASSERT_EQ(receiver.calls, std::vector<std::string>{"second"});
    // The remaining alert holds the id just before: dismissing that id calls the first callback,
    // a second dismissal of it and an unknown id do nothing.
    receiver.calls.clear();
    alertWithMessage("n").dismissWithClickedButtonIndex(0);
    manager->onAlertDismissed(-5, false);
    EXPECT_EQ(receiver.calls, std::vector<std::string>{"first"});
}

TEST_F(OSAlertManagerTest, AlertWithoutTargetOrCallbackIsDismissedWithoutACall) {
    OSAlertManager* manager = OSAlertManager::getInstance();
    manager->showAlert("", "no target", "OK", nullptr, callfunc_selector(Receiver::onFirst));
    manager->showAlert("", "no callback", "OK", &receiver, nullptr);
    alertWithMessage("no target").dismissWithClickedButtonIndex(0);
    alertWithMessage("no callback").dismissWithClickedButtonIndex(0);
    EXPECT_TRUE(receiver.calls.empty());
    EXPECT_TRUE(UIAlertView::visibleAlerts().empty());
}

TEST_F(OSAlertManagerTest, OtherButtonTakesTheEmptyConfirmCallback) {
    OSAlertManager::getInstance()->showAlert("", "m", "OK", &receiver, callfunc_selector(Receiver::onFirst));
    alertWithMessage("m").dismissWithClickedButtonIndex(1);
    EXPECT_TRUE(receiver.calls.empty());
}

TEST_F(OSAlertManagerTest, NetworkReachableFollowsTheSystemState) {
    for (bool reachable : {true, false}) {
        SCNetworkReachability::setOverride(reachable);
        EXPECT_EQ(isNetworkReachable(), reachable);
    }
}

}  // namespace
