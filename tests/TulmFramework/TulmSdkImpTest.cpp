#include "TulmSdk.h"
#include "TulmTestSupport.h"

#include "Foundation/DirectoryLock.h"
#include "testsupport/ForkedClient.h"

#include <filesystem>
#include <memory>

namespace {

using tulmtest::SdkTest;

TEST_F(SdkTest, FirstStartWithoutBundleConfigurationFailsAndWritesNothing) {
    removeBundleConfiguration();
    const tulmtest::Outcome outcome = initSdk();
    ASSERT_TRUE(outcome.failed);
    EXPECT_EQ(*outcome.failed, tulm::kConfigurationMissing);
    EXPECT_FALSE(std::filesystem::exists(documents("tulm_inner.plist")));
    EXPECT_EQ(received("data/install"), 0u);
    EXPECT_FALSE(TulmSdk::getImei());
}

TEST_F(SdkTest, APrivateKeyOnlyInTheBundleIsNotTaken) {
    SecKeychain::standard().remove(TulmSdkImp::kKeychainService, TulmSdkImp::kPrivateKeyAccount);
    writeBundleConfiguration(true);
    const tulmtest::Outcome outcome = initSdk();
    ASSERT_TRUE(outcome.failed);
    EXPECT_EQ(*outcome.failed, tulm::kConfigurationMissing);
    EXPECT_EQ(received("data/install"), 0u);
}

TEST_F(SdkTest, InstallReportIsTriedThreeTimesThenSentAgainOnTheNextStart) {
    TulmCommonApi::sharedInstance()->setBaseUrl(deadBaseUrl());
    tulmtest::Outcome outcome = initSdk();
    ASSERT_TRUE(outcome.failed);
    EXPECT_EQ(*outcome.failed, tulm::kInstallReportFailed);
    EXPECT_FALSE(std::filesystem::exists(documents("tulm_inner.plist")));

    TulmCommonApi::sharedInstance()->setBaseUrl(m_server.platformBaseUrl());
    outcome = initSdk();
    ASSERT_TRUE(outcome.success);
    EXPECT_EQ(**outcome.success, "");
    ASSERT_EQ(received("data/install"), 1u);
    const auto report = lastReceived("data/install");
    EXPECT_EQ(report.at("app_id"), m_server.platform().app().appId);
    EXPECT_EQ(report.at("platform"), "apple");
    EXPECT_EQ(report.at("model"), "iPhone");
    EXPECT_EQ(report.at("imei"), *TulmSdk::getImei());
    EXPECT_EQ(TulmSdk::getChannel(), m_server.platform().app().channel);

    const NSPropertyList inner = readDocument("tulm_inner.plist");
    ASSERT_EQ(inner.kind(), NSPropertyList::Kind::Dictionary);
    EXPECT_EQ(inner.objectForKey("TULM_APPPRIVATEKEY"), nullptr);
    EXPECT_EQ(inner.objectForKey("TULM_IMEI")->stringValue(), *TulmSdk::getImei());

    outcome = initSdk();
    ASSERT_TRUE(outcome.success);
    EXPECT_EQ(received("data/install"), 1u);
    EXPECT_EQ(TulmSdkImp::sharedInstance()->appPrivateKey(), m_server.platform().app().privateKey);
}

TEST_F(SdkTest, AnInnerConfigurationStartsWithoutTheNetworkAndMovesAnOldKeyToTheKeychain) {
    SecKeychain::standard().remove(TulmSdkImp::kKeychainService, TulmSdkImp::kPrivateKeyAccount);
    NSPropertyList inner = NSPropertyList::dictionary();
    for (const char* key : {"TULM_APPID", "TULM_APPKEY", "TULM_CHANNEL", "TULM_IMEI"})
        inner.setObjectForKey(key, NSPropertyList::string(std::string("v-") + key));
    inner.setObjectForKey("TULM_APPPRIVATEKEY", NSPropertyList::string("old-key"));
    NSPropertyListSerialization::writePropertyListToFile(inner, documents("tulm_inner.plist"), true);
    TulmCommonApi::sharedInstance()->setBaseUrl(deadBaseUrl());

    tulmtest::Outcome outcome;
    TulmSdkImp::sharedInstance()->init(false, outcome.onSuccess(), outcome.onFailed());
    ASSERT_TRUE(outcome.success);  // at once, without the run loop
    EXPECT_EQ(TulmSdkImp::sharedInstance()->appPrivateKey(), "old-key");
    EXPECT_EQ(TulmSdkImp::sharedInstance()->imei(), "v-TULM_IMEI");
    EXPECT_EQ(readDocument("tulm_inner.plist").objectForKey("TULM_APPPRIVATEKEY"), nullptr);
    EXPECT_EQ(SecKeychain::standard().stringFor(TulmSdkImp::kKeychainService, TulmSdkImp::kPrivateKeyAccount),
              "old-key");
}

TEST_F(SdkTest, SavedAccountsKeepTheirPasswordsInTheKeychainOnly) {
    ASSERT_TRUE(initSdk().success);
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    EXPECT_EQ(sdk->defaultUsername(), "");
    sdk->addUser("alice", "pw-a");
    sdk->addUser("bob", "pw-b");
    sdk->addUser("alice", "pw-a2");
    EXPECT_EQ(sdk->defaultUsername(), "alice");
    EXPECT_EQ(sdk->passwordFor("alice"), "pw-a2");
    EXPECT_FALSE(sdk->passwordFor("carol"));
    EXPECT_EQ(m_dir.read("home/Documents/userinfo.plist").find("pw-"), std::string::npos);

    ASSERT_TRUE(initSdk().success);  // read back
    EXPECT_EQ(sdk->allUsers(), (std::vector<std::string>{"alice", "bob"}));
    EXPECT_EQ(sdk->passwordFor("bob"), "pw-b");
}

TEST_F(SdkTest, RemovingTheDefaultAccountPicksAnotherAndTheLastLeavesNone) {
    ASSERT_TRUE(initSdk().success);
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    sdk->addUser("a", "1");
    sdk->addUser("b", "2");
    sdk->addUser("c", "3");
    sdk->removeUser("c");
    EXPECT_TRUE(sdk->defaultUsername() == "a" || sdk->defaultUsername() == "b") << sdk->defaultUsername();
    EXPECT_FALSE(SecKeychain::standard().stringFor(TulmSdkImp::kPasswordService, "c"));
    sdk->removeUser("a");
    sdk->removeUser("b");
    EXPECT_EQ(sdk->defaultUsername(), "");
    EXPECT_TRUE(sdk->allUsers().empty());
}

// Two clients on one home, both started with the same list. The other one removes an account and
// adds its own (its save waits while this home's list is being saved by someone else); then this
// one adds another. This client's save keeps the other's changes instead of writing its stale list.
TEST_F(SdkTest, AnotherClientsAccountsOnTheSameHomeOutliveThisOnesSave) {
    ASSERT_TRUE(initSdk().success);
    TulmSdkImp* sdk = TulmSdkImp::sharedInstance();
    sdk->addUser("carol", "pw-c");
    testsupport::ForkedClient other([sdk] {
        sdk->removeUser("carol");
        sdk->addUser("bob", "pw-b");
        return true;
    });
    ASSERT_TRUE(other.started());
    auto savingElsewhere = std::make_unique<DirectoryLock>(documents(""));
    other.go();
    EXPECT_TRUE(other.waitsForALockOrEnds()) << "the other client saved its list without waiting";
    savingElsewhere.reset();
    ASSERT_TRUE(other.succeeded());

    sdk->addUser("alice", "pw-a");
    const std::vector<std::string> both{"alice", "bob"};
    EXPECT_EQ(sdk->allUsers(), both);
    EXPECT_EQ(sdk->passwordFor("bob"), "pw-b");
    ASSERT_TRUE(initSdk().success);  // the next start
    EXPECT_EQ(sdk->allUsers(), both);
    EXPECT_EQ(sdk->passwordFor("bob"), "pw-b");
    EXPECT_EQ(sdk->defaultUsername(), "alice");
    EXPECT_EQ(m_dir.read("home/Documents/userinfo.plist").find("pw-"), std::string::npos);
}

TEST_F(SdkTest, PlainPasswordsOfAnEarlierInstallationMoveToTheKeychain) {
    NSPropertyList users = NSPropertyList::dictionary();
    users.setObjectForKey("old", NSPropertyList::string("plain-secret"));
    NSPropertyList file = NSPropertyList::dictionary();
    file.setObjectForKey("default", NSPropertyList::string("old"));
    file.setObjectForKey("users", users);
    NSPropertyListSerialization::writePropertyListToFile(file, documents("userinfo.plist"), true);

    ASSERT_TRUE(initSdk().success);
    EXPECT_EQ(TulmSdkImp::sharedInstance()->passwordFor("old"), "plain-secret");
    EXPECT_EQ(TulmSdkImp::sharedInstance()->defaultUsername(), "old");
    EXPECT_EQ(m_dir.read("home/Documents/userinfo.plist").find("plain-secret"), std::string::npos);
}

TEST_F(SdkTest, AnUnreadableAccountFileStartsAnEmptyList) {
    m_dir.write("home/Documents/userinfo.plist", "not a property list");
    ASSERT_TRUE(initSdk().success);
    EXPECT_TRUE(TulmSdkImp::sharedInstance()->allUsers().empty());
    EXPECT_EQ(readDocument("userinfo.plist").kind(), NSPropertyList::Kind::Dictionary);
}

TEST_F(SdkTest, ErrorKeysTranslateToTheirTexts) {
    ASSERT_TRUE(initSdk().success);
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"username_or_password_error", "用户名或者密码错误"},
        {"duplicate_username", "用户名已存在"},
        {"unset_phone", "未绑定手机"},
        {"temporarily_unavailable", "系统忙"},
        {"no_such_key", "内部错误"},
        {"", "内部错误"},
    };
    for (const auto& c : cases) EXPECT_EQ(TulmSdkImp::sharedInstance()->translate(c.key), c.text) << c.key;
}

}  // namespace
