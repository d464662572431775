#include "HomePageRoad.h"

#include "PlatformHandlerVantro.h"
#include "PlayerRoad.h"
#include "UIDriver.h"
#include "testsupport/DevServerFixture.h"

namespace testsupport {

namespace {

const char kDemoEmail[] = "demo@cardgame.local";

}  // namespace

bool enterHomePage(UIDriver& driver) {
    PlatformHandlerVantro::saveAccount(DevServerFixture::demoUuid(), kDemoEmail, DevServerFixture::demoPassword());
    return awaitLoginPage(driver) && tapEnter(driver) && awaitHomePage(driver);
}

}  // namespace testsupport
