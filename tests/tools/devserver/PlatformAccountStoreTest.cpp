// The platform's accounts kept between runs of the server with a state folder: an account the SDK
// made logs in with its password in the next run (the folder keeps only a salted digest of what the
// SDK sends), with its user id and phone, and a password changed after the restart replaces the kept
// one. Without the folder the accounts were gone at the restart: the SDK's login page, which offers
// the account it remembers, answered "user name does not exist".
#include "devserver/PlatformRules.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

using devserver::PlatformAccount;
using devserver::PlatformService;
using testsupport::DevServerFixture;

std::string fileText(const std::string& path) {
    std::ifstream file(path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

TEST(PlatformAccountStoreTest, AnAccountTheSdkMadeLogsInAgainAfterARestart) {
    TempDirectory folder;
    const std::string state = folder.file("state");
    const std::string sent = PlatformService::md5("knight-77");
    {
        DevServerFixture first;
        first.server().keepStateIn(state);
        ASSERT_TRUE(first.start()) << first.error();
        first.server().platform().addAccount({"tulmknight7", sent, "300007", "13800000007"});
        first.stop();
    }
    const std::string kept = fileText(state + "/platform_accounts.json");
    EXPECT_NE(kept.find("tulmknight7"), std::string::npos);
    EXPECT_EQ(kept.find(sent), std::string::npos) << "the SDK's digest is not kept as it was sent";

    DevServerFixture next;
    next.server().keepStateIn(state);
    ASSERT_TRUE(next.start()) << next.error();
    const std::optional<PlatformAccount> account = next.server().platform().account("tulmknight7");
    ASSERT_TRUE(account.has_value());
    EXPECT_TRUE(account->passwordIs(sent));
    EXPECT_FALSE(account->passwordIs(PlatformService::md5("knight-78")));
    EXPECT_FALSE(account->passwordIs(""));
    EXPECT_EQ(account->userId, "300007");
    EXPECT_EQ(account->phone, "13800000007");
    // The demo account the platform knows from the world stays as the world names it.
    EXPECT_TRUE(next.server().platform().hasAccount("demo"));

    DevServerFixture fresh;
    ASSERT_TRUE(fresh.start()) << fresh.error();
    EXPECT_FALSE(fresh.server().platform().hasAccount("tulmknight7"));
}

}  // namespace
