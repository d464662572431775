#include "devserver/SourceDirectories.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace devserver {

namespace {

// <prefix>/share/cardclient/<name> when the running program is installed under <prefix>/bin; empty
// otherwise.
std::string installed(const char* name) {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return std::string();
    const std::string program(path, size_t(length));
    const std::string directory = program.substr(0, program.rfind('/')) + "/../share/cardclient/" + name;
    struct stat info {};
    return stat(directory.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? directory : std::string();
}

std::string installedOr(const char* name, const char* source) {
    const std::string directory = installed(name);
    return directory.empty() ? source : directory;
}

}  // namespace

std::string SourceDirectories::world() { return installedOr("world", DEVSERVER_WORLD_DIR); }

std::string SourceDirectories::tables() { return installedOr("tables", DEVSERVER_TABLES_DIR); }

}  // namespace devserver
