#include "BundledWorld.h"

#include "Foundation/JSONReader.h"
#include "Foundation/Log.h"
#include "Foundation/NSFileManager.h"

#include <json/value.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

const char kServerName[] = "cardclient-devserver";
// How long the server may take to tell its address: far beyond its start on any machine.
constexpr int kStartPolls = 600;
constexpr long kPollNanoseconds = 50L * 1000 * 1000;

std::string realProgramDirectory() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return std::string();
    const std::string program(path, size_t(length));
    return program.substr(0, program.rfind('/'));
}

// A regular executable file that only its owner (the user or root) may change.
bool isOwnersProgram(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (info.st_uid != 0 && info.st_uid != getuid()) return false;
    return (info.st_mode & (S_IWGRP | S_IWOTH)) == 0 && access(path.c_str(), X_OK) == 0;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string temporaryDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string pattern = std::string(runtime && *runtime ? runtime : "/tmp") + "/cardclient-world-XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void runServer(const char* server, char* const* arguments, pid_t parent) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The client may have gone before the line above took effect.
    if (getppid() != parent) _exit(1);
    execv(server, arguments);
    _exit(127);
}

}  // namespace

BundledWorld::~BundledWorld() { stop(); }

std::string BundledWorld::installedServer() {
    const std::string directory = realProgramDirectory();
    if (directory.empty()) return std::string();
    const std::string server = directory + "/" + kServerName;
    return isOwnersProgram(server) ? server : std::string();
}

bool BundledWorld::start(const std::string& server, const std::string& stateDirectory) {
    if (!NSFileManager::defaultManager().createDirectoryAtPath(stateDirectory, true)) {
        Log::printf(LogLevel::Error, "the demo world cannot keep its state in %s", stateDirectory.c_str());
        return false;
    }
    m_directory = temporaryDirectory();
    if (m_directory.empty()) {
        Log::printf(LogLevel::Error, "the demo world cannot start: no temporary directory: %s", std::strerror(errno));
        return false;
    }
    const std::string portFile = m_directory + "/ports.json";
    std::string portOption = portFile;
    char portSwitch[] = "--port-file";
    char stateSwitch[] = "--state-dir";
    std::string stateOption = stateDirectory;
    std::string name = server;
    char* const arguments[] = {name.data(), portSwitch, portOption.data(), stateSwitch, stateOption.data(), nullptr};
    const pid_t parent = getpid();
    m_server = fork();
    if (m_server == 0) runServer(server.c_str(), arguments, parent);
    if (m_server < 0) {
        Log::printf(LogLevel::Error, "the demo world cannot start %s: %s", server.c_str(), std::strerror(errno));
        stop();
        return false;
    }
    Log::printf(LogLevel::Info, "starting the demo world: %s", server.c_str());
    if (!waitForAddress(portFile)) {
        stop();
        return false;
    }
    Log::printf(LogLevel::Notice, "playing the demo world at %s", m_webBase.c_str());
    return true;
}

bool BundledWorld::waitForAddress(const std::string& portFile) {
    const timespec pause{0, kPollNanoseconds};
    for (int poll = 0; poll < kStartPolls; ++poll) {
        int status = 0;
        if (waitpid(m_server, &status, WNOHANG) == m_server) {
            m_server = -1;
            Log::printf(LogLevel::Error, "the demo world's server ended at its start (status %d)",
                        WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
            return false;
        }
        Json::Value ports;
        if (JSONReader::parse(readFile(portFile), ports) && ports.isObject() && ports["base_url"].isString()) {
            m_webBase = ports["base_url"].asString();
            return true;
        }
        nanosleep(&pause, nullptr);
    }
    Log::printf(LogLevel::Error, "the demo world's server told no address in %d s",
                int(kStartPolls * kPollNanoseconds / 1000000000L));
    return false;
}

void BundledWorld::stop() {
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        while (waitpid(m_server, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_server = -1;
        Log::printf(LogLevel::Info, "the demo world stopped");
    }
    if (!m_directory.empty()) {
        unlink((m_directory + "/ports.json").c_str());
        rmdir(m_directory.c_str());
        m_directory.clear();
    }
    m_webBase.clear();
}
