#pragma once

#include "AppDelegate.h"
#include "ClientOptions.h"

#include "UIKit/UIApplication.h"

#include <memory>
#include <string>

class UIWindow;
namespace engine {
class EAGLView;
}

// Starts the client as the device does — sandbox (bundle and home), screen, window with its GL
// view, application events, then the engine application — and takes it down again. The caller
// runs the main run loop in between: the executable until it stops, a test frame by frame.
class ClientLauncher : public UIApplicationDelegate {
public:
    ClientLauncher();
    ~ClientLauncher() override;
    ClientLauncher(const ClientLauncher&) = delete;
    ClientLauncher& operator=(const ClientLauncher&) = delete;

    // False, with the reason on standard error, when the sandbox or the GL view cannot be made.
    bool launch(const ClientOptions& options);
    // Ends the director and takes the GL view down; the launcher can launch again.
    void shutDown();

    // The last presented frame as a PNG file; the directory is made when missing.
    bool writeScreenshot(const std::string& path) const;
    // How many frames the GL view has shown (the director's first frame, drawn before the view is
    // attached, is not one of them).
    long presentedFrames() const;

    void applicationWillResignActive(UIApplication*) override;
    void applicationDidBecomeActive(UIApplication*) override;
    void applicationDidEnterBackground(UIApplication*) override;
    void applicationWillEnterForeground(UIApplication*) override;

private:
    bool prepareSandbox(const ClientOptions& options);

    AppDelegate m_application;
    std::unique_ptr<UIWindow> m_window;
    std::unique_ptr<engine::EAGLView> m_glView;
    bool m_launched = false;
};
