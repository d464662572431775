// Development server: plays the demo world on 127.0.0.1 (game server and web endpoints), each on a
// free port, until SIGINT or SIGTERM. It prints the ports and, with --port-file, writes them as JSON.
#include "devserver/DemoWorldServer.h"
#include "devserver/PlatformKeys.h"
#include "devserver/SourceDirectories.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <string>

namespace {

const char kUsage[] =
    "usage: devserver [--world DIR] [--port-file FILE] [--maintenance] [--wrong-version] [--outdated-package]\n"
    "                 [--resource-update] [--new-player] [--silent] [--drop-after N] [--slow MS]\n"
    "                 [--platform-keys FILE]\n"
    "  --platform-keys FILE  writes this run's platform keys (made fresh) into the new file FILE, readable\n"
    "                      by its owner only, for the client's keychain (tools/platform_keys)\n"
    "  --maintenance       every login is answered \"under maintenance\"\n"
    "  --wrong-version     every login is answered \"version is invalid\"\n"
    "  --outdated-package  the version check names a newer package\n"
    "  --resource-update   the resource check offers an update (manifest and zip)\n"
    "  --new-player        the demo account has no role yet\n"
    "  --silent            the game server accepts connections and never answers\n"
    "  --drop-after N      the game server drops a connection at its N-th request\n"
    "  --slow MS           every answer comes MS milliseconds late\n";

struct Options {
    std::string world = devserver::SourceDirectories::world();
    std::string portFile;
    std::string platformKeys;
    devserver::WorldSwitches switches;
};

bool number(const char* text, long* value) {
    char* end = nullptr;
    *value = std::strtol(text, &end, 10);
    return *text && !*end && *value >= 0;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long count = 0;
        if (option == "--help") {
            std::fputs(kUsage, stdout);
            return false;
        } else if (option == "--maintenance") {
            options.switches.loginResult = 2;
        } else if (option == "--wrong-version") {
            options.switches.loginResult = 3;
        } else if (option == "--outdated-package") {
            options.switches.outdatedPackage = true;
        } else if (option == "--resource-update") {
            options.switches.resourceUpdate = true;
        } else if (option == "--new-player") {
            options.switches.newPlayer = true;
        } else if (option == "--silent") {
            options.switches.silent = true;
        } else if (value && (option == "--world" || option == "--port-file")) {
            (option == "--world" ? options.world : options.portFile) = value;
            ++i;
        } else if (value && option == "--platform-keys") {
            options.platformKeys = value;
            ++i;
        } else if (value && option == "--drop-after" && number(value, &count) && count > 0) {
            options.switches.dropAfter = size_t(count);
            ++i;
        } else if (value && option == "--slow" && number(value, &count)) {
            options.switches.slowMs = int(count);
            ++i;
        } else {
            std::fprintf(stderr, "devserver: bad option %s\n%s", option.c_str(), kUsage);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) return 2;
    // Blocked before the server threads start, so that only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    devserver::DemoWorldServer server;
    std::string error;
    if (!server.start(options.world, options.switches, error)) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 1;
    }
    if (!options.platformKeys.empty() && !devserver::writePlatformKeys(server.platform(), options.platformKeys)) {
        std::fprintf(stderr, "devserver: cannot write %s\n", options.platformKeys.c_str());
        return 1;
    }
    if (!options.portFile.empty() && !server.writePortFile(options.portFile)) {
        std::fprintf(stderr, "devserver: cannot write %s\n", options.portFile.c_str());
        return 1;
    }
    std::printf("devserver: game server on 127.0.0.1:%u\n", unsigned(server.gamePort()));
    std::printf("devserver: web endpoints at %s\n", server.baseUrl().c_str());
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    server.stop();
    return 0;
}
