#include "Foundation/NSFileManager.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace {

// UINT64_MAX: no override.
std::atomic<uint64_t> g_freeSizeOverride{UINT64_MAX};

}  // namespace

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

uint64_t NSFileManager::fileSystemFreeSizeAtPath(const std::string& path) const {
    const uint64_t forced = g_freeSizeOverride.load();
    if (forced != UINT64_MAX) return forced;
    struct statvfs info;
    if (path.empty() || ::statvfs(path.c_str(), &info) != 0) return UINT64_MAX;
    return static_cast<uint64_t>(info.f_bavail) * static_cast<uint64_t>(info.f_frsize);
}

void NSFileManager::setFileSystemFreeSizeOverride(std::optional<uint64_t> bytes) {
    g_freeSizeOverride = bytes ? std::min<uint64_t>(*bytes, UINT64_MAX - 1) : UINT64_MAX;
}
