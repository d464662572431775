#include "Md5HexDigest.h"
#include "TulmButton.h"
#include "TulmForgetAccount.h"
#include "TulmForgetView.h"
#include "TulmRequestWatch.h"
#include "TulmViewTestSupport.h"

namespace tulmtest {
namespace {

const char* const kPhone = "13800001111";

// The recovery-way chooser shown over the host, with an account whose phone is bound.
class TulmForgetViewTest : public SdkViewTest {
protected:
    void SetUp() override {
        SdkViewTest::SetUp();
        std::optional<devserver::PlatformAccount> account = m_server.platform().account(kUser);
        ASSERT_TRUE(account);
        account->phone = kPhone;
        m_server.platform().addAccount(*account);
        m_chooser.show(m_root.view());
        runFor(1);
    }

    TulmForgetView* openResetView() {
        EXPECT_TRUE(tap("手机找回"));
        runFor(1);
        return m_chooser.forgetView();
    }

    TulmForgetAccount m_chooser{false};
};

TEST_F(TulmForgetViewTest, TheOtherWaysAreNotOpenYetAndChangeNothing) {
    saveScreenshot("recovery_chooser");
    for (const char* way : {"座机找回", "QQ找回"}) {
        ASSERT_TRUE(tap(way));
        EXPECT_TRUE(shows("功能暂未开放")) << way;
        runFor(1.1);
        EXPECT_FALSE(shows("功能暂未开放")) << "the message stays one second";
        EXPECT_EQ(m_chooser.forgetView(), nullptr);
    }
    EXPECT_TRUE(tap("返回"));
    runFor(1);
    EXPECT_EQ(m_chooser.superview(), nullptr);
}

TEST_F(TulmForgetViewTest, ConfirmWithEveryFieldEmptyNamesOnlyTheAccount) {
    TulmForgetView* view = openResetView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->superview(), m_root.view()) << "the reset view comes over the chooser's parent";
    EXPECT_EQ(m_chooser.superview(), m_root.view());
    ASSERT_TRUE(tap("确定"));
    EXPECT_TRUE(shows("账户或手机号为空"));
    EXPECT_FALSE(shows("密码为空"));
    EXPECT_FALSE(shows("验证码为空"));
    runFor(1.1);
    typeInto(view->username(), kUser);
    ASSERT_TRUE(tap("确定"));
    EXPECT_TRUE(shows("密码为空"));
    runFor(1.1);
    typeInto(view->password(), "newpass1");
    ASSERT_TRUE(tap("确定"));
    EXPECT_TRUE(shows("验证码为空"));
    EXPECT_EQ(sent("user/ccp_phone"), 0u);
}

TEST_F(TulmForgetViewTest, ACodeCountsDownSixtySecondsAndTheResetClosesOnlyTheResetView) {
    TulmForgetView* view = openResetView();
    ASSERT_TRUE(view);
    saveScreenshot("password_recovery");
    typeInto(view->username(), kUser);
    ASSERT_TRUE(m_views.pressReturn());
    EXPECT_TRUE(view->password()->isFirstResponder()) << "the account's return key goes to the new password";
    ASSERT_TRUE(tap("获取验证码"));
    EXPECT_TRUE(view->verifing());
    ASSERT_TRUE(runUntil([&] { return view->getVerify()->currentTitle() == "60秒"; }));
    EXPECT_FALSE(view->verifing());
    EXPECT_TRUE(shows("获取验证码成功"));
    EXPECT_EQ(m_server.platform().textMessages(kPhone).size(), 1u);
    EXPECT_EQ(m_server.platform().received("user/cp_phone").back().at("username"), kUser);

    runFor(1.1);
    EXPECT_EQ(view->getVerify()->currentTitle(), "59秒");
    ASSERT_TRUE(tap("59秒"));
    runFor(0.5);
    EXPECT_EQ(sent("user/cp_phone"), 1u) << "a press during the countdown sends nothing";
    runFor(58);
    EXPECT_EQ(view->getVerify()->currentTitle(), "1秒");
    runFor(1);
    EXPECT_EQ(view->getVerify()->currentTitle(), "获取验证码");

    typeInto(view->verify(), m_server.platform().textMessages(kPhone).back());
    typeInto(view->password(), "newpass1");
    ASSERT_TRUE(tap("确定"));
    ASSERT_TRUE(runUntil([&] { return shows("密码重设成功"); }));
    const devserver::PlatformService::Query reset = m_server.platform().received("user/ccp_phone").back();
    EXPECT_EQ(reset.at("password"), md5HexDigest("newpass1")) << "the new password travels as its digest";
    EXPECT_EQ(m_server.platform().account(kUser)->passwordDigest, devserver::PlatformService::md5("newpass1"));
    runFor(1.5);
    EXPECT_EQ(view->superview(), nullptr) << "the reset view closes once its message has gone";
    EXPECT_EQ(m_chooser.superview(), m_root.view()) << "the chooser stays";
    EXPECT_EQ(TulmSdkImp::sharedInstance()->passwordFor(kUser), std::optional<std::string>(kPassword))
        << "the saved account is not touched";
}

TEST_F(TulmForgetViewTest, RefusalsShowTheirTranslatedTextAndLeaveTheButtonReady) {
    TulmForgetView* view = openResetView();
    ASSERT_TRUE(view);
    typeInto(view->username(), "nobody-here");
    ASSERT_TRUE(tap("获取验证码"));
    ASSERT_TRUE(runUntil([&] { return shows("用户名不存在"); }));
    EXPECT_EQ(view->getVerify()->currentTitle(), "获取验证码");
    EXPECT_FALSE(view->isCountingDown());
    runFor(1.1);
    typeInto(view->verify(), "000000");
    typeInto(view->password(), "newpass1");
    ASSERT_TRUE(tap("确定"));
    ASSERT_TRUE(runUntil([&] { return shows("用户名不存在"); }));
    EXPECT_FALSE(view->reseting());
}

TEST_F(TulmForgetViewTest, ACodeRequestThatNeverGetsThroughIsTriedThreeTimesThenAcceptsAnotherPress) {
    TulmForgetView* view = openResetView();
    ASSERT_TRUE(view);
    TulmCommonApi::sharedInstance()->setBaseUrl(deadBaseUrl());
    typeInto(view->username(), kUser);
    ASSERT_TRUE(tap("获取验证码"));
    ASSERT_TRUE(runUntil([&] { return !view->verifing(); }));
    EXPECT_EQ(view->cooldown(), 60);
    EXPECT_FALSE(view->isCountingDown());
    runFor(0.2);
    EXPECT_FALSE(shows("获取验证码成功"));
    TulmCommonApi::sharedInstance()->setBaseUrl(m_server.platformBaseUrl());
    ASSERT_TRUE(tap("获取验证码"));
    ASSERT_TRUE(runUntil([&] { return view->isCountingDown(); }));
    EXPECT_EQ(sent("user/cp_phone"), 1u);
}

// The watch of a request: the first check that finds the flag clear ends it; a flag still set at
// the last check ends it as stalled one period later.
TEST_F(SdkViewTest, ARequestWatchEndsAtTheFirstClearCheckOrStallsAfterItsLastOne) {
    struct Case {
        double clearsAt;
        int maxChecks;
        bool stalled;
        double endsAt;
    } cases[] = {
        {0, 6, false, 0},  {2.5, 6, false, 3}, {4.9, 6, false, 5},
        {5.5, 6, true, 6}, {99, 6, true, 6},   {30.2, 0, false, 31},
    };
    for (const Case& c : cases) {
        const double start = m_clock.now();
        bool busy = c.clearsAt > 0;
        std::optional<bool> stalled;
        double ended = -1;
        std::shared_ptr<TulmRequestWatch> watch = TulmRequestWatch::start([&] { return busy; }, 1.0, c.maxChecks,
                                                                          [&](bool s) {
                                                                              stalled = s;
                                                                              ended = m_clock.now() - start;
                                                                          });
        if (busy) {
            runFor(c.clearsAt);
            busy = false;
        }
        runFor(40);
        ASSERT_TRUE(stalled) << c.clearsAt;
        EXPECT_EQ(*stalled, c.stalled) << c.clearsAt;
        EXPECT_NEAR(ended, c.endsAt, 0.01) << c.clearsAt;
    }
}

}  // namespace
}  // namespace tulmtest
