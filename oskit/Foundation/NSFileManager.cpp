#include "Foundation/NSFileManager.h"

#include <cerrno>
#include <sys/stat.h>

NSFileManager& NSFileManager::defaultManager() {
    static NSFileManager manager;
    return manager;
}

bool NSFileManager::fileExistsAtPath(const std::string& path) const { return fileExistsAtPath(path, nullptr); }

bool NSFileManager::fileExistsAtPath(const std::string& path, bool* isDirectory) const {
    struct stat info;
    if (path.empty() || ::stat(path.c_str(), &info) != 0) return false;
    if (isDirectory) *isDirectory = S_ISDIR(info.st_mode);
    return true;
}

bool NSFileManager::createDirectoryAtPath(const std::string& path, bool withIntermediateDirectories) const {
    if (withIntermediateDirectories) {
        for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
            if (::mkdir(path.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
    }
    if (::mkdir(path.c_str(), 0700) == 0) return true;
    bool isDirectory = false;
    return errno == EEXIST && withIntermediateDirectories && fileExistsAtPath(path, &isDirectory) && isDirectory;
}
