#include "ClientOptions.h"

#include <cstdlib>
#include <cstring>

namespace {

bool parseFrameCount(const char* text, long& frames) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value <= 0) return false;
    frames = value;
    return true;
}

}  // namespace

bool ClientOptions::parse(int argc, char** argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        if (std::strcmp(option, "--headless") == 0) {
            headless = true;
            continue;
        }
        if (std::strcmp(option, "--platform-sdk") == 0) {
            platformSdk = true;
            continue;
        }
        std::string* target = nullptr;
        if (std::strcmp(option, "--bundle") == 0)
            target = &bundle;
        else if (std::strcmp(option, "--home") == 0)
            target = &home;
        else if (std::strcmp(option, "--screenshot-dir") == 0)
            target = &screenshotDir;
        else if (std::strcmp(option, "--web-base") == 0)
            target = &webBase;
        else if (std::strcmp(option, "--frames") != 0) {
            error = std::string("unknown option ") + option;
            return false;
        }
        if (i + 1 >= argc || argv[i + 1][0] == '\0') {
            error = std::string(option) + " needs a value";
            return false;
        }
        const char* value = argv[++i];
        if (target) {
            *target = value;
        } else if (!parseFrameCount(value, frames)) {
            error = std::string("--frames needs a positive count, not ") + value;
            return false;
        }
    }
    return true;
}

std::string ClientOptions::homeOrDefault() const {
    if (!home.empty()) return home;
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::string(data) + "/cardclient";
    const char* user = std::getenv("HOME");
    return std::string(user ? user : ".") + "/.local/share/cardclient";
}
