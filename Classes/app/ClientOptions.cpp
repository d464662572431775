#include "ClientOptions.h"

#include <cstdlib>
#include <cstring>

bool ClientOptions::parse(int argc, char** argv, std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        std::string* target = nullptr;
        if (std::strcmp(argv[i], "--bundle") == 0)
            target = &bundle;
        else if (std::strcmp(argv[i], "--home") == 0)
            target = &home;
        if (!target) {
            error = std::string("unknown option ") + argv[i];
            return false;
        }
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            error = std::string(argv[i]) + " needs a directory";
            return false;
        }
        *target = argv[++i];
    }
    return true;
}

std::string ClientOptions::homeOrDefault() const
{
    if (!home.empty())
        return home;
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data)
        return std::string(data) + "/cardclient";
    const char* user = std::getenv("HOME");
    return std::string(user ? user : ".") + "/.local/share/cardclient";
}
