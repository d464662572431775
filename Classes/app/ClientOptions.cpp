#include "ClientOptions.h"

#include "utilities/CommandLine.h"

#include "Foundation/Log.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum Option { kBundle = 1000, kHome, kHeadless, kFrames, kScreenshotDir, kWebBase, kPlatformSdk, kLogLevel, kLogFile };

const option kOptions[] = {
    {"bundle", required_argument, nullptr, kBundle},
    {"home", required_argument, nullptr, kHome},
    {"headless", no_argument, nullptr, kHeadless},
    {"frames", required_argument, nullptr, kFrames},
    {"screenshot-dir", required_argument, nullptr, kScreenshotDir},
    {"web-base", required_argument, nullptr, kWebBase},
    {"platform-sdk", no_argument, nullptr, kPlatformSdk},
    {"log-level", required_argument, nullptr, kLogLevel},
    {"log-file", required_argument, nullptr, kLogFile},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, CommandLine::kVersionOption},
    {nullptr, 0, nullptr, 0},
};

// The directory of the running program, without its last slash; empty when it cannot be read.
std::string programDirectory() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return std::string();
    const std::string program(path, size_t(length));
    return program.substr(0, program.rfind('/'));
}

bool isBundle(const std::string& directory) {
    struct stat info {};
    return stat((directory + "/Info.plist").c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool parseFrameCount(const char* text, long& frames) {
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value <= 0) return false;
    frames = value;
    return true;
}

}  // namespace

const char ClientOptions::kWebBaseEnvironment[] = "CARDCLIENT_WEB_BASE";

const char ClientOptions::kOptionsUsage[] =
    "  --bundle DIR          the game's bundle (default: the bundle installed beside the program)\n"
    "  --home DIR            the sandbox home (default: $XDG_DATA_HOME/cardclient)\n"
    "  --headless            render offscreen even when a display is there\n"
    "  --frames N            stop after N presented frames\n"
    "  --screenshot-dir DIR  where the last presented frame is written at exit\n"
    "  --web-base URL        the base URL of the game's web endpoints (http://host:port); the\n"
    "                        environment's CARDCLIENT_WEB_BASE sets it too. Without either the\n"
    "                        installed client plays the demo world of the development server\n"
    "                        installed beside it\n"
    "  --platform-sdk        log in and pay through the publishing platform's SDK\n"
    "  --log-level LEVEL     error, warning, notice (default), info or debug; the environment's\n"
    "                        CARDCLIENT_LOG_LEVEL sets it too\n"
    "  --log-file FILE       write the log to FILE too (appended), e.g. for a bug report\n"
    "  -h, --help            print this help and exit\n"
    "  --version             print the version and exit\n";

std::optional<int> ClientOptions::parse(int argc, char** argv, const CommandLine& line) {
    // getopt_long's state is global: start it anew, and let it tell nothing itself.
    optind = 0;
    opterr = 0;
    if (const char* base = std::getenv(kWebBaseEnvironment)) webBase = base;
    int index = 0;
    for (int code; (code = getopt_long(argc, argv, ":h", kOptions, &index)) != -1;) {
        if (optarg && !*optarg) return line.refuse(std::string("--") + kOptions[index].name + " needs a value");
        switch (code) {
            case kBundle:
                bundle = optarg;
                break;
            case kHome:
                home = optarg;
                break;
            case kHeadless:
                headless = true;
                break;
            case kScreenshotDir:
                screenshotDir = optarg;
                break;
            case kWebBase:
                webBase = optarg;
                break;
            case kPlatformSdk:
                platformSdk = true;
                break;
            case kFrames:
                if (!parseFrameCount(optarg, frames))
                    return line.refuse(std::string("--frames needs a positive count, not ") + optarg);
                break;
            case kLogLevel: {
                LogLevel level = LogLevel::Notice;
                if (!Log::parseLevel(optarg, level))
                    return line.refuse(std::string("--log-level is one of ") + Log::kLevelNames + ", not " + optarg);
                Log::setLevel(level);
                break;
            }
            case kLogFile:
                if (!Log::setFile(optarg))
                    return line.refuse(std::string("cannot write the log to ") + optarg + ": " + std::strerror(errno));
                break;
            default:
                return line.answerCommon(code, argv);
        }
    }
    return line.refuseOperands(argc, argv);
}

std::string ClientOptions::homeOrDefault() const {
    if (!home.empty()) return home;
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::string(data) + "/cardclient";
    const char* user = std::getenv("HOME");
    return std::string(user ? user : ".") + "/.local/share/cardclient";
}

std::string ClientOptions::cacheDirectory() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && *cache) return std::string(cache) + "/cardclient";
    const char* user = std::getenv("HOME");
    return std::string(user ? user : ".") + "/.cache/cardclient";
}

std::string ClientOptions::configDirectory() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config) return std::string(config) + "/cardclient";
    const char* user = std::getenv("HOME");
    return std::string(user ? user : ".") + "/.config/cardclient";
}

bool ClientOptions::findInstalledBundle() {
    if (!bundle.empty()) return true;
    const std::string directory = programDirectory();
    if (directory.empty()) return false;
    for (const std::string& candidate : {directory + "/bundle", directory + "/../share/cardclient/bundle"}) {
        if (!isBundle(candidate)) continue;
        bundle = candidate;
        return true;
    }
    return false;
}
