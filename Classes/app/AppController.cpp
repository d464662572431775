#include "AppController.h"

#include <cstdio>

#include "CCDirector.h"
#include "IOSPlatformDravo.h"
#include "IOSPlatformManager.h"
#include "IOSPlatformNative.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UIView.h"
#include "platform/CCLog.h"
#include "platform/ios/EAGLView.h"

namespace {

const int kPlatformId = 100;
const char kPlatformTag[] = "vesk_ios";
const char kLoginState[] = "Not logined";

}  // namespace

AppController::AppController() = default;

AppController::~AppController() { tearDown(); }

bool AppController::didFinishLaunchingWithOptions(const LaunchOptions& options) {
    const CGRect bounds = UIScreen::mainScreen()->bounds();
    m_window = std::make_unique<UIWindow>(bounds);
    std::unique_ptr<engine::EAGLView> glView =
        engine::EAGLView::viewWithFrame(bounds, kEAGLColorFormatRGBA8, GL_DEPTH_COMPONENT16_OES, false, false, 0);
    if (!glView) {
        std::fprintf(stderr, "cardclient: OpenGL ES 2 is required and could not be set up\n");
        m_window.reset();
        return false;
    }
    m_viewController = std::make_unique<RootViewController>(std::move(glView));
    // The stand-in window keeps no root view controller: the controller's view is its subview.
    m_window->addSubview(m_viewController->view());
    m_window->makeKeyAndVisible();
    m_viewController->view()->layoutIfNeeded();

    engine::CCApplication::sharedApplication()->run();
    installPlatformBackend(options);
    return true;
}

// The platform SDK's back-end gets its initial values, then starts its SDK; without one (the manager
// falls back to the native back-end) the launch goes on with the game's own account flow. A launch
// without the platform SDK chose that flow, so the fallback is only traced; no back-end at all is
// the fault.
void AppController::installPlatformBackend(const LaunchOptions& options) {
    IOSPlatformManager* manager = IOSPlatformManager::getInstance();
    if (m_platformSdk) manager->setPlatform(new IOSPlatformDravo());
    manager->setRootViewController(m_viewController->view());
    IOSPlatformBase* platform = manager->getPlatform();
    if (!platform) {
        engine::CCLogError("Error: could not get sdk processor!");
    } else if (dynamic_cast<IOSPlatformNative*>(platform)) {
        engine::CCLog("no platform SDK: the game's own login and payment");
    } else {
        platform->setSdkEnabled(true);
        platform->setPlatformId(kPlatformId);
        platform->setGameId(0);
        platform->setPlatformTag(kPlatformTag);
        platform->setLoginState(kLoginState);
        platform->setPassword("");
        platform->setUuid("");
        platform->setLoggedIn(false);
        platform->setPlatformPageAvailable(false);
        platform->setExtraOption(false);
        platform->setVersionCheckSkipped(false);
        platform->initSdk();
    }
    manager->onLaunchOptions(options);
}

void AppController::tearDown() {
    m_viewController.reset();
    m_window.reset();
}

void AppController::applicationWillResignActive(UIApplication*) { engine::CCDirector::sharedDirector()->pause(); }

void AppController::applicationDidBecomeActive(UIApplication*) { engine::CCDirector::sharedDirector()->resume(); }

void AppController::applicationDidEnterBackground(UIApplication*) { m_application.applicationDidEnterBackground(); }

void AppController::applicationWillEnterForeground(UIApplication*) { m_application.applicationWillEnterForeground(); }

bool AppController::handleOpenURL(const std::string& url) {
    return IOSPlatformManager::getInstance()->handleOpenURL(url);
}
