#pragma once

#include <string>
#include <vector>

enum NSSearchPathDirectory {
    NSLibraryDirectory = 5,
    NSDocumentDirectory = 9,
    NSCachesDirectory = 13,
};

enum NSSearchPathDomainMask {
    NSUserDomainMask = 1,
};

// The application's sandbox home. Setting it creates Documents, Library/Caches,
// Library/Preferences and tmp below it (mode 0700). Unset, it is $HOME.
void NSSetHomeDirectory(const std::string& path);
std::string NSHomeDirectory();
std::string NSTemporaryDirectory();

// "~" at the start stands for the home directory.
std::string NSExpandTildeInPath(const std::string& path);

std::vector<std::string> NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory directory,
                                                             NSSearchPathDomainMask domains, bool expandTilde);
