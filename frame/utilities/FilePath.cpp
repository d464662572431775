#include "FilePath.h"

#include "platform/CCFileUtils.h"

#include <cstdarg>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

std::string text(const char* s) { return s ? s : ""; }

std::vector<const char*> pieces(va_list args) {
    std::vector<const char*> list;
    for (const char* piece; (piece = va_arg(args, const char*)) != nullptr;) list.push_back(piece);
    return list;
}

std::string writablePath() { return engine::CCFileUtils::sharedFileUtils()->getWritablePath(); }

// The path as createDirectories walks it: below the writable directory, slashes only. A path that
// does not begin with the writable directory counts as below it only where the caller makes it so
// (placedBelow): then an absolute path too is taken as a path inside the writable directory.
bool relativeToWritable(const char* path, bool placedBelow, std::string* relative) {
    if (!path) return false;
    const std::string root = writablePath();
    std::string rest = path;
    if (!root.empty() && rest.compare(0, root.size(), root) == 0) {
        rest.erase(0, root.size());
    } else if (!placedBelow) {
        return false;  // not inside the writable directory as it stands
    }
    for (char& c : rest)
        if (c == '\\') c = '/';
    size_t start = 0;
    while (start <= rest.size()) {
        size_t end = rest.find('/', start);
        if (end == std::string::npos) end = rest.size();
        if (rest.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    *relative = rest;
    return true;
}

std::string joinPieces(const char* first, const std::vector<const char*>& list, bool keepEmpty) {
    std::string result = text(first);
    if (keepEmpty) {
        while (!result.empty() && isSeparator(result.back())) result.pop_back();
    } else if (!result.empty() && isSeparator(result.back())) {
        result.pop_back();
    }
    for (const char* piece : list) {
        std::string trimmed = trimPathSeparators(piece);
        if (trimmed.empty() && !keepEmpty) continue;
        result += '/';
        result += trimmed;
    }
    return result;
}

}  // namespace

bool isInsideWritablePath(const char* path) {
    std::string relative;
    return relativeToWritable(path, false, &relative);
}

bool createDirectories(const char* path) {
    std::string rest;
    if (!relativeToWritable(path, true, &rest)) return false;
    if (rest.size() >= 2 && rest.back() != '/') rest += '/';
    std::string directory = writablePath();
    size_t start = 0;
    for (size_t slash; (slash = rest.find('/', start)) != std::string::npos; start = slash + 1) {
        if (slash == start) continue;
        if (!directory.empty() && directory.back() != '/') directory += '/';
        directory.append(rest, start, slash - start);
        if (access(directory.c_str(), F_OK) != 0 && mkdir(directory.c_str(), 0777) != 0) return false;
    }
    return true;
}

bool isFileAccessible(const char* path, int mode) { return path && access(path, mode) == 0; }

std::string trimPathSeparators(const char* s) {
    std::string result = text(s);
    if (!result.empty() && isSeparator(result.front())) result.erase(0, 1);
    if (!result.empty() && isSeparator(result.back())) result.pop_back();
    return result;
}

std::string joinPath(const char* first, ...) {
    va_list args;
    va_start(args, first);
    std::vector<const char*> list = pieces(args);
    va_end(args);
    return joinPieces(first, list, false);
}

std::string joinPathKeepEmpty(const char* first, ...) {
    va_list args;
    va_start(args, first);
    std::vector<const char*> list = pieces(args);
    va_end(args);
    return joinPieces(first, list, true);
}

std::string replacePathSeparators(const char* path, const char* separator) {
    std::string result;
    const std::string with = separator ? separator : "/";
    for (const char* c = path ? path : ""; *c; ++c) {
        if (with == "\\" && *c == '/')
            result += '\\';
        else if (with != "\\" && *c == '\\')
            result += with;
        else
            result += *c;
    }
    return result;
}

std::string joinWithSeparator(char separator, const char* first, ...) {
    std::string result = text(first);
    if (separator == 0) return result;
    va_list args;
    va_start(args, first);
    std::vector<const char*> list = pieces(args);
    va_end(args);
    if (!result.empty() && result.back() == separator) result.pop_back();
    for (const char* piece : list) {
        std::string part = text(piece);
        if (!part.empty() && part.front() == separator) part.erase(0, 1);
        if (!part.empty() && part.back() == separator) part.pop_back();
        result += separator;
        result += part;
    }
    return result;
}

std::string writableFolderFile(const char* folder, const std::string& fileName) {
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.find_first_of("/\\") != std::string::npos)
        return std::string();
    std::string directory = engine::CCFileUtils::sharedFileUtils()->getWritablePath();
    while (!directory.empty() && directory.back() == '/') directory.pop_back();
    directory += std::string("/") + folder;
    createDirectories(directory.c_str());
    return directory + "/" + fileName;
}
