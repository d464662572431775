#include "Foundation/NSPathUtilities.h"

#include "Foundation/NSFileManager.h"

#include <cstdlib>

namespace {

std::string& homeSetting() {
    static std::string home;
    return home;
}

const char* subdirectory(NSSearchPathDirectory directory) {
    switch (directory) {
        case NSLibraryDirectory:
            return "Library";
        case NSDocumentDirectory:
            return "Documents";
        case NSCachesDirectory:
            return "Library/Caches";
    }
    return "";
}

}  // namespace

void NSSetHomeDirectory(const std::string& path) {
    std::string home = path;
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    homeSetting() = home;
    for (const char* sub : {"Documents", "Library/Caches", "Library/Preferences", "tmp"})
        NSFileManager::defaultManager().createDirectoryAtPath(home + "/" + sub, true);
}

std::string NSHomeDirectory() {
    if (!homeSetting().empty()) return homeSetting();
    const char* home = std::getenv("HOME");
    return home ? home : "/";
}

std::string NSTemporaryDirectory() { return NSHomeDirectory() + "/tmp/"; }

std::string NSExpandTildeInPath(const std::string& path) {
    if (path == "~" || path.compare(0, 2, "~/") == 0) return NSHomeDirectory() + path.substr(1);
    return path;
}

std::vector<std::string> NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory directory,
                                                             NSSearchPathDomainMask domains, bool expandTilde) {
    if (!(domains & NSUserDomainMask)) return {};
    const std::string path = std::string("~/") + subdirectory(directory);
    return {expandTilde ? NSExpandTildeInPath(path) : path};
}
