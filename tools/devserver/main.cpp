// Development server: plays the demo world on 127.0.0.1 (game server and web endpoints), each on a
// free port, until SIGINT or SIGTERM. It prints the ports and, with --port-file, writes them as JSON.
#include "devserver/DemoWorldServer.h"
#include "devserver/PlatformKeys.h"
#include "devserver/SourceDirectories.h"
#include "brel.pb.h"
#include "utilities/CommandLine.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <getopt.h>
#include <optional>
#include <pthread.h>
#include <string>

namespace {

const char kUsage[] =
    "usage: devserver [OPTION]...\n"
    "Plays the demo world on 127.0.0.1 (game server and web endpoints) until SIGINT or SIGTERM.\n"
    "  --world DIR           the demo world (default: the source tree's world/)\n"
    "  --port-file FILE      writes the ports as JSON into FILE\n"
    "  --state-dir DIR       keeps the players' state (accounts made, roles, gold, progress) in DIR\n"
    "                        between runs: read at the start, written at the stop\n"
    "  --game-port PORT      the game server listens on PORT (default: a free port)\n"
    "  --web-port PORT       the web endpoints listen on PORT (default: a free port)\n"
    "  --platform-keys FILE  writes this run's platform keys (made fresh) into the new file FILE, readable\n"
    "                        by its owner only, for the client's keychain (tools/platform_keys)\n"
    "  --maintenance         every login is answered \"under maintenance\"\n"
    "  --wrong-version       every login is answered \"version is invalid\"\n"
    "  --outdated-package    the version check names a newer package\n"
    "  --resource-update     the resource check offers an update (manifest and zip)\n"
    "  --new-player          the demo account has no role yet\n"
    "  --silent              the game server accepts connections and never answers\n"
    "  --drop-after N        the game server drops a connection at its N-th request\n"
    "  --slow MS             every answer comes MS milliseconds late\n"
    "  --login-wrong-key     the answers to the login go out under another key\n"
    "  --login-unknown-command  the answers to the login go out with a command id of no message\n"
    "  -h, --help            print this help and exit\n"
    "  --version             print the version and exit\n";

enum Option {
    kWorld = 1000,
    kPortFile,
    kGamePort,
    kWebPort,
    kPlatformKeys,
    kMaintenance,
    kWrongVersion,
    kOutdatedPackage,
    kResourceUpdate,
    kNewPlayer,
    kSilent,
    kDropAfter,
    kSlow,
    kStateDir,
    kLoginWrongKey,
    kLoginUnknownCommand
};

const option kOptions[] = {
    {"world", required_argument, nullptr, kWorld},
    {"port-file", required_argument, nullptr, kPortFile},
    {"game-port", required_argument, nullptr, kGamePort},
    {"web-port", required_argument, nullptr, kWebPort},
    {"platform-keys", required_argument, nullptr, kPlatformKeys},
    {"maintenance", no_argument, nullptr, kMaintenance},
    {"wrong-version", no_argument, nullptr, kWrongVersion},
    {"outdated-package", no_argument, nullptr, kOutdatedPackage},
    {"resource-update", no_argument, nullptr, kResourceUpdate},
    {"new-player", no_argument, nullptr, kNewPlayer},
    {"silent", no_argument, nullptr, kSilent},
    {"drop-after", required_argument, nullptr, kDropAfter},
    {"slow", required_argument, nullptr, kSlow},
    {"state-dir", required_argument, nullptr, kStateDir},
    {"login-wrong-key", no_argument, nullptr, kLoginWrongKey},
    {"login-unknown-command", no_argument, nullptr, kLoginUnknownCommand},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, CommandLine::kVersionOption},
    {nullptr, 0, nullptr, 0},
};

struct Options {
    std::string world = devserver::SourceDirectories::world();
    std::string portFile;
    std::string platformKeys;
    std::string stateDirectory;
    devserver::WorldSwitches switches;
};

bool number(const char* text, long* value) {
    char* end = nullptr;
    *value = std::strtol(text, &end, 10);
    return *text && !*end && *value >= 0;
}

// A TCP port, 1 to 65535.
bool port(const char* text, uint16_t* value) {
    long parsed = 0;
    if (!number(text, &parsed) || parsed == 0 || parsed > 65535) return false;
    *value = uint16_t(parsed);
    return true;
}

// Empty when the server is to run; otherwise the status the program exits with.
std::optional<int> parse(int argc, char** argv, const CommandLine& line, Options& options) {
    opterr = 0;
    for (int code; (code = getopt_long(argc, argv, ":h", kOptions, nullptr)) != -1;) {
        long count = 0;
        switch (code) {
            case kWorld:
                options.world = optarg;
                break;
            case kPortFile:
                options.portFile = optarg;
                break;
            case kGamePort:
                if (!port(optarg, &options.switches.gamePort))
                    return line.refuse(std::string("--game-port needs a port from 1 to 65535, not ") + optarg);
                break;
            case kWebPort:
                if (!port(optarg, &options.switches.webPort))
                    return line.refuse(std::string("--web-port needs a port from 1 to 65535, not ") + optarg);
                break;
            case kPlatformKeys:
                options.platformKeys = optarg;
                break;
            case kMaintenance:
                options.switches.loginResult = 2;
                break;
            case kWrongVersion:
                options.switches.loginResult = 3;
                break;
            case kOutdatedPackage:
                options.switches.outdatedPackage = true;
                break;
            case kResourceUpdate:
                options.switches.resourceUpdate = true;
                break;
            case kNewPlayer:
                options.switches.newPlayer = true;
                break;
            case kSilent:
                options.switches.silent = true;
                break;
            case kDropAfter:
                if (!number(optarg, &count) || count == 0)
                    return line.refuse(std::string("--drop-after needs a positive count, not ") + optarg);
                options.switches.dropAfter = size_t(count);
                break;
            case kStateDir:
                options.stateDirectory = optarg;
                break;
            case kSlow:
                if (!number(optarg, &count))
                    return line.refuse(std::string("--slow needs milliseconds, not ") + optarg);
                options.switches.slowMs = int(count);
                break;
            case kLoginWrongKey:
            case kLoginUnknownCommand:
                options.switches.garbledAnswersTo = brel::ID_C2S_Login;
                options.switches.garble = code == kLoginWrongKey ? devserver::GameServer::Garble::WrongKey
                                                                 : devserver::GameServer::Garble::UnknownCommand;
                break;
            default:
                return line.answerCommon(code, argv);
        }
    }
    return line.refuseOperands(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line("devserver", kUsage);
    Options options;
    if (const std::optional<int> status = parse(argc, argv, line, options)) return *status;
    // Blocked before the server threads start, so that only the wait below takes them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    devserver::DemoWorldServer server;
    server.keepStateIn(options.stateDirectory);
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
    if (!server.stop(&error)) {
        std::fprintf(stderr, "devserver: the players' state is not kept: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
