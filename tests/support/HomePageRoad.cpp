#include "HomePageRoad.h"

#include "LoginPage.h"
#include "PlayerRoad.h"
#include "UIDriver.h"
#include "ClientOptions.h"
#include "UIKit/UIAlertView.h"
#include "testsupport/DevServerFixture.h"

namespace testsupport {

namespace {

const char kDemoEmail[] = "demo@cardgame.local";
// The notice comes once the tables are read and its web answer is in, which a loaded machine
// delays: a long wait, over as soon as it shows.
const int kStartUpFrames = 12000;

}  // namespace

PlayerAccount demoAccount() { return {kDemoEmail, DevServerFixture::demoPassword()}; }

PlayerAccount veteranAccount() { return {DevServerFixture::veteranEmail(), DevServerFixture::veteranPassword()}; }

PlayerAccount elderAccount() { return {DevServerFixture::elderEmail(), DevServerFixture::elderPassword()}; }

bool startAtHomePage(UIDriver& driver, const ClientOptions& options, const PlayerAccount& account) {
    return driver.start(options) && awaitStartupNotice(driver) &&
           enterHomePageAs(driver, account.email, account.password) && answerStartupNotice(driver);
}

bool enterHomePage(UIDriver& driver) { return enterHomePageAs(driver, kDemoEmail, DevServerFixture::demoPassword()); }

bool enterHomePageAs(UIDriver& driver, const std::string& email, const std::string& password) {
    LoginPage* page = awaitLoginPage(driver);
    return page && logInOnAccountPage(driver, page, email, password) && tapEnter(driver) && awaitHomePage(driver);
}

bool answerStartupNotice(UIDriver& driver) {
    return driver.stepUntil(
        [&] {
            if (UIAlertView* alert = driver.visibleAlert(); alert && !alert->buttonTitles().empty())
                driver.answerAlert(alert->buttonTitles().front());
            return driver.visibleAlert() == nullptr;
        },
        "the start-up notice answered");
}

bool awaitStartupNotice(UIDriver& driver) {
    bool answered = false;
    return driver.stepUntil(
        [&] {
            if (UIAlertView* alert = driver.visibleAlert(); alert && !alert->buttonTitles().empty())
                answered = driver.answerAlert(alert->buttonTitles().front());
            return answered && driver.visibleAlert() == nullptr;
        },
        "the start-up notice", kStartUpFrames);
}

}  // namespace testsupport
