#pragma once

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
};
