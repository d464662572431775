#ifndef CLASSES_APP_CLIENTOPTIONS_H
#define CLASSES_APP_CLIENTOPTIONS_H

#include <optional>
#include <string>

class CommandLine;

// The client's command line.
struct ClientOptions {
    // The application bundle; empty: the main bundle as already set.
    std::string bundle;
    // The sandbox home; empty: $XDG_DATA_HOME/cardclient (or ~/.local/share/cardclient).
    std::string home;
    // Render offscreen even when a display is there.
    bool headless = false;
    // Stop after this many presented frames; 0: run until the window closes.
    long frames = 0;
    // Where the last presented frame is written as a PNG at exit; empty: nowhere.
    std::string screenshotDir;
    // The base URL of the game's web endpoints ("http://host:port"), from --web-base or else the
    // environment's CARDCLIENT_WEB_BASE; empty: the package's own.
    std::string webBase;
    // Log in and pay through the publishing platform's SDK instead of the game's own accounts.
    bool platformSdk = false;

    // Reads the options (--log-level sets the process's log level at once). Empty when the program
    // goes on; otherwise the status it exits with, after --help, --version or a refused argument
    // has been answered through line.
    std::optional<int> parse(int argc, char** argv, const CommandLine& line);
    std::string homeOrDefault() const;
    // Where the client's caches go: $XDG_CACHE_HOME/cardclient (~/.cache/cardclient).
    static std::string cacheDirectory();
    // Where the client's settings of the desk go (the window's size): $XDG_CONFIG_HOME/cardclient
    // (~/.config/cardclient).
    static std::string configDirectory();
    // Without a bundle given, takes the one installed beside the program: the directory bundle next
    // to it, or share/cardclient/bundle of the prefix whose bin/ holds it. False when there is none.
    bool findInstalledBundle();

    static const char kWebBaseEnvironment[];
    // The lines of the usage texts that tell the options above.
    static const char kOptionsUsage[];
};

#endif
