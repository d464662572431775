#include "Foundation/HomeFileRead.h"

#include "Foundation/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void logOversized(const std::string& path, uint64_t size, uint64_t maxBytes, const char* instead) {
    Log::printf(LogLevel::Warning,
                "%s is %llu bytes, more than the %llu it may have: taken as damaged and not read; %s", path.c_str(),
                static_cast<unsigned long long>(size), static_cast<unsigned long long>(maxBytes), instead);
}

}  // namespace

std::optional<std::string> readHomeFile(const std::string& path, uint64_t maxBytes, const char* instead) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        logOversized(path, static_cast<uint64_t>(info.st_size), maxBytes, instead);
        return std::nullopt;
    }
    std::string content;
    char buffer[4096];
    ssize_t n = 0;
    // The file may grow while it is read: never past the bound.
    while (content.size() <= maxBytes && (n = ::read(fd, buffer, sizeof buffer)) > 0)
        content.append(buffer, static_cast<size_t>(n));
    ::close(fd);
    if (n < 0) return std::nullopt;
    if (content.size() > maxBytes) {
        logOversized(path, content.size(), maxBytes, instead);
        return std::nullopt;
    }
    return content;
}
