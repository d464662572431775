#pragma once

#include "AppController.h"
#include "ClientOptions.h"

#include <string>

// Starts the client as the device does — sandbox (bundle and home), screen, application events,
// then the app controller's launch — and takes it down again. The caller runs the main run loop in
// between: the executable until it stops, a test frame by frame.
class ClientLauncher {
public:
    ClientLauncher();
    ~ClientLauncher();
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

    AppController& controller() { return m_controller; }

private:
    bool prepareSandbox(const ClientOptions& options);

    AppController m_controller;
    bool m_launched = false;
};
