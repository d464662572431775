#ifndef CLASSES_APP_CLIENTOPTIONS_H
#define CLASSES_APP_CLIENTOPTIONS_H

#include <string>

// The client's command line.
struct ClientOptions {
    // The application bundle; empty: the executable's directory.
    std::string bundle;
    // The sandbox home; empty: $XDG_DATA_HOME/cardclient (or ~/.local/share/cardclient).
    std::string home;

    // False, with the reason in error, for an unknown option or a missing value.
    bool parse(int argc, char** argv, std::string& error);
    std::string homeOrDefault() const;
};

#endif
