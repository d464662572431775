#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The file system, as far as the application asks it.
class NSFileManager {
public:
    static NSFileManager& defaultManager();

    // True for files and directories alike.
    bool fileExistsAtPath(const std::string& path) const;
    bool fileExistsAtPath(const std::string& path, bool* isDirectory) const;
    // New directories get mode 0700.
    bool createDirectoryAtPath(const std::string& path, bool withIntermediateDirectories) const;
    // The bytes the file system that holds the path has free for the application (the system's
    // file-system free size); UINT64_MAX when it cannot be told.
    uint64_t fileSystemFreeSizeAtPath(const std::string& path) const;
    // What every file system reports as free from now on, as a full device would; nullopt goes back
    // to the real figure.
    static void setFileSystemFreeSizeOverride(std::optional<uint64_t> bytes);
};
