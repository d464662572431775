#include "platform/CCDamagedFiles.h"

#include "platform/CCFileUtils.h"
#include "platform/CCLog.h"

#include <filesystem>
#include <set>

namespace engine {

namespace {

CCDamagedFiles::Listener g_listener;
std::set<std::string> g_told;

bool beginsWith(const std::string& text, const std::string& prefix) {
    return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

// The path below the absolute search path that holds it (a downloaded file's); else its folder
// and name, which is how the bundle's files are named.
std::string nameOf(const std::string& fullPath, bool& belowSearchPath) {
    belowSearchPath = true;
    for (std::string directory : CCFileUtils::sharedFileUtils()->getSearchPaths()) {
        if (directory.empty() || directory.front() != '/') continue;
        if (directory.back() != '/') directory += '/';
        if (beginsWith(fullPath, directory)) return fullPath.substr(directory.size());
    }
    belowSearchPath = false;
    const size_t last = fullPath.find_last_of('/');
    const size_t folder = last == std::string::npos || last == 0 ? std::string::npos : fullPath.rfind('/', last - 1);
    return folder == std::string::npos ? fullPath : fullPath.substr(folder + 1);
}

// Removes the downloaded copy and finds the file anew along the search paths.
std::string replacementOf(const std::string& fullPath, const std::string& name) {
    std::error_code ignored;
    std::filesystem::remove_all(fullPath, ignored);
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    files->purgeCachedEntries();
    const std::string other = files->fullPathForFilename(name.c_str());
    return other != fullPath && files->isFileExist(other) ? other : std::string();
}

}  // namespace

void CCDamagedFiles::setListener(Listener listener) { g_listener = std::move(listener); }

void CCDamagedFiles::reset() { g_told.clear(); }

std::string CCDamagedFiles::report(const std::string& fullPath, const char* what) {
    bool belowSearchPath = false;
    const std::string name = nameOf(fullPath, belowSearchPath);
    const bool downloaded = beginsWith(fullPath, CCFileUtils::sharedFileUtils()->getWritablePath());
    const std::string other = downloaded && belowSearchPath ? replacementOf(fullPath, name) : std::string();
    if (!other.empty()) {
        CCLogError("%s %s is damaged: removed, %s is read instead and the next update fetches it again", what,
                   fullPath.c_str(), other.c_str());
        return other;
    }
    CCLogError("%s %s is damaged and cannot be read", what, fullPath.c_str());
    if (g_listener && g_told.insert(name).second) g_listener(name);
    return std::string();
}

}  // namespace engine
