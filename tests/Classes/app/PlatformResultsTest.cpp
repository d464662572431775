#include "IOSPlatformManager.h"
#include "IOSPlatformNative.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "PlatformSDKDelegate.h"
#include "SDKController.h"
#include "cocoa/CCAutoreleasePool.h"
#include "cocoa/CCString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

struct Delivered {
    int id;
    std::string first;
    CCObject* second;
};

struct Recorder : ObserverProtocol {
    std::vector<Delivered> delivered;
    Recorder() { NotificationManager::getInstance()->addObserver(this); }
    ~Recorder() { NotificationManager::getInstance()->removeObserver(this); }
    void onNotification(NotificationMsg* message) override {
        std::string first;
        if (CCString* text = dynamic_cast<CCString*>(message->first)) first = text->getCString();
        if (SDKProtocolParam* param = dynamic_cast<SDKProtocolParam*>(message->first)) first = param->getParam("uuid");
        delivered.push_back({message->id, first, message->second});
    }
};

struct OtherDelegate : SDKControllerDelegate {
    int logins = 0;
    void onLoginResult(SDKProtocolParam*) override { ++logins; }
    void onLoginMessage(const std::string&, CCObject*) override {}
    void onLogout() override {}
    void onPayFailed(CCObject*) override {}
    void onPayResult(const std::string&, CCObject*) override {}
    void onLoginRefresh(CCObject*) override {}
};

class PlatformResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCPoolManager::sharedPoolManager()->push();
        NotificationManager::getInstance()->update(0);
    }
    void TearDown() override {
        NotificationManager::getInstance()->update(0);
        CCPoolManager::sharedPoolManager()->pop();
    }
};

TEST(IOSPlatformNativeTest, StatesWhoItIsWithoutAnSdk) {
    IOSPlatformNative native;
    ASSERT_TRUE(native.init());
    EXPECT_FALSE(native.isSdkEnabled());
    EXPECT_EQ(native.getPlatformId(), 100);
    EXPECT_EQ(native.getGameId(), 1);
    EXPECT_EQ(native.getPlatformTag(), "2818922533");
    EXPECT_EQ(native.getLoginState(), "Not logined");
    EXPECT_TRUE(native.getPassword().empty());
    EXPECT_TRUE(native.getUuid().empty());
    EXPECT_FALSE(native.isLoggedIn());
    EXPECT_FALSE(native.isPlatformPageAvailable());
    EXPECT_FALSE(native.isExtraOptionEnabled());
    EXPECT_EQ(native.getPlatformValue("any"), "");
    EXPECT_TRUE(native.handleOpenURL("https://example.com/"));
}

TEST_F(PlatformResultsTest, RegistersWithTheControllerOnce) {
    PlatformSDKDelegate* results = PlatformSDKDelegate::getInstance();
    ASSERT_TRUE(results->registerWithController());
    OtherDelegate other;
    SDKController::getInstance()->setDelegate(&other);
    // Registered already: the controller is not asked again, so the other delegate stays.
    EXPECT_TRUE(results->registerWithController());
    SDKController::getInstance()->onLoginResult(SDKProtocolParam::create());
    EXPECT_EQ(other.logins, 1);
    SDKController::getInstance()->setDelegate(results);
}

TEST_F(PlatformResultsTest, ResultsBecomeNotificationsDeferredOrAtOnce) {
    struct Case {
        const char* name;
        std::function<void(PlatformSDKDelegate*, CCObject*)> report;
        int id;
        bool deferred;
        std::string first;
        bool secondIsObject;
    };
    const Case cases[] = {
        {"login result",
         [](PlatformSDKDelegate* d, CCObject*) {
             SDKProtocolParam* param = SDKProtocolParam::create();
             param->setParam("result", "0");
             param->setParam("uuid", "U-1");
             d->onLoginResult(param);
         },
         kPlatformLoginResult, true, "U-1", false},
        {"login message", [](PlatformSDKDelegate* d, CCObject* o) { d->onLoginMessage("hello", o); },
         kPlatformLoginMessage, true, "hello", true},
        {"pay completed", [](PlatformSDKDelegate* d, CCObject* o) { d->onPayFailed(o); }, kPlatformPayCompleted, true,
         "payload", false},
        {"pay result", [](PlatformSDKDelegate* d, CCObject* o) { d->onPayResult("paid", o); }, kPlatformPayResult,
         false, "paid", true},
        {"login refresh", [](PlatformSDKDelegate* d, CCObject* o) { d->onLoginRefresh(o); }, kPlatformLoginRefresh,
         false, "payload", false},
    };
    for (const Case& c : cases) {
        Recorder recorder;
        CCString* payload = CCString::create("payload");
        c.report(PlatformSDKDelegate::getInstance(), payload);
        EXPECT_EQ(recorder.delivered.empty(), c.deferred) << c.name;
        NotificationManager::getInstance()->update(0);
        ASSERT_EQ(recorder.delivered.size(), 1u) << c.name;
        EXPECT_EQ(recorder.delivered[0].id, c.id) << c.name;
        EXPECT_EQ(recorder.delivered[0].first, c.first) << c.name;
        EXPECT_EQ(recorder.delivered[0].second, c.secondIsObject ? payload : nullptr) << c.name;
    }
}

}  // namespace
