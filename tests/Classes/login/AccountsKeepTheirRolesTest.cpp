// Each account plays its own role, played through the window on the client started in-process
// against one demo world: log in with one account, stop the client, start it again on the same home,
// log in with another, and the home page shows the other's name, level, gold and line-up; the first
// account's role is still its own when it comes back.
#include <gtest/gtest.h>

#include <string>

#include "ClientStartTest.h"

#include "LoginPage.h"
#include "testsupport/PlayerRoad.h"

namespace {

using testsupport::UIDriver;

struct Role {
    const char* email;
    const char* password;
    const char* name;
    const char* level;
    const char* gold;
    const char* firstHead;  // the level under the first knight of the home page's line-up strip
};

const Role kDemo = {"demo@cardgame.local", "demo-pass", "Aldric", "12", "350", "LV 12"};
const Role kVeteran = {"veteran@cardgame.local", "veteran-45", "Wulfric", "50", "10000", "LV 48"};
const Role kElder = {"elder@cardgame.local", "elder-60", "Eldrid", "60", "12000", "LV 9"};

class AccountsKeepTheirRolesTest : public logintest::ClientStartTest {
protected:
    std::string member(const char* name) { return UIDriver::labelText(driver.findByMember(name)); }

    // The account page's login, the enter button and the home page.
    bool playAs(const Role& role) {
        LoginPage* page = testsupport::awaitLoginPage(driver);
        return page && testsupport::logInOnAccountPage(driver, page, role.email, role.password) &&
               testsupport::tapEnter(driver) && testsupport::awaitHomePage(driver);
    }
    void expectHomePageOf(const Role& role) {
        SCOPED_TRACE(role.email);
        EXPECT_EQ(member("name"), role.name);
        EXPECT_EQ(member("lv"), role.level);
        EXPECT_EQ(member("gold"), role.gold);
        EXPECT_NE(driver.findByText(role.firstHead), nullptr) << "the line-up strip is another account's";
    }
    // The client stopped as the executable stops it, and started again on the same home.
    bool restartClient() {
        driver.stop();
        return driver.start(world.clientOptions(home.file("home")));
    }
};

TEST_F(AccountsKeepTheirRolesTest, EachAccountShowsItsOwnRoleAfterAnothersLogin) {
    const Role* const road[] = {&kDemo, &kVeteran, &kElder, &kDemo};
    for (size_t i = 0; i < std::size(road); ++i) {
        if (i > 0) ASSERT_TRUE(restartClient()) << driver.lastError();
        ASSERT_TRUE(playAs(*road[i])) << road[i]->email << ": " << driver.lastError();
        expectHomePageOf(*road[i]);
    }
}

}  // namespace
