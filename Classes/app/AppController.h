#pragma once

#include <memory>
#include <string>

#include "AppDelegate.h"
#include "IOSAppControllerDelegate.h"
#include "RootViewController.h"
#include "UIKit/UIApplication.h"

class UIWindow;

// The system's application delegate: makes the window, the GL view and the root view controller,
// runs the engine application (whose first scene is the loading scene), installs the platform
// back-end and passes the system's lifecycle events on to the director and the game.
class AppController : public UIApplicationDelegate {
public:
    using LaunchOptions = IOSAppControllerDelegate::LaunchOptions;

    AppController();
    ~AppController() override;
    AppController(const AppController&) = delete;
    AppController& operator=(const AppController&) = delete;

    // False (with the reason on standard error) when the GL view cannot be made.
    bool didFinishLaunchingWithOptions(const LaunchOptions& options);
    // Takes the window and its views down again.
    void tearDown();

    void applicationWillResignActive(UIApplication*) override;
    void applicationDidBecomeActive(UIApplication*) override;
    void applicationDidEnterBackground(UIApplication*) override;
    void applicationWillEnterForeground(UIApplication*) override;
    bool handleOpenURL(const std::string& url);
    // The launch installs the publishing platform's back-end instead of the native one.
    void setPlatformSdk(bool enabled) { m_platformSdk = enabled; }

    UIWindow* window() const { return m_window.get(); }
    RootViewController* viewController() const { return m_viewController.get(); }

private:
    void installPlatformBackend(const LaunchOptions& options);

    AppDelegate m_application;
    std::unique_ptr<UIWindow> m_window;
    std::unique_ptr<RootViewController> m_viewController;
    bool m_platformSdk = false;
};
