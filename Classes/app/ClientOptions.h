#ifndef CLASSES_APP_CLIENTOPTIONS_H
#define CLASSES_APP_CLIENTOPTIONS_H

#include <string>

// The client's command line.
struct ClientOptions {
    // The application bundle; empty: the executable's directory.
    std::string bundle;
    // The sandbox home; empty: $XDG_DATA_HOME/cardclient (or ~/.local/share/cardclient).
    std::string home;
    // Render offscreen even when a display is there.
    bool headless = false;
    // Stop after this many presented frames; 0: run until the window closes.
    long frames = 0;
    // Where the last presented frame is written as a PNG at exit; empty: nowhere.
    std::string screenshotDir;
    // The base URL of the game's web endpoints ("http://host:port"); empty: the package's own.
    std::string webBase;
    // Log in and pay through the publishing platform's SDK instead of the game's own accounts.
    bool platformSdk = false;

    // False, with the reason in error, for an unknown option or a missing or bad value.
    bool parse(int argc, char** argv, std::string& error);
    std::string homeOrDefault() const;
};

#endif
