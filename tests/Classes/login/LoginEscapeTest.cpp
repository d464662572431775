// Escape on the login road, pressed at the window as a person at a desk presses it: on every page
// and panel of the road that shows a Back (and on the server list, which a tap beside it closes),
// Escape leaves the screen as that tap leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "AccountPage.h"
#include "ClientStartTest.h"
#include "CreateAccountPage.h"
#include "LoginPage.h"
#include "ServerListPage.h"
#include "UIKit/UIWindowInput.h"
#include "cocoa/CCArray.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/EscapeCheck.h"
#include "testsupport/PlayerRoad.h"

namespace {

using testsupport::EscapeCheck;
using testsupport::UIDriver;

class LoginEscapeTest : public logintest::ClientStartTest {
protected:
    bool shows(const std::type_info& page) {
        return escape.gameScreen().find(std::string(" ") + page.name()) != std::string::npos;
    }
    bool await(const std::type_info& page) {
        return driver.stepUntil([&] { return shows(page); }, page.name()) && driver.step(10);
    }
    // The page of the class shown on the running scene, front-most.
    template <class Page>
    Page* shown() {
        Page* found = nullptr;
        std::function<void(engine::CCNode*)> walk = [&](engine::CCNode* node) {
            if (!node || !node->isVisible()) return;
            if (auto* page = dynamic_cast<Page*>(node)) found = page;
            engine::CCArray* children = node->getChildren();
            for (unsigned i = 0; children && i < children->count(); ++i)
                walk(static_cast<engine::CCNode*>(children->objectAtIndex(i)));
        };
        walk(driver.runningScene());
        return found;
    }
    bool openAccountPage() {
        return shows(typeid(AccountPage)) ||
               (driver.tapOnWindow(driver.findByMember("m_pSpriteBG1")) && await(typeid(AccountPage)));
    }
    // The Back the page shows, tapped on the window.
    template <class Page>
    bool tapItsBack() {
        engine::CCNode* back = escape.closeControlUnder(shown<Page>());
        return back ? driver.tapOnWindow(back) : (ADD_FAILURE() << typeid(Page).name() << " shows no Back", false);
    }

    EscapeCheck escape{driver};
};

struct EscapeCase {
    const char* name;
    std::function<bool()> open;
    // What a person taps to leave the screen the same way.
    std::function<bool()> leave;
};

TEST_F(LoginEscapeTest, EscapeLeavesEveryScreenOfTheRoadAsItsBackDoes) {
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    const EscapeCase cases[] = {
        {"the server list",
         [this] { return driver.tapOnWindow(driver.findByMember("m_pSpriteBG2")) && await(typeid(ServerListPage)); },
         [this] { return driver.tapOnWindowAt(engine::CCPoint(8, 8)); }},
        {"the account page", [this] { return openAccountPage(); }, [this] { return tapItsBack<AccountPage>(); }},
        {"the new-account page",
         [this] {
             return openAccountPage() && driver.tapOnWindow(driver.findByText("New account")) &&
                    await(typeid(CreateAccountPage));
         },
         [this] { return tapItsBack<CreateAccountPage>(); }},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.open()) << driver.lastError();
        const std::string open = escape.gameScreen();
        ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return escape.gameScreen() != open; }, "the screen Escape leads to"))
            << "Escape left " << open;
        ASSERT_TRUE(driver.step(10));
        const std::string afterEscape = escape.gameScreen();

        ASSERT_TRUE(c.open()) << driver.lastError();
        ASSERT_EQ(escape.gameScreen(), open);
        ASSERT_TRUE(c.leave()) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return escape.gameScreen() != open; }, "the screen the tap leads to"));
        ASSERT_TRUE(driver.step(10));
        EXPECT_EQ(afterEscape, escape.gameScreen()) << "Escape and the tap lead to the same screen";
    }
}

}  // namespace
