#include "LoginTestSupport.h"

#include "cocoa/CCBool.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

using namespace engine;
using logintest::LoginTest;

namespace {

const int kStartupNotice = 1390;
const int kVersionChecked = 1391;
const int kResourceCheckFailed = 1392;
const int kServerListFailed = 1394;

class LoginHandlerWebTest : public LoginTest {};

TEST_F(LoginHandlerWebTest, ServerListAndLoginToken) {
    loadServerList();
    EXPECT_EQ(GameConfig::getInstance()->getServerCfgData(1)->login_url, m_server.baseUrl() + "/web");

    handler()->requestLoginToken(testsupport::DevServerFixture::demoUuid(), "wrong-password", 100, false);
    ASSERT_TRUE(stepUntil([this] { return !m_shown.confirms.empty(); }));
    EXPECT_EQ(m_shown.confirms, std::vector<int>{49009});
    EXPECT_FALSE(handler()->isTokenReceived());

    handler()->requestLoginToken(testsupport::DevServerFixture::demoUuid(),
                                 testsupport::DevServerFixture::demoPassword(), 100, false);
    ASSERT_TRUE(stepUntil([] { return handler()->isTokenReceived(); }));
    EXPECT_TRUE(handler()->hasToken());
}

TEST_F(LoginHandlerWebTest, StartupNoticeAndUpToDateChecks) {
    handler()->requestStartupPage(100);
    handler()->checkUpdate(100, "com.example.cardclient", "1.0.0", "1", "");
    handler()->checkResourceUpdate(100, "com.example.cardclient", "1.0.0", "1", "1", "0");
    ASSERT_TRUE(stepUntil([this] {
        return m_recorder.find(kStartupNotice) && m_recorder.find(kVersionChecked) && !m_shown.resourceChecks.empty();
    }));
    const logintest::Posted* notice = m_recorder.find(kStartupNotice);
    EXPECT_STREQ(static_cast<CCString*>(notice->first)->getCString(), "Welcome to the demo realm");
    const logintest::Posted* version = m_recorder.find(kVersionChecked);
    ASSERT_NE(dynamic_cast<CCBool*>(version->first), nullptr);
    EXPECT_FALSE(static_cast<CCBool*>(version->first)->getValue());
    ASSERT_NE(version->second, nullptr);
    EXPECT_STREQ(static_cast<CCString*>(version->second)->getCString(), "current package is already up to date");
    EXPECT_FALSE(m_shown.resourceChecks[0].first);
}

class LoginHandlerOutdatedTest : public LoginTest {
protected:
    static devserver::WorldSwitches switches() {
        devserver::WorldSwitches s;
        s.outdatedPackage = true;
        s.resourceUpdate = true;
        return s;
    }
    LoginHandlerOutdatedTest() : LoginTest(switches()) {}
};

TEST_F(LoginHandlerOutdatedTest, NewerPackageAndResourceUpdateNameTheirUrls) {
    handler()->checkUpdate(100, "com.example.cardclient", "1.0.0", "1", "");
    handler()->checkResourceUpdate(100, "com.example.cardclient", "1.0.0", "1", "1", "0");
    ASSERT_TRUE(stepUntil([this] { return m_recorder.find(kVersionChecked) && !m_shown.resourceChecks.empty(); }));
    const logintest::Posted* version = m_recorder.find(kVersionChecked);
    EXPECT_TRUE(static_cast<CCBool*>(version->first)->getValue());
    EXPECT_NE(std::string(static_cast<CCString*>(version->second)->getCString()).find("/app_package/"),
              std::string::npos);
    EXPECT_TRUE(m_shown.resourceChecks[0].first);
    EXPECT_NE(m_shown.resourceChecks[0].second.find("version-file.xml"), std::string::npos);
}

TEST_F(LoginHandlerWebTest, WithoutNetworkEachRequestFailsByItsTag) {
    loadServerList();
    m_server.stop();
    m_shown.networkUp = false;
    handler()->requestServerList(100);
    handler()->checkUpdate(100, "com.example.cardclient", "1.0.0", "1", "");
    handler()->checkResourceUpdate(100, "com.example.cardclient", "1.0.0", "1", "1", "0");
    handler()->requestLoginToken("uuid", "password", 100, true);
    ASSERT_TRUE(stepUntil([this] {
        return m_recorder.find(kServerListFailed) && m_recorder.find(kVersionChecked) &&
               m_recorder.find(kResourceCheckFailed) && m_shown.networkAlerts > 0;
    }));
    const logintest::Posted* version = m_recorder.find(kVersionChecked);
    ASSERT_NE(dynamic_cast<CCInteger*>(version->first), nullptr);
    EXPECT_NE(static_cast<CCInteger*>(version->first)->getValue(), 0);
    EXPECT_NE(dynamic_cast<CCInteger*>(m_recorder.find(kResourceCheckFailed)->first), nullptr);
    EXPECT_EQ(m_shown.networkAlerts, 1);
    EXPECT_FALSE(handler()->isTokenReceived());
}

}  // namespace
